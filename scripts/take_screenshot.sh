#!/usr/bin/env bash
# Takes the software centre's screenshot of the main window: the built player
# under Xvfb with a generated playlist, captured with ImageMagick's import.
#   take_screenshot.sh [BUILD-FOLDER] [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${2:-data/screenshots/main-window.png}")
work=$(mktemp -d)
player_pid=""
xvfb_pid=""
trap '[[ -n $player_pid ]] && kill "$player_pid" 2>/dev/null; [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x640x24 -nolisten tcp &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

/usr/bin/python3 bench/make_playlist.py 5000 "$work/Playlist.qbl" 7
mkdir -p "$work/home"
# English texts, and a settings file that fills the screen with the window.
touch "$work/en"
cat >"$work/songcrate.ini" <<INI
[programm]
links=0
oben=0
breite=1024
hoehe=640
INI
cp "$build/bin/tunebarrow" "$work/"
(cd "$work" && HOME="$work/home" XDG_RUNTIME_DIR="$work" TUNEBARROW_AUDIO_SINK="fakesink" ./tunebarrow "$work/Playlist.qbl") &
player_pid=$!
# The main window is up once a shown window is as wide as the settings say;
# then the list is given a moment to draw its rows.
main_window_shown() {
  local window
  for window in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    xdotool getwindowgeometry "$window" 2>/dev/null | grep -q "Geometry: 1024x" && return 0
  done
  return 1
}
for _ in $(seq 100); do
  main_window_shown && break
  sleep 0.1
done
sleep 1
mkdir -p "$(dirname "$out")"
import -window root "$out"
echo "take_screenshot: $out"
