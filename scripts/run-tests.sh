#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets
# with the rest, and runs every test, then every fuzz target for its budget.
set -euo pipefail
cd "$(dirname "$0")/.."
# The folder directions first: a wrong include fails in a second, before the long build.
scripts/check-includes.sh
scripts/deps.sh
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DHVR_SANITIZE=ON -DHVR_FUZZ=ON >/dev/null
jobs="${HVR_JOBS:-$(nproc)}"
cmake --build build/asan -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd build/asan
ctest --output-on-failure -j "$jobs"
HVR_FUZZ_BUILD=build/asan ../../scripts/run-fuzz.sh
