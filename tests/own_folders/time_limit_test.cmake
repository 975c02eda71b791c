# Runs the wrapper on a command that outlives a limit of 2 s (a shell with
# a child of its own, both sleeping), in a system temporary folder of its
# own, and checks that the wrapper ends it at once, fails, says why and
# removes the temporary folder it made.
set(system_temp "$ENV{TMPDIR}/system")
file(MAKE_DIRECTORY "${system_temp}")
set(ENV{TMPDIR} "${system_temp}")
string(TIMESTAMP started "%s")
execute_process(COMMAND ${CMAKE_COMMAND} -DFOLDERS=${FOLDERS} -DTIME_LIMIT=2 -P ${WRAPPER}
                        -- sh -c "touch \"\$TMPDIR/left\" && sleep 60 & sleep 60"
                RESULT_VARIABLE rc ERROR_VARIABLE said TIMEOUT 50)
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${started}")
file(GLOB left LIST_DIRECTORIES true "${system_temp}/*")
file(REMOVE_RECURSE "${system_temp}" "${FOLDERS}")

set(faults)
if(rc EQUAL 0 OR rc MATCHES "timeout")
  string(APPEND faults "the wrapper did not fail by itself (${rc})\n")
endif()
if(NOT said MATCHES "ran past its time limit of 2 s")
  string(APPEND faults "the wrapper did not say the limit ended the test:\n${said}\n")
endif()
if(took GREATER 30)
  string(APPEND faults "the wrapper took ${took} s\n")
endif()
if(left)
  string(APPEND faults "left in the temporary folder: ${left}\n")
endif()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
