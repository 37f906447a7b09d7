#!/usr/bin/env bash
# Tag scan: `tunebarrow-cli info` against a TagLib scanner over a tree of
# small real MP3 files with ID3v1 and ID3v2 tags, side by side in one run on
# a warm cache. Prints files per second of both and their ratio.
#   BUILD_DIR (build)  FILES (20000)  ROUNDS (3)  TREE_DIR (/tmp/tunebarrow-tag-scan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
files=${FILES:-20000}
rounds=${ROUNDS:-3}
tree=${TREE_DIR:-/tmp/tunebarrow-tag-scan}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNEBARROW_BENCH=ON >/dev/null
cmake --build "$build" -j 4 --target tunebarrow-cli tag_scan_taglib >/dev/null
ours="$build/bin/tunebarrow-cli"
theirs="$build/bin/tag_scan_taglib"

if [ ! -f "$tree/complete-$files" ]; then
  rm -rf "$tree/base" "$tree/music"
  mkdir -p "$tree/base"
  # One second of tone in three encodings: CBR 32 and 64 kbit/s, VBR with a Xing header.
  ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=1:sample_rate=22050" -ac 1 "$tree/base/tone.wav"
  lame --quiet -b 32 "$tree/base/tone.wav" "$tree/base/cbr32.mp3"
  lame --quiet -b 64 "$tree/base/tone.wav" "$tree/base/cbr64.mp3"
  lame --quiet -V 9 "$tree/base/tone.wav" "$tree/base/vbr.mp3"
  python3 bench/tag_scan_tree.py make "$tree"/base/*.mp3 "$tree/music" "$files"
  touch "$tree/complete-$files"
fi

list="$tree/list"
find "$tree/music" -name '*.mp3' -print0 | sort -z >"$list"
count=$(tr -cd '\0' <"$list" | wc -c)
xargs -0 cat <"$list" >/dev/null  # warm the cache

# Same values on both sides before anything is timed.
xargs -0 "$ours" info --raw <"$list" >"$tree/ours.jsonl"
xargs -0 "$theirs" <"$list" >"$tree/theirs.jsonl"
python3 bench/tag_scan_tree.py compare "$tree/ours.jsonl" "$tree/theirs.jsonl"

nanoseconds() {  # the wall time of one scan of the whole list
  local start
  start=$(date +%s%N)
  xargs -0 "$@" <"$list" >/dev/null
  echo $(($(date +%s%N) - start))
}

best_ours=0
best_theirs=0
for ((round = 1; round <= rounds; round++)); do
  t_ours=$(nanoseconds "$ours" info)
  t_theirs=$(nanoseconds "$theirs")
  awk -v r="$round" -v a="$t_ours" -v b="$t_theirs" \
    'BEGIN { printf "round %d: tunebarrow-cli info %.3f s, TagLib %.3f s\n", r, a / 1e9, b / 1e9 }'
  if ((best_ours == 0 || t_ours < best_ours)); then best_ours=$t_ours; fi
  if ((best_theirs == 0 || t_theirs < best_theirs)); then best_theirs=$t_theirs; fi
done

awk -v n="$count" -v rounds="$rounds" -v a="$best_ours" -v b="$best_theirs" 'BEGIN {
  printf "files: %d (best of %d rounds)\n", n, rounds
  printf "tunebarrow-cli info: %.0f files/s\n", n / (a / 1e9)
  printf "TagLib scanner:      %.0f files/s\n", n / (b / 1e9)
  printf "ratio:               %.2fx\n", b / a
}'
