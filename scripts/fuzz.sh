#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for
# FUZZ_SECONDS (default 60), all at once, one process each. New finds land in fuzz/out/<target>;
# copy the ones worth keeping into fuzz/corpus/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTUNEBARROW_FUZZ=ON -DTUNEBARROW_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target $(cd build-fuzz && ninja -t targets all | grep -o '^fuzz_[a-z0-9_]*' | sort -u | tr '\n' ' ')
pids=()
for binary in build-fuzz/bin/fuzz_*; do
  name=${binary##*/fuzz_}
  mkdir -p "fuzz/out/$name" "fuzz/corpus/$name"
  ASAN_OPTIONS=detect_leaks=0 "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="fuzz/out/$name/" "fuzz/out/$name" "fuzz/corpus/$name" >"fuzz/out/$name.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for log in fuzz/out/*.log; do echo "== $log"; tail -n 3 "$log"; done
exit $status
