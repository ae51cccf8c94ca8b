#!/usr/bin/env bash
# Builds the headless client and runs its start-up against the embedded defaults: a screenful of
# the road by default, every line of it with --verbose (an optional number: game seconds to load).
# The build says one line; its whole log is printed only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
mkdir -p build/release
log=build/release/run-client-build.log
echo "building the headless client (build/release; log in $log)"
if ! { cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHVR_TESTS=OFF &&
       cmake --build build/release --target hvr_client -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log"
  echo "the build failed (log in $log)" >&2
  exit 1
fi
exec build/release/app/hvr_client "$@"
