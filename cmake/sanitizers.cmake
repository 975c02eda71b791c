# KORVANE_SANITIZE=ON builds every target of the tree with AddressSanitizer
# (leak checking included) and UndefinedBehaviorSanitizer, the latter without
# recovery, so the first report ends the program and fails its test. Meant
# for a build folder of its own (scripts/test --sanitize uses build-sanitize).
option(KORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KORVANE_SANITIZE)
  set(korvane_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_options(${korvane_sanitize_flags})
  add_link_options(${korvane_sanitize_flags})
endif()
