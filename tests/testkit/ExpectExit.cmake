# Runs COMMAND (a list) and fails unless it exits with EXIT and its output contains MESSAGE: a test
# of a run that must refuse or fail, where a crash must not pass for the failure asked for.
#   cmake -DCOMMAND="prog;arg;..." -DEXIT=1 -DMESSAGE="text" -P ExpectExit.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "expected exit ${EXIT}, got '${code}'\n${out}${err}")
endif()
string(FIND "${out}${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say '${MESSAGE}'\n${out}${err}")
endif()
