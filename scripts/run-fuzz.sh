#!/usr/bin/env bash
# Builds the fuzz targets (text table, game database, record readers, reply reader, push
# dispatcher with the login loader, picture check, binary particle reader, skeleton readers, pack
# unpacking, Lua pack version file, battle report) with clang and runs each for a fixed budget over
# its seed corpus; a crash, leak or sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# HVR_FUZZ_BUILD names a tree already configured with -DHVR_FUZZ=ON (scripts/run-tests.sh's own);
# without it the targets get a clang tree of their own in build/fuzz.
build="${HVR_FUZZ_BUILD:-}"
if [ -z "$build" ]; then
  command -v clang++ >/dev/null || { echo "run-fuzz.sh: clang++ is missing (Debian package clang)" >&2; exit 1; }
  build=build/fuzz
  # Warnings are the main build's business; this build only hunts memory faults.
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHVR_FUZZ=ON -DHVR_TESTS=OFF -DHVR_WERROR=OFF >/dev/null
fi
runs="${HVR_FUZZ_RUNS:-20000}"
if ! cmake --build "$build" -j "${HVR_JOBS:-$(nproc)}" --target ini_fuzz xml_fuzz records_fuzz json_fuzz push_fuzz image_fuzz particle_fuzz skeleton_fuzz zip_fuzz versionfile_fuzz battlereport_fuzz >"$build/build.log" 2>&1; then
  grep -E "error:|Error [0-9]" "$build/build.log" | cut -c1-300 | head -n 40 >&2
  echo "run-fuzz.sh: building the fuzz targets failed; see $build/build.log" >&2
  exit 1
fi
# One reader's run over its corpus, its log in its work folder.
fuzz_reader() {
  local reader="$1"
  # A whole login data set (the push target's largest input) is a few kilobytes.
  local max_len=4096
  if [ "$reader" = push ]; then max_len=8192; fi
  # New inputs and any crash file stay in the build folder; the seed corpus is only read.
  local work="$build/run-$reader"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  # Each zip input goes through the file system (zip, staging, target): a fifth of the runs.
  local budget="$runs"
  [ "$reader" = zip ] && budget=$((runs / 5))
  local corpora=("$work/corpus")
  [ -d "tests/fuzz/corpus/$reader" ] && corpora+=("tests/fuzz/corpus/$reader")
  echo "fuzzing the $reader reader: $budget runs"
  # The zip target writes its seed packs into the work corpus itself.
  HVR_ZIP_SEEDS="$work/corpus" "$build/tests/fuzz/${reader}_fuzz" -runs="$budget" -seed=1 -max_len="$max_len" -timeout=10 \
    -dict="tests/fuzz/$reader.dict" -artifact_prefix="$work/artifacts/" \
    "${corpora[@]}" >"$work/log.txt" 2>&1
}
# The readers run side by side; each one's outcome is reported in turn.
readers=(ini xml records json push image particle skeleton zip versionfile battlereport)
declare -A pids
for reader in "${readers[@]}"; do
  fuzz_reader "$reader" &
  pids[$reader]=$!
done
failed=0
for reader in "${readers[@]}"; do
  work="$build/run-$reader"
  if wait "${pids[$reader]}"; then
    grep -E "^(Done|#[0-9]+\s+DONE)" "$work/log.txt" || tail -n 2 "$work/log.txt"
  else
    tail -n 60 "$work/log.txt" >&2
    echo "run-fuzz.sh: the $reader reader failed; inputs in $work/artifacts" >&2
    failed=1
  fi
done
exit "$failed"
