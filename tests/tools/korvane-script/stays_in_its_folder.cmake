# Runs the scenario runner RUNNER on SCRIPT with its home, data folder,
# temporary folder and current folder all inside SCRATCH, emptied first.
# Passes only when the script passes and no file is left anywhere in
# SCRATCH afterwards: the runner writes only into a folder of its own,
# which it removes at the end.
file(REMOVE_RECURSE "${SCRATCH}")
foreach(dir home data tmp work)
  file(MAKE_DIRECTORY "${SCRATCH}/${dir}")
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${SCRATCH}/home" "XDG_DATA_HOME=${SCRATCH}/data" "TMPDIR=${SCRATCH}/tmp"
          "${RUNNER}" "${SCRIPT}"
  WORKING_DIRECTORY "${SCRATCH}/work"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the runner failed ${SCRIPT} (exit ${rc}):\n${out}${err}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES false "${SCRATCH}/*")
if(left)
  string(REPLACE ";" "\n" left "${left}")
  message(FATAL_ERROR "the runner left files outside its own folder:\n${left}\n${out}")
endif()
