# Sourced by the whole-command benchmarks: builds tunebarrow-cli, writes the
# million-row playlist once and warms the cache. Sets build, rounds, playlist,
# cli and before, and gives time_interleaved.
#   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)
#   BEFORE_CLI (none): an earlier build's tunebarrow-cli, timed in the same rounds
#   BUSY (0): that many busy loops run meanwhile, for a loaded machine
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BUILD_DIR:-build}
rounds=${ROUNDS:-5}
playlist=${PLAYLIST:-${TMPDIR:-/tmp}/tunebarrow_bench_1000000.qbl}
before=${BEFORE_CLI:-}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 4 --target tunebarrow-cli >/dev/null
cli="$build/bin/tunebarrow-cli"
[ -s "$playlist" ] || python3 bench/make_playlist.py 1000000 "$playlist"
cat "$playlist" >/dev/null  # warm the cache

timed_output=$(mktemp)
busy_loops=()
end_busy_loops() {
  local pid
  for pid in "${busy_loops[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap 'end_busy_loops; rm -f "$timed_output"' EXIT
for ((loop = 0; loop < ${BUSY:-0}; loop++)); do
  bash -c 'while :; do :; done' &
  busy_loops+=($!)
done
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), ${BUSY:-0} busy loops, $(nproc) cores"

# Runs each labelled command (a shell command line) once per round, the
# commands one after the other in every round, so a change in the machine's
# load hits them all alike. Output goes to a file: grep stops early when it
# goes to /dev/null. Prints the best and the median wall time of each and
# their ratios to the first command's.
#   time_interleaved LABEL COMMAND [LABEL COMMAND]...
time_interleaved() {
  local -a labels=() commands=() times=()
  while (($#)); do
    labels+=("$1")
    commands+=("$2")
    shift 2
  done
  local round i start end
  for ((round = 1; round <= rounds; round++)); do
    for i in "${!commands[@]}"; do
      start=${EPOCHREALTIME/[.,]/}
      eval "${commands[$i]}" >"$timed_output" 2>&1
      end=${EPOCHREALTIME/[.,]/}
      times[$i]+="$((end - start)) "
    done
  done
  local -a best=() median=()
  for i in "${!commands[@]}"; do
    local sorted=($(tr ' ' '\n' <<<"${times[$i]}" | sed '/^$/d' | sort -n))
    best[$i]=${sorted[0]}
    median[$i]=${sorted[$((${#sorted[@]} / 2))]}
  done
  for i in "${!commands[@]}"; do
    awk -v label="${labels[$i]}" -v b="${best[$i]}" -v m="${median[$i]}" -v b0="${best[0]}" -v m0="${median[0]}" -v peer="${labels[0]}" -v n="$rounds" \
      'BEGIN { printf "  %-34s best %7.1f ms, median %7.1f ms", label, b / 1000, m / 1000
               if (label != peer) printf "   %.2fx / %.2fx %s", b / b0, m / m0, peer
               printf "   (%d rounds)\n", n }'
  done
}
