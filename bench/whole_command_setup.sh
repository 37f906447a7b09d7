# Sourced by the whole-command benchmarks: builds tunebarrow-cli, writes the
# million-row playlist once and warms the cache. Sets build, rounds, playlist
# and cli.   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${BUILD_DIR:-build}
rounds=${ROUNDS:-5}
playlist=${PLAYLIST:-${TMPDIR:-/tmp}/tunebarrow_bench_1000000.qbl}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j 4 --target tunebarrow-cli >/dev/null
cli="$build/bin/tunebarrow-cli"
[ -s "$playlist" ] || python3 bench/make_playlist.py 1000000 "$playlist"
cat "$playlist" >/dev/null  # warm the cache
