# Two starts of the game in one program folder: FIRST, then LATER, each must pass. The folder WORK
# is made afresh like a scratch folder of varnel-play (pictures and sounds linked, data copied) so
# that the prefs the first start writes are the ones the later start reads. Needs PLAY, GAME (the
# built game's folder), FIRST, LATER and WORK.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/save)
file(CREATE_LINK ${GAME}/gfx ${WORK}/gfx SYMBOLIC)
file(CREATE_LINK ${GAME}/snd ${WORK}/snd SYMBOLIC)
file(COPY ${GAME}/data DESTINATION ${WORK})
foreach(script ${FIRST} ${LATER})
  execute_process(COMMAND ${PLAY} --folder ${WORK} ${script} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "varnel-play ${script} failed (${rc}):\n${out}${err}")
  endif()
endforeach()
