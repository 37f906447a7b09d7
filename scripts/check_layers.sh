#!/usr/bin/env bash
# Fails when a source includes a header from a folder above its own. The
# folders of src/, lowest first; a folder may include from itself and below.
set -euo pipefail
cd "$(dirname "$0")/../src"
layers=(base text tags output library search playback tools system ui app cli)

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

status=0
for folder in */; do
  folder=${folder%/}
  if [[ -z ${rank[$folder]+set} ]]; then
    echo "check_layers: src/$folder is not in the list of layers" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    [[ -z ${rank[$target]+set} ]] && continue
    if ((rank[$target] > rank[$folder])); then
      echo "check_layers: $file:$line includes from $target, above $folder" >&2
      status=1
    fi
  done < <(grep -Hn '^#include "[a-z_]*/' -r "$folder" || true)
done
exit $status
