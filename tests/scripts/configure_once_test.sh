#!/usr/bin/env bash
# scripts/configure runs CMake when a build folder is new or lacks one of its
# settings, and never again on a folder it configured so: a second call only
# prints the folder. It works here on a copy of itself beside a project of
# one line, with a set-up that installs nothing, and counts CMake's runs
# through a cmake first on PATH.
#
#   configure_once_test.sh PATH/TO/scripts/configure
set -euo pipefail
configure="$1"
real_cmake="$(command -v cmake)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/bin"
cat >"$work/bin/cmake" <<STUB
#!/usr/bin/env bash
echo run >>"$work/cmake-runs"
exec "$real_cmake" "\$@"
STUB
chmod +x "$work/bin/cmake"
export PATH="$work/bin:$PATH"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# A checkout with the script, a set-up that installs nothing and a project
# that declares what the real one declares of the script's settings (the
# language it enables declares the build type and the flags).
new_checkout() {
  rm -rf "$work/repo" "$work/cmake-runs"
  mkdir -p "$work/repo/scripts"
  cp "$configure" "$work/repo/scripts/configure"
  echo 'exit 0' >"$work/repo/scripts/setup"
  cat >"$work/repo/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
set(CMAKE_BUILD_TYPE "" CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "" CACHE STRING "")
option(KORVANE_SANITIZE "" OFF)
PROJECT
}

runs() { if [ -f "$work/cmake-runs" ]; then wc -l <"$work/cmake-runs"; else echo 0; fi; }

# configure ARGS... EXPECTED-RUNS-OF-CMAKE
expect_runs() {
  local expected="${*: -1}" before after
  before=$(runs)
  bash "$work/repo/scripts/configure" "${@:1:$#-1}" >/dev/null 2>"$work/said" || fail "configure ${*:1:$#-1} failed: $(cat "$work/said")"
  after=$(runs)
  [ $((after - before)) = "$expected" ] || fail "configure ${*:1:$#-1}: CMake ran $((after - before)) times, not $expected"
}

for options in "" "--warnings-as-errors" "--sanitize" "--sanitize --warnings-as-errors"; do
  new_checkout
  # shellcheck disable=SC2086
  expect_runs $options 1
  # shellcheck disable=SC2086
  expect_runs $options 0
done

# A folder configured before the switch was given its type keeps it as
# UNINITIALIZED: it counts as configured all the same.
new_checkout
cmake -S "$work/repo" -B "$work/repo/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  >/dev/null
grep -qx 'CMAKE_COMPILE_WARNING_AS_ERROR:UNINITIALIZED=ON' "$work/repo/build/CMakeCache.txt" ||
  fail "CMake no longer keeps an untyped switch as UNINITIALIZED: the row tests nothing"
expect_runs --warnings-as-errors 0

# A switch the folder lacks is configured; a call without it keeps it.
new_checkout
expect_runs 1
expect_runs --warnings-as-errors 1
expect_runs 0
expect_runs --warnings-as-errors 0

# A folder configured for another generator is configured anew for Ninja.
new_checkout
cmake -S "$work/repo" -B "$work/repo/build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release >/dev/null
expect_runs 1
grep -q 'configuring it anew for Ninja' "$work/said" || fail "the new generator was not said: $(cat "$work/said")"
expect_runs 0

[ "$failures" = 0 ]
