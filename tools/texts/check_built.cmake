# Fails when data/languages.ini is not what tools/texts/build_ini.py makes of texts.txt (the source
# was edited without rebuilding the file, or the file by hand).
execute_process(COMMAND ${PYTHON} ${ROOT}/tools/texts/build_ini.py --out ${SCRATCH}/languages.ini
                RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "build_ini.py failed on tools/texts/texts.txt")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/languages.ini ${ROOT}/data/languages.ini
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "data/languages.ini differs from what build_ini.py makes of texts.txt: run "
                      "python3 tools/texts/build_ini.py")
endif()
message(STATUS "data/languages.ini is built from texts.txt")
