#!/usr/bin/env bash
# Loading a large playlist as a whole command: `tunebarrow-cli total` (read,
# decode, cut into rows, append them to the store, print the count and total
# time) against an awk script that splits the same file into its fields and
# sums their lengths, and against `wc -l`, which only counts the lines (the
# floor). Rounds alternate between the three on a warm cache; the best time
# of each counts. Also the resident memory of the load against the file size.
#   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)
source "$(dirname "$0")/whole_command_setup.sh"

split_fields='BEGIN { FS = "|" } { for (i = 1; i <= NF; i++) sum += length($i) } END { print NR, sum }'
measured=$(mktemp)
trap 'rm -f "$measured"' EXIT
seconds() {  # the wall time of one run of the command
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "($end - $start) / 1000000000" | bc -l
}
best() {  # the smaller of two numbers, the first when the second is empty
  if [ -z "$2" ] || (($(echo "$1 < $2" | bc -l))); then echo "$1"; else echo "$2"; fi
}

ours="" awk_time="" wc_time=""
for ((round = 1; round <= rounds; round++)); do
  ours=$(best "$(seconds "$cli" total "$playlist")" "$ours")
  awk_time=$(best "$(seconds awk "$split_fields" "$playlist")" "$awk_time")
  wc_time=$(best "$(seconds wc -l "$playlist")" "$wc_time")
done
# The peak resident memory of one more load.
/usr/bin/time -f '%M' -o "$measured" "$cli" total "$playlist" >/dev/null
ours_kb=$(cat "$measured")

bytes=$(stat -c %s "$playlist")
rows=$(wc -l <"$playlist")
echo "playlist: $playlist, $rows rows, $bytes bytes ($(echo "$bytes / $rows" | bc -l | xargs printf '%.1f') bytes per row)"
echo "  $("$cli" total "$playlist")"
printf '  tunebarrow-cli total %.3fs, awk (split and sum the fields) %.3fs, wc -l %.3fs (best of %d)\n' \
  "$ours" "$awk_time" "$wc_time" "$rounds"
printf '  ratio to awk %.2f, ratio to wc -l %.1f\n' \
  "$(echo "$ours / $awk_time" | bc -l)" "$(echo "$ours / $wc_time" | bc -l)"
printf '  resident memory of tunebarrow-cli total: %d MB, %.2f x the file, %.0f bytes per row\n' \
  "$((ours_kb / 1024))" "$(echo "$ours_kb * 1024 / $bytes" | bc -l)" "$(echo "$ours_kb * 1024 / $rows" | bc -l)"
