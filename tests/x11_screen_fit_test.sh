#!/usr/bin/env bash
# Runs the built program at 200 % on a 1920 x 1080 screen under a window manager, where the
# window at its designed place would reach past the bottom edge: the whole window, its frame
# included, must lie on the screen, and its buttons must answer real clicks.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb 1920x1080
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
start_openbox

QT_SCALE_FACTOR=2 "${program[@]}" 2>"$work/program.log" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name '^Form1$' | head -n 1)

fail() { echo "FAILED: $*" >&2; cat "$work/program.log" >&2; exit 1; }

# The outer rectangle in screen pixels, once the window manager has framed the window.
outer() {
  local extents left right top bottom x y width height
  extents=$(frame_extents "$window") || return 1
  read -r left right top bottom <<<"$extents"
  read -r x y width height < <(client_geometry "$window")
  echo "$((x - left)) $((y - top)) $((x + width + right)) $((y + height + bottom))"
}
wait_for "the window's frame" outer
# Within two pixels of a target: the frame's odd pixels are halved to the window's logical ones.
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
# The frame is fitted to the layout's outer size, 549 x 377 or 1098 x 754 pixels here, a moment
# after it is known.
for _ in $(seq 50); do
  read -r left top right bottom < <(outer)
  near $((right - left)) 1098 && near $((bottom - top)) 754 && break
  sleep 0.1
done
echo "window from ($left, $top) to ($right, $bottom) on 1920 x 1080"
near $((right - left)) 1098 && near $((bottom - top)) 754 ||
  fail "the window is $((right - left)) x $((bottom - top)), not 1098 x 754"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1920 ] && [ "$bottom" -le 1080 ] ||
  fail "the window reaches past the screen"
near "$left" 476 || fail "the window moved sideways to $left, though it fits at 476"
echo "ok: the whole window is on the screen"

# "1000回", at the centre of its button (client 317, 276 at 100 %), fills the chart's first row:
# bar 1's red at its left end.
read -r X Y _ < <(client_geometry "$window")
xdotool mousemove --window "$window" $((317 * 2)) $((276 * 2)) click 1
red_bar() {
  import -window root -crop "1x1+$((X + 10 * 2))+$((Y + 61 * 2))" -depth 8 txt:- |
    grep -q '#FF0000'
}
wait_for "bar 1 after a click on 1000回" red_bar
echo "ok: the buttons answer clicks"
