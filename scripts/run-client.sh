#!/usr/bin/env bash
# Builds the headless client and runs its start-up against the embedded defaults: a screenful of
# the road by default, every line of it with --verbose (an optional number: game seconds to load).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHVR_TESTS=OFF >/dev/null
cmake --build build/release --target hvr_client -j "$(nproc)"
exec build/release/app/hvr_client "$@"
