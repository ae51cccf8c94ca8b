#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# The folder directions first: a wrong include fails in a second, before the long build.
scripts/check-includes.sh
scripts/deps.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DHVR_SANITIZE=ON >/dev/null
jobs="${HVR_JOBS:-$(nproc)}"
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build/asan
ctest --output-on-failure -j "$jobs"
../../scripts/run-fuzz.sh
