#!/usr/bin/env bash
# Tag scan: `tunebarrow-cli info` against a TagLib scanner, side by side in
# one run on a warm cache, over two trees: small real MP3 files with ID3v1
# and ID3v2 tags, and a mixed tree of FLAC, Opus, M4A and MP3 files (a
# quarter each, tagged by mutagen), timed per format and as a whole. Prints
# files per second of both and their ratio for each.
#   BUILD_DIR (build)  FILES (20000)  MIXED_FILES (20000)  ROUNDS (3)  TREE_DIR (/tmp/tunebarrow-tag-scan)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
files=${FILES:-20000}
mixed_files=${MIXED_FILES:-20000}
rounds=${ROUNDS:-3}
tree=${TREE_DIR:-/tmp/tunebarrow-tag-scan}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUNEBARROW_BENCH=ON >/dev/null
cmake --build "$build" -j 4 --target tunebarrow-cli tag_scan_taglib >/dev/null
ours="$build/bin/tunebarrow-cli"
theirs="$build/bin/tag_scan_taglib"

mkdir -p "$tree/base"
# One second of tone, the source of every encoding.
[ -f "$tree/base/tone.wav" ] ||
  ffmpeg -hide_banner -loglevel error -f lavfi -i "sine=frequency=440:duration=1:sample_rate=22050" -ac 1 "$tree/base/tone.wav"

if [ ! -f "$tree/complete-$files" ]; then
  rm -rf "$tree/music"
  # CBR 32 and 64 kbit/s, VBR with a Xing header.
  lame --quiet -b 32 "$tree/base/tone.wav" "$tree/base/cbr32.mp3"
  lame --quiet -b 64 "$tree/base/tone.wav" "$tree/base/cbr64.mp3"
  lame --quiet -V 9 "$tree/base/tone.wav" "$tree/base/vbr.mp3"
  python3 bench/tag_scan_tree.py make "$tree"/base/*.mp3 "$tree/music" "$files"
  touch "$tree/complete-$files"
fi

if [ ! -f "$tree/complete-mixed-$mixed_files" ]; then
  rm -rf "$tree/mixed" "$tree/mixed-base"
  mkdir -p "$tree/mixed-base"
  flac --silent -o "$tree/mixed-base/tone.flac" "$tree/base/tone.wav"
  opusenc --quiet "$tree/base/tone.wav" "$tree/mixed-base/tone.opus"
  ffmpeg -hide_banner -loglevel error -i "$tree/base/tone.wav" -c:a aac -b:a 32k "$tree/mixed-base/tone.m4a"
  lame --quiet -b 32 "$tree/base/tone.wav" "$tree/mixed-base/tone.mp3"
  # mutagen is a package of the system's Python.
  /usr/bin/python3 bench/mixed_scan_tree.py make "$tree/mixed-base" "$tree/mixed" "$mixed_files"
  touch "$tree/complete-mixed-$mixed_files"
fi

# The files of a tree with one extension, in a stable order, as xargs takes them.
list_of() {  # TREE EXTENSION LIST
  find "$1" -name "*.$2" -print0 | sort -z >"$3"
}

# As many names per process as the system takes (xargs stops at 128 KiB by
# default): a scan of a tree is one process, and the start of several would
# weigh on a list of a few thousand files.
run_list() {  # LIST COMMAND...
  local list=$1
  shift
  xargs -0 -s "$(getconf ARG_MAX | awk '{ print int($1 / 2) }')" "$@" <"$list"
}

nanoseconds() {  # LIST COMMAND...: the wall time of one scan of the whole list
  local start
  start=$(date +%s%N)
  run_list "$@" >/dev/null
  echo $(($(date +%s%N) - start))
}

# Same values on both sides, then the best of `rounds` scans of each.
compare_scans() {  # NAME LIST
  local name=$1 list=$2 count best_ours=0 best_theirs=0 t_ours t_theirs
  count=$(tr -cd '\0' <"$list" | wc -c)
  xargs -0 cat <"$list" >/dev/null  # warm the cache
  run_list "$list" "$ours" info --raw >"$tree/ours.jsonl"
  run_list "$list" "$theirs" >"$tree/theirs.jsonl"
  python3 bench/tag_scan_tree.py compare "$tree/ours.jsonl" "$tree/theirs.jsonl"
  for ((round = 1; round <= rounds; round++)); do
    t_ours=$(nanoseconds "$list" "$ours" info)
    t_theirs=$(nanoseconds "$list" "$theirs")
    if ((best_ours == 0 || t_ours < best_ours)); then best_ours=$t_ours; fi
    if ((best_theirs == 0 || t_theirs < best_theirs)); then best_theirs=$t_theirs; fi
  done
  awk -v name="$name" -v n="$count" -v rounds="$rounds" -v a="$best_ours" -v b="$best_theirs" 'BEGIN {
    printf "%-6s %6d files (best of %d): tunebarrow-cli info %7.0f files/s, TagLib %7.0f files/s, ratio %.2fx\n",
           name, n, rounds, n / (a / 1e9), n / (b / 1e9), b / a
  }'
}

list_of "$tree/music" mp3 "$tree/list-mp3"
compare_scans "mp3" "$tree/list-mp3"
for format in flac opus m4a mp3; do
  list_of "$tree/mixed" "$format" "$tree/list-mixed-$format"
  compare_scans "$format" "$tree/list-mixed-$format"
done
find "$tree/mixed" -type f -print0 | sort -z >"$tree/list-mixed"
compare_scans "mixed" "$tree/list-mixed"
