#!/usr/bin/env bash
# Builds the Debian package from a build folder and checks it with Debian's
# own tools: lintian (no error), desktop-file-validate and appstreamcli on
# what it installs; then installs it into a throwaway root with dpkg, runs
# tunebarrow-cli from there and removes it again, which must leave nothing.
set -euo pipefail
build=$(realpath "${1:?usage: check_package.sh BUILD-FOLDER}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a step quietly, showing what it said only when it fails.
quietly() { "$@" >"$work/step.log" 2>&1 || { cat "$work/step.log" >&2; return 1; }; }

(cd "$build" && quietly cpack -G DEB -B "$work/out")
debs=("$work"/out/tunebarrow_*_*.deb)
deb=${debs[0]}
[[ -f $deb ]] || { echo "check_package: cpack made no tunebarrow_<version>_<arch>.deb" >&2; exit 1; }
[[ $(dpkg-deb -f "$deb" Section) == sound ]] || { echo "check_package: section is not sound" >&2; exit 1; }

# Run as root, lintian only warns about it on stderr.
lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2)

dpkg-deb -x "$deb" "$work/tree"
desktop-file-validate "$work"/tree/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/tree/usr/share/metainfo/*.metainfo.xml >/dev/null

root=$work/root
mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers,alternatives} "$root/var/log"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(fakeroot)
# The throwaway root has no other packages, so their dependencies are not there.
quietly "${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb"
for file in usr/bin/tunebarrow usr/bin/tunebarrow-cli usr/libexec/tunebarrow/tunebarrow-picture usr/share/man/man1/tunebarrow.1.gz usr/share/man/man1/tunebarrow-cli.1.gz \
            usr/share/bash-completion/completions/tunebarrow-cli usr/share/doc/tunebarrow/copyright; do
  [[ -f $root/$file ]] || { echo "check_package: /$file is not installed" >&2; exit 1; }
done
version=$("$root/usr/bin/tunebarrow-cli" --version)
[[ $version == "tunebarrow-cli $(dpkg-deb -f "$deb" Version)" ]] || { echo "check_package: installed tunebarrow-cli says '$version'" >&2; exit 1; }

quietly "${as_root[@]}" dpkg --root="$root" --force-depends --force-script-chrootless --purge tunebarrow
left=$(find "$root/usr" "$root/etc" -mindepth 1 2>/dev/null || true)
[[ -z $left ]] || { echo "check_package: removing the package left:" >&2; echo "$left" >&2; exit 1; }
echo "check_package: $(basename "$deb") passes lintian, desktop-file-validate and appstreamcli, installs and is removed whole"
