#!/usr/bin/env bash
# Fails when a source of src/ includes a header it may not: one from a folder
# above its own, or from a folder its library does not link (the links are
# read from src/CMakeLists.txt). Inside src/ui, common/ lies below windows/,
# windows/ below main/, and main/ below program.* in ui/ itself. Every
# spelling the compiler takes counts: "", <>, "# include" and "../".
#   check_layers.sh [SRC-FOLDER]
set -euo pipefail
src=$(realpath "${1:-$(dirname "$0")/../src}")
cd "$src"
layers=(base text tags output picture library search playback tools system ui/common ui/windows ui/main ui app cli picture_helper)
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done

# Which folders each folder's target links, directly or through others.
declare -A links
while read -r target deps; do
  links[$target]=$deps
done < <(sed -n 's/^target_link_libraries(\([A-Za-z_-]*\) \(PUBLIC\|PRIVATE\) \(.*\))$/\1 \3/p' CMakeLists.txt |
           sed 's/\btb_\([a-z]*\)/\1/g; s/^tunebarrow-cli /cli /; s/^tunebarrow-picture /picture_helper /; s/^tunebarrow /app /')
linked() {  # prints the folders $1 links, transitively
  local -A seen=()
  local pending=(${links[$1]:-}) folder
  while ((${#pending[@]})); do
    folder=${pending[0]}
    pending=("${pending[@]:1}")
    [[ -n ${rank[$folder]+set} && -z ${seen[$folder]+set} ]] || continue
    seen[$folder]=1
    pending+=(${links[$folder]:-})
  done
  echo "${!seen[@]}"
}

# The layer of a path below src/: its ui sub-folder, or its top folder.
layer_of() {
  case $1 in
    ui/common/* | ui/windows/* | ui/main/*) layer=${1%/*} ;;
    */*) layer=${1%%/*} ;;
    *) layer="" ;;
  esac
}

status=0
for folder in */; do
  folder=${folder%/}
  if [[ -z ${rank[$folder]+set} ]]; then
    echo "check_layers: src/$folder is not in the list of layers" >&2
    status=1
  fi
done

declare -A allowed
for folder in "${layers[@]}"; do
  [[ $folder == */* ]] || allowed[$folder]=" $folder $(linked "$folder") "
done

include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"]'
while IFS= read -r found; do
  file=${found%%:*}
  rest=${found#*:}
  line=${rest%%:*}
  [[ ${rest#*:} =~ $include_pattern ]] || continue
  target=${BASH_REMATCH[1]}
  # A relative spelling names a file beside the includer.
  if [[ $target == .* ]]; then
    resolved=$(realpath -m "$src/${file%/*}/$target")
    [[ $resolved == "$src"/* ]] || continue
    target=${resolved#"$src"/}
  fi
  [[ $target == */* ]] || continue
  layer_of "$target"
  [[ -n $layer && -n ${rank[$layer]+set} ]] || continue
  target_layer=$layer
  layer_of "$file"
  own=$layer
  if ((rank[$target_layer] > rank[$own])); then
    echo "check_layers: src/$file:$line includes $target, above $own" >&2
    status=1
  elif [[ ${allowed[${own%%/*}]} != *" ${target_layer%%/*} "* ]]; then
    echo "check_layers: src/$file:$line includes $target, but ${own%%/*} does not link ${target_layer%%/*}" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' --include='*.h' --include='*.cpp' */)
exit $status
