#!/usr/bin/env bash
# Builds the fuzz targets of the file readers and runs each for SECONDS (300 by default), two at a time,
# on a corpus seeded from examples/ and tests/fuzz/seeds/. Usage: tests/fuzz/run.sh [SECONDS [TARGET...]]
# The corpora stay in build/fuzz/corpus/, and inputs that fail in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${1:-300}
shift || true
declare -A extension=([beam_archive]=mvs [section_file]=mvc [plate_archive]=kxm [truss_archive]=dgx
  [bearing_archive]=lbk)
targets=("$@")
((${#targets[@]})) || targets=(beam_archive section_file plate_archive truss_archive bearing_archive)

scripts/install-packages.sh build fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/%/_fuzz}"
export LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0"

run() {
  local target=$1 corpus=$root/build/fuzz/corpus/$1 findings=$root/build/fuzz/findings/$1
  mkdir -p "$corpus" "$findings"
  cp -n examples/*."${extension[$target]}" tests/fuzz/seeds/*."${extension[$target]}" "$corpus" 2>/dev/null || true
  # Paths are absolute: the beam target works in a folder of its own.
  "$root/build/fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" \
    >"$root/build/fuzz/$target.log" 2>&1 && echo "$target: clean" || echo "$target: see build/fuzz/$target.log"
}

for ((i = 0; i < ${#targets[@]}; i += 2)); do
  run "${targets[i]}" &
  ((i + 1 < ${#targets[@]})) && run "${targets[i + 1]}" &
  wait
done
