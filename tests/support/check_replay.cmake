# A recorded session replays to the same recording: runs SCRIPT while recording, replays that
# recording while recording again, and compares the two. Needs PLAY (varnel-play) and WORK (a folder).
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${WORK})
set(recorded ${WORK}/recorded.play)
set(replayed ${WORK}/replayed.play)

function(play input record)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env VARNEL_RECORD=${record} ${PLAY} ${input}
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "varnel-play ${input} failed (${rc})")
  endif()
endfunction()

play(${SCRIPT} ${recorded})
play(${recorded} ${replayed})
file(READ ${recorded} a)
file(READ ${replayed} b)
if(NOT a STREQUAL b)
  message(FATAL_ERROR "the replay recorded something else:\n--- recorded\n${a}--- replayed\n${b}")
endif()
