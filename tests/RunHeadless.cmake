# Feeds SCRIPT to the headless runner and compares its output with EXPECTED.
execute_process(COMMAND ${RUNNER} --seed 1 INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "runner output differs.\n--- got:\n${out}\n--- expected:\n${expected}\n--- stderr:\n${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "runner exited with ${rc}: ${err}")
endif()
