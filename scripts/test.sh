#!/usr/bin/env bash
# Builds the program and its tests (installing what is missing) and runs every test; then builds
# the tests again with AddressSanitizer and UBSan into build-asan/ and runs them all there too;
# last, when clang is there, runs each fuzz target for a short while (FUZZ_SECONDS, 30 each).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DZELT_SANITIZE=ON -DZELT_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j2
cd build-asan
export UBSAN_OPTIONS=print_stacktrace=1
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
cd ..

if command -v clang++ >/dev/null; then
  fuzz/run.sh "${FUZZ_SECONDS:-30}"
else
  echo "clang++ não encontrado: os alvos de fuzzing não foram executados." >&2
fi
