# Runs clang-format --dry-run --Werror over every .cpp and .h under ROOT's
# src, tests and tools, as they are when the test runs: fails, naming the
# places, when it would change any of them.
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
  message("clang-format is not installed: the layout of the sources is not checked")
  return()
endif()
set(patterns)
foreach(folder src tests tools)
  list(APPEND patterns "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.h")
endforeach()
file(GLOB_RECURSE files LIST_DIRECTORIES false ${patterns})
list(SORT files)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no source found under ${ROOT}")
endif()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
                WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "clang-format would change these sources (run clang-format -i on them):\n${out}${err}")
endif()
message("${count} sources laid out as .clang-format says")
