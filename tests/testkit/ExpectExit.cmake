# Runs COMMAND (a list) and fails unless it exits with EXIT and its output contains MESSAGE: a test
# of a run that must refuse or fail, where a crash must not pass for the failure asked for.
#   cmake -DCOMMAND="prog;arg;..." -DEXIT=1 -DMESSAGE="text" [-DWRAPPER="xvfb-run;-a;..."] -P ExpectExit.cmake
# With a WRAPPER (a virtual display) the command runs inside it, and its own exit code is what
# counts: the wrapper's trouble tidying up after itself says nothing of the run.
if(WRAPPER)
  execute_process(COMMAND ${WRAPPER} sh -c "\"$0\" \"$@\"; echo \"exit code: $?\"" ${COMMAND}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCH "exit code: ([0-9]+)" found "${out}")
  set(code "${CMAKE_MATCH_1}")
else()
  execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()
if(NOT "${code}" STREQUAL "${EXIT}")
  message(FATAL_ERROR "expected exit ${EXIT}, got '${code}'\n${out}${err}")
endif()
string(FIND "${out}${err}" "${MESSAGE}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the output does not say '${MESSAGE}'\n${out}${err}")
endif()
