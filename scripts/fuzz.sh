#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each one for the given number of seconds (default 60) over a scratch copy of
# its seed corpus. Exits non-zero when a target crashes; the crashing input is
# kept in fuzz-out/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build=build-fuzz

bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQH_FUZZ=ON -DQH_WITH_SDL=OFF -DQH_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_store_decode -j "$(nproc)"

mkdir -p fuzz-out
status=0
# target name -> seed corpus folder
for entry in "fuzz_store_decode:tests/fuzz/corpus/store"; do
  target="${entry%%:*}"
  seeds="${entry#*:}"
  work="$(mktemp -d)"
  cp -r "$seeds"/. "$work"/
  echo "fuzz: $target for ${seconds}s"
  if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="fuzz-out/$target-" "$work" 2>"fuzz-out/$target.log"; then
    echo "fuzz: $target failed; log and crashing input in fuzz-out/" >&2
    tail -n 40 "fuzz-out/$target.log" >&2
    status=1
  else
    grep -E "^(Done|stat::number_of_executed_units)" "fuzz-out/$target.log" || true
  fi
  rm -rf "$work"
done
exit "$status"
