# Runs one test, the command after "--", in folders of its own: HOME, the
# data, config, cache and runtime folders (XDG_*) and the working folder in
# FOLDERS, made anew, and a temporary folder (TMPDIR) made in the system's
# one (TMPDIR when that folder is there, else /tmp) and removed afterwards. Fails as the command fails, and also when it
# left anything in the home, data, runtime, working or temporary folder:
# a test writes only into folders it removes, or into its own config and
# cache folders (where Qt's file dialog keeps its history).
# TIME_LIMIT (seconds, optional): the command is ended when it runs longer,
# and fails; its temporary folder goes all the same (the one of the property
# tests is in memory). SANITIZED=ON: the command is a sanitizer build, whose
# options are set here.
set(command)
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
if(NOT command OR NOT FOLDERS)
  message(FATAL_ERROR "usage: cmake -DFOLDERS=DIR -P in_own_folders.cmake -- COMMAND [ARGS...]")
endif()

file(REMOVE_RECURSE "${FOLDERS}")
foreach(folder home data config cache runtime work)
  file(MAKE_DIRECTORY "${FOLDERS}/${folder}")
endforeach()
file(CHMOD "${FOLDERS}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# TMPDIR when it names a folder that is there: a missing one is not made,
# as nothing would remove it afterwards (several tests share it).
set(system_temp "$ENV{TMPDIR}")
if(NOT IS_DIRECTORY "${system_temp}")
  set(system_temp /tmp)
endif()
get_filename_component(name "${FOLDERS}" NAME)
string(RANDOM LENGTH 8 suffix)
set(temp "${system_temp}/korvane-${name}-${suffix}")
file(MAKE_DIRECTORY "${temp}")
# Open to every user: run as root, some tests do part of their work as an
# unprivileged user in the temporary folder.
file(CHMOD "${temp}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_WRITE GROUP_EXECUTE
                                 WORLD_READ WORLD_WRITE WORLD_EXECUTE)

set(ENV{HOME} "${FOLDERS}/home")
set(ENV{XDG_DATA_HOME} "${FOLDERS}/data")
set(ENV{XDG_CONFIG_HOME} "${FOLDERS}/config")
set(ENV{XDG_CACHE_HOME} "${FOLDERS}/cache")
set(ENV{XDG_RUNTIME_DIR} "${FOLDERS}/runtime")
set(ENV{TMPDIR} "${temp}")
# Memory given back is overwritten (glibc), so a use of freed memory shows
# as a wrong value or a crash every time, not now and then.
set(ENV{MALLOC_PERTURB_} 165)
if(SANITIZED)
  # Every report fails the test: a leak at the end included, but for the
  # libraries' own ones listed in the suppressions, each with its reason.
  # (UBSan stops at its first report: the build has no recovery.)
  set(ENV{ASAN_OPTIONS} "detect_leaks=1")
  set(ENV{UBSAN_OPTIONS} "print_stacktrace=1")
  set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt:print_suppressions=0")
endif()
set(limit)
if(TIME_LIMIT)
  set(limit TIMEOUT ${TIME_LIMIT})
endif()
execute_process(COMMAND ${command} WORKING_DIRECTORY "${FOLDERS}/work" RESULT_VARIABLE rc ${limit})

set(left)
foreach(folder "${FOLDERS}/home" "${FOLDERS}/data" "${FOLDERS}/runtime" "${FOLDERS}/work" "${temp}")
  file(GLOB_RECURSE found LIST_DIRECTORIES true "${folder}/*")
  list(APPEND left ${found})
endforeach()
file(REMOVE_RECURSE "${temp}")
set(faults)
if(rc MATCHES "timeout")
  string(APPEND faults "the test ran past its time limit of ${TIME_LIMIT} s and was ended\n")
elseif(NOT rc EQUAL 0)
  string(APPEND faults "the test failed (exit ${rc})\n")
endif()
if(left)
  list(SORT left)
  string(REPLACE ";" "\n  " left "${left}")
  string(APPEND faults "the test left files outside folders of its own:\n  ${left}\n")
endif()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
