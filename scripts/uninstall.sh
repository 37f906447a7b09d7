#!/usr/bin/env bash
# make uninstall: removes the files the last make install of a build folder
# wrote, as its record (install_record.txt, written by the install step)
# lists them: only below the prefix and DESTDIR that install used, and only
# when unchanged since (same SHA-256). Everything kept is named on stderr.
#   uninstall.sh RECORD [DESTDIR]
# A DESTDIR given must be the one of the install; without one the record's
# is used, so a plain uninstall after a staged install touches only the stage.
set -uo pipefail
record=${1:?usage: uninstall.sh RECORD [DESTDIR]}
given_destdir=${2:-}

if [[ ! -f $record ]]; then
  echo "uninstall: no $record; nothing was installed from $(dirname "$record")" >&2
  exit 1
fi
prefix=$(sed -n 's/^prefix\t//p' "$record" | head -n 1)
destdir=$(sed -n 's/^destdir\t//p' "$record" | head -n 1)
if [[ -z $prefix || $prefix != /* ]]; then
  echo "uninstall: $record names no prefix; nothing removed" >&2
  exit 1
fi
if [[ -n $given_destdir && $(realpath -m -- "$given_destdir") != "$(realpath -m -- "${destdir:-/}")" ]]; then
  echo "uninstall: the install went to DESTDIR=${destdir:-(none)}, not $given_destdir; nothing removed" >&2
  exit 1
fi
root=$(realpath -m -- "$destdir/$prefix")

kept=0
share=
while IFS=$'\t' read -r kind sum path; do
  [[ $kind == file ]] || continue
  # The folder as the system resolves it: a link in the way cannot lead out.
  folder=$(realpath -m -- "$(dirname -- "$path")")
  if [[ $folder != "$root" && $folder != "$root"/* ]]; then
    echo "uninstall: kept $path: not below $root" >&2
    kept=$((kept + 1))
  elif [[ ! -e $path && ! -L $path ]]; then
    echo "uninstall: $path is gone already" >&2
  elif [[ -L $path || ! -f $path ]] || [[ $(sha256sum -- "$path" | cut -d ' ' -f 1) != "$sum" ]]; then
    echo "uninstall: kept $path: changed since it was installed" >&2
    kept=$((kept + 1))
  else
    rm -f -- "$path" && echo "removed $path"
    [[ $path == */mime/packages/tunebarrow.xml ]] && share=${path%/mime/packages/tunebarrow.xml}
  fi
done < "$record"

[[ -n $destdir || -z $share ]] || bash "$(dirname "$0")/refresh_desktop_databases.sh" "$share"
rm -f -- "$record"
manifest=$(dirname "$record")/install_manifest.txt
[[ $(basename "$record") == install_record.txt ]] && rm -f -- "$manifest"
if ((kept > 0)); then
  echo "uninstall: $kept file(s) kept" >&2
fi
exit 0
