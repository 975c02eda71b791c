# Runs the scenario runner RUNNER on SCRIPT. Passes only when the runner
# fails (a non-zero exit) and prints the line LINE whole: a script that
# fails for another reason, or passes, fails the test.
execute_process(COMMAND "${RUNNER}" "${SCRIPT}" OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "the runner passed ${SCRIPT}, which must fail:\n${out}${err}")
endif()
string(FIND "\n${out}" "\n${LINE}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the runner failed ${SCRIPT} (exit ${rc}) without the line\n${LINE}\nbut with:\n${out}${err}")
endif()
