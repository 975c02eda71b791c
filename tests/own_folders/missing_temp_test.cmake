# Runs the wrapper with TMPDIR a folder that is not there: the test gets a
# temporary folder it may write in all the same, and the missing folder is
# not made (nothing would remove it afterwards).
set(missing "$ENV{TMPDIR}/assente/sotto")
set(ENV{TMPDIR} "${missing}")
execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDERS=${FOLDERS} -P ${WRAPPER}
                        -- sh -c "test -d \"\$TMPDIR\" && test -w \"\$TMPDIR\""
                RESULT_VARIABLE rc ERROR_VARIABLE said TIMEOUT 50)
file(REMOVE_RECURSE "${FOLDERS}")
get_filename_component(first_missing "${missing}" DIRECTORY)

set(faults)
if(NOT rc EQUAL 0)
  string(APPEND faults "the test had no temporary folder to write in (${rc}):\n${said}\n")
endif()
if(EXISTS "${first_missing}")
  file(REMOVE_RECURSE "${first_missing}")
  string(APPEND faults "the wrapper made the missing temporary folder ${missing}\n")
endif()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
