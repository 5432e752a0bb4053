#!/usr/bin/env bash
# Runs the built program at 200 % on a 1920 x 1080 screen under a window manager, where the
# window at its designed place would reach past the bottom edge: the whole window, its frame
# included, must lie on the screen, its title bar must show the program's icon, and its buttons
# must answer real clicks.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb 1920x1080
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
start_openbox

QT_SCALE_FACTOR=2 start_program
find_window
wait_for "the window manager frames the window" outer_geometry "$window"

# Within two pixels of a target: the frame's odd pixels are halved to the window's logical ones.
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
# The frame is fitted to the layout's outer size, 549 x 377 or 1098 x 754 pixels here, a moment
# after it is known.
fitted() {
  read -r left top width height < <(outer_geometry "$window") || return 1
  echo "the window is $width x $height"
  near "$width" 1098 && near "$height" 754
}
wait_for -t 5 "the window is 1098 x 754" fitted
right=$((left + width)) bottom=$((top + height))
echo "window from ($left, $top) to ($right, $bottom) on 1920 x 1080"
[ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le 1920 ] && [ "$bottom" -le 1080 ] ||
  fail "the window reaches past the screen"
near "$left" 476 || fail "the window moved sideways to $left, though it fits at 476"
echo "ok: the whole window is on the screen"

# The window manager shows the icon at this scale too, in its real colours.
wait_for -t 5 "the title bar shows the program's icon at 200 %" title_bar_shows_icon "$window"
echo "ok: the title bar shows the program's icon at 200 %"

# "1000回", at the centre of its button (client 317, 276 at 100 %), fills the chart's first row:
# bar 1's red at its left end.
read -r X Y _ < <(client_geometry "$window")
xdotool mousemove --window "$window" $((317 * 2)) $((276 * 2)) click 1
red_bar() {
  import -window root -crop "1x1+$((X + 10 * 2))+$((Y + 61 * 2))" -depth 8 txt:- |
    grep -q '#FF0000'
}
wait_for "bar 1 shows after a click on 1000回" red_bar
echo "ok: the buttons answer clicks"
