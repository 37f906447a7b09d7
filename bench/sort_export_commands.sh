#!/usr/bin/env bash
# Whole commands on a million-row playlist against their peers, in one run:
#   tunebarrow-cli sort --column artist   against  GNU sort -f on the rows
#   tunebarrow-cli export (default)       against  awk + sort -f making the same lines
# Prints the best and the median of RUNS runs of each, and the ratios.
#
#   sort_export_commands.sh [BIN_DIR] [PLAYLIST] [RUNS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
playlist=${2:-${TMPDIR:-/tmp}/tunebarrow_bench_1000000.qbl}
runs=${3:-5}
cli=$bin/tunebarrow-cli
[ -x "$cli" ] || { echo "no $cli (build first)" >&2; exit 1; }
[ -s "$playlist" ] || { echo "writing $playlist" >&2; python3 "$here/make_playlist.py" 1000000 "$playlist"; }
export LC_ALL=C.UTF-8
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The export's default lines: "artist - title", CR LF, empty lines dropped,
# sorted without regard to letter case.
awk_export() {
    awk -F'|' 'BEGIN { ORS = "\r\n" } NR == 1 { sub(/^\xef\xbb\xbf/, "") }
               { line = $1 " - " $2; if (line != "") print line }' "$playlist" | sort -f
}

declare -A times
run() {  # name command...
    local name=$1; shift
    local start end
    start=$(date +%s%N)
    "$@" > "$out/$name"
    end=$(date +%s%N)
    times[$name]="${times[$name]:-} $(( (end - start) / 1000000 ))"
}

for ((i = 0; i < runs; i++)); do
    run cli_sort "$cli" sort --column artist "$playlist"
    run gnu_sort sort -f "$playlist"
    run cli_export "$cli" export "$playlist"
    run awk_export awk_export
done

stat() {  # best median of the times of $1
    tr ' ' '\n' <<< "${times[$1]}" | sed '/^$/d' | sort -n | awk '{ t[NR] = $1 } END { print t[1], t[int((NR + 1) / 2)] }'
}
report() {  # ours peer what
    read -r ours_best ours_median <<< "$(stat "$1")"
    read -r peer_best peer_median <<< "$(stat "$2")"
    printf '%-34s best %6d ms  median %6d ms\n' "$1 ($3)" "$ours_best" "$ours_median"
    printf '%-34s best %6d ms  median %6d ms\n' "$2" "$peer_best" "$peer_median"
    awk -v a="$ours_best" -v b="$peer_best" -v c="$ours_median" -v d="$peer_median" \
        'BEGIN { printf "  ratio ours/peer: best %.2f, median %.2f\n", a / b, c / d }'
}
echo "playlist: $playlist ($(wc -l < "$playlist") rows), $runs runs each"
report cli_sort gnu_sort "sort by artist"
report cli_export awk_export "export, default template"
if cmp -s "$out/cli_export" "$out/awk_export"; then
    echo "export lines: the same as the peer's, in the same order"
elif cmp -s <(sort "$out/cli_export") <(sort "$out/awk_export"); then
    # sort -f folds only ASCII, to upper case, and breaks ties by bytes; the
    # export folds every letter and keeps the playlist order of equal lines.
    echo "export lines: the same lines as the peer's; their order differs where only letter case or [ \\ ] ^ _ \` tell them apart"
else
    echo "export lines: NOT the same as the peer's" >&2
    exit 1
fi
