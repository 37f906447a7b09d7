#!/usr/bin/env bash
# Counting a large playlist as a whole command: `tunebarrow-cli total` (read
# the parts, count the rows and their play time from the bytes, or from the
# decoded text for other encodings, print the count and total time) against
# `wc -l`, which only counts the lines (the floor), and an awk
# script that splits the same file into its fields and sums their lengths.
# Rounds alternate between them on a warm cache. First the cost of starting
# and ending the program (its --version, and `total` and `sort` of a one-row
# playlist, against `wc -l` of that playlist). Also the resident memory of the load
# against the file size.
#   BUILD_DIR (build)  ROUNDS (5)  PLAYLIST (a 1,000,000-row playlist in /tmp)  BEFORE_CLI
source "$(dirname "$0")/whole_command_setup.sh"

split_fields='BEGIN { FS = "|" } { for (i = 1; i <= NF; i++) sum += length($i) } END { print NR, sum }'
measured=$(mktemp)
one_row=$(mktemp --suffix=.qbl)
trap 'end_busy_loops; rm -f "$measured" "$one_row" "$timed_output"' EXIT
head -c 3 "$playlist" >"$one_row"
sed -n 1p "$playlist" | sed 's/^\xef\xbb\xbf//' >>"$one_row"

bytes=$(stat -c %s "$playlist")
rows=$(wc -l <"$playlist")
echo "playlist: $playlist, $rows rows, $bytes bytes ($(echo "$bytes / $rows" | bc -l | xargs printf '%.1f') bytes per row)"
echo "  $("$cli" total "$playlist")"
echo "start and end:"
args=("wc -l of one row" "wc -l '$one_row'"
      "tunebarrow-cli --version" "'$cli' --version"
      "tunebarrow-cli total of one row" "'$cli' total '$one_row'"
      "tunebarrow-cli sort of one row" "'$cli' sort --column artist '$one_row'")
[ -z "$before" ] || args+=("before: --version" "'$before' --version" "before: total of one row" "'$before' total '$one_row'"
                           "before: sort of one row" "'$before' sort --column artist '$one_row'")
time_interleaved "${args[@]}"
echo "load:"
args=("wc -l" "wc -l '$playlist'"
      "tunebarrow-cli total" "'$cli' total '$playlist'")
[ -z "$before" ] || args+=("before: tunebarrow-cli total" "'$before' total '$playlist'")
args+=("awk (split and sum the fields)" "awk '$split_fields' '$playlist'")
time_interleaved "${args[@]}"

# The peak resident memory of one more load.
/usr/bin/time -f '%M' -o "$measured" "$cli" total "$playlist" >/dev/null
ours_kb=$(cat "$measured")
printf '  resident memory of tunebarrow-cli total: %d MB, %.2f x the file, %.0f bytes per row\n' \
  "$((ours_kb / 1024))" "$(echo "$ours_kb * 1024 / $bytes" | bc -l)" "$(echo "$ours_kb * 1024 / $rows" | bc -l)"
