#!/usr/bin/env bash
# Whole-command search: `tunebarrow-cli search` (load the playlist, search,
# print the rows found) against `grep -i` over the same playlist file, side by
# side in one run on a warm cache. Prints the best time of each and the ratio.
#   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)
source "$(dirname "$0")/whole_command_setup.sh"
export LC_ALL=C.UTF-8        # grep folds letter case beyond ASCII, as the search does

output=$(mktemp)
trap 'rm -f "$output"' EXIT
seconds() {  # the wall time of one run; output to a file, as grep stops early when it goes to /dev/null
  local start end
  start=$(date +%s.%N)
  "$@" >"$output" 2>&1
  end=$(date +%s.%N)
  echo "$end - $start" | bc -l
}

compare() {  # label, grep mode, search text, search options...
  local label=$1 mode=$2 text=$3
  shift 3
  local ours theirs best_ours="" best_theirs=""
  echo "$label: $("$cli" search "$@" "$playlist" "$text" 2>&1 >/dev/null | tail -1)," \
    "grep -c -i $mode: $(grep -c -i "$mode" -- "$text" "$playlist") lines"
  for ((round = 1; round <= rounds; round++)); do
    ours=$(seconds "$cli" search "$@" "$playlist" "$text")
    theirs=$(seconds grep -c -i "$mode" -- "$text" "$playlist")
    if [ -z "$best_ours" ] || (($(echo "$ours < $best_ours" | bc -l))); then best_ours=$ours; fi
    if [ -z "$best_theirs" ] || (($(echo "$theirs < $best_theirs" | bc -l))); then best_theirs=$theirs; fi
  done
  printf '  tunebarrow-cli search %.3fs, grep %.3fs, ratio %.2f (best of %d)\n' \
    "$best_ours" "$best_theirs" "$(echo "$best_ours / $best_theirs" | bc -l)" "$rounds"
}

echo "playlist: $playlist ($(wc -l <"$playlist") rows)"
compare "plain 'love'" -F love
compare "plain 'love', all columns" -F love --columns artist,title,length,album,track,year,genre,path
compare "regex 'l[aeiou]ve|nacht'" -E 'l[aeiou]ve|nacht' --regex
