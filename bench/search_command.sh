#!/usr/bin/env bash
# Whole-command search: `tunebarrow-cli search` (load the playlist, search,
# print the rows found) against ripgrep (`rg -c -i`) and `grep -c -i` over the
# same playlist file, interleaved in one run on a warm cache. Prints the best
# and median time of each and the ratios to ripgrep.
#   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)  BEFORE_CLI
source "$(dirname "$0")/whole_command_setup.sh"
export LC_ALL=C.UTF-8        # grep and ripgrep fold letter case beyond ASCII, as the search does

compare() {  # label, grep and ripgrep mode (-F or -E), search text, search options...
  local label=$1 mode=$2 text=$3
  shift 3
  local rg_mode=${mode/-E/}  # ripgrep's patterns are extended regular expressions
  echo "$label: $("$cli" search "$@" "$playlist" "$text" 2>&1 >/dev/null | tail -1)," \
    "rg -c -i $rg_mode: $(rg -c -i $rg_mode -- "$text" "$playlist") lines," \
    "grep -c -i $mode: $(grep -c -i "$mode" -- "$text" "$playlist") lines"
  local args=("rg -c -i $rg_mode" "rg -c -i $rg_mode -- '$text' '$playlist'"
              "tunebarrow-cli search" "'$cli' search $* '$playlist' '$text'")
  [ -z "$before" ] || args+=("before: tunebarrow-cli search" "'$before' search $* '$playlist' '$text'")
  args+=("grep -c -i $mode" "grep -c -i $mode -- '$text' '$playlist'")
  time_interleaved "${args[@]}"
}

echo "playlist: $playlist ($(wc -l <"$playlist") rows)"
compare "plain 'love'" -F love
compare "plain 'love', all columns" -F love --columns artist,title,length,album,track,year,genre,path
compare "regex 'l[aeiou]ve|nacht'" -E 'l[aeiou]ve|nacht' --regex
