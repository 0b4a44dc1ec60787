#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer, UBSan, libFuzzer) into build-fuzz/ and
# runs each for the given number of seconds (default 60), one after the other, on one core
# each. The first inputs are the seed files, written afresh into a temporary folder, and the
# small corpus kept in fuzz/corpus/<target> (read, never changed); the corpus grown by a run is
# kept in build-fuzz/corpus/<target> and reused by the next. Crash inputs go to
# build-fuzz/artifacts/. A target that finds a fault makes the script fail.
#
#     fuzz/run.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_quotation_file fuzz_lots_load fuzz_proposal_load)

if ! dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y -q --no-install-recommends clang libclang-rt-14-dev
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZELT_BUILD_FUZZ=ON -DZELT_BUILD_TESTS=OFF \
  -DZELT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_seeds "${targets[@]}"

seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
build-fuzz/fuzz/fuzz_seeds "$seeds"
mkdir -p build-fuzz/artifacts

# Inputs up to a few records: the proposal target passes over anything above 20.
max_len=$((9620 * 6))
status=0
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target, ${seconds}s"
  # The load-and-lots target keeps one form for every input, which a leak check after each
  # input would scan whole: leaks are left to the whole-road target and the sanitized tests.
  leaks=1
  [ "$target" != fuzz_lots_load ] || leaks=0
  QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/"$target" "$corpus" "$seeds" fuzz/corpus/"$target" \
    -detect_leaks="$leaks" -dict=fuzz/quotation.dict -max_len="$max_len" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build-fuzz/artifacts/"$target"- \
    || status=$?
done
exit "$status"
