# Shared helpers: every target of ours is built with the same warnings, and
# every test binary is registered with CTest the same way.

function(korvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # GCC 12 reports std::string concatenation and std::variant copies inside
  # libstdc++ as overlapping or uninitialised at -O2 (known false positives,
  # fixed in GCC 13); they bury real warnings of our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-maybe-uninitialized)
  endif()
endfunction()

# korvane_library(NAME SOURCES... DEPS ...)
function(korvane_library name)
  cmake_parse_arguments(K "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${K_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${K_DEPS})
  korvane_warnings(${name})
endfunction()

# korvane_add_test(NAME COMMAND [ARGS...])
# Every test runs in folders of its own (home, data, config, temporary
# folder: tests/in_own_folders.cmake), kept in the build folder under its
# name, and fails when it leaves anything outside them. The wrapper ends a
# test that runs past the time limit itself, so its folders go as after any
# failure; CTest's own limit, a minute later, is only a backstop.
set(KORVANE_TEST_TIME_LIMIT 600 CACHE STRING "Seconds a test may run (three times that in a sanitizer build)")
function(korvane_add_test name)
  set(limit ${KORVANE_TEST_TIME_LIMIT})
  set(sanitized)
  if(KORVANE_SANITIZE)
    math(EXPR limit "${limit} * 3")
    set(sanitized -DSANITIZED=ON)
  endif()
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DFOLDERS=${CMAKE_CURRENT_BINARY_DIR}/${name} -DTIME_LIMIT=${limit} ${sanitized}
                   -P ${PROJECT_SOURCE_DIR}/tests/in_own_folders.cmake -- ${ARGN})
  math(EXPR backstop "${limit} + 60")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${backstop})
endfunction()

# korvane_test(NAME SOURCES... DEPS ... [GUI])
# GUI tests run on the offscreen platform so no display is needed.
function(korvane_test name)
  cmake_parse_arguments(K "GUI" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${K_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${K_DEPS} GTest::gtest GTest::gtest_main)
  korvane_warnings(${name})
  korvane_add_test(${name} $<TARGET_FILE:${name}>)
  set(env "KORVANE_TEMPLATE_DB=${KORVANE_TEMPLATE_DB}")
  if(K_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()
