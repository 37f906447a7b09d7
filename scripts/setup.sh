#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need.
# A no-op when every package is present.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  libpcre2-dev libjpeg-dev libgif-dev fonts-liberation
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  dbus xvfb x11-apps x11-utils imagemagick xdotool lame vorbis-tools ffmpeg libtag1-dev
  flac opus-tools sox python3-mutagen playerctl ripgrep hyperfine
  qt6-translations-l10n
  desktop-file-utils appstream lintian libxml2-utils help2man dpkg-dev fakeroot bash-completion
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "setup: installing ${missing[*]}" >&2
sudo_cmd=()
[[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
