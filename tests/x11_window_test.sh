#!/usr/bin/env bash
# Runs the built program in a real X server (Xvfb), presses its buttons with real clicks and keys
# through xdotool, and reads the bars back from screenshots of the window.
set -euo pipefail
program=("$@")  # the program's command: an emulator such as wine may come before it
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
# No session bus: the program must not start one of its own, which would outlive the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

start_program
find_window
read -r X Y WIDTH HEIGHT < <(client_geometry "$window")
echo "window at $X,$Y, ${WIDTH}x$HEIGHT"

# silver, bar_colors and bar_row are the design as desktop_session.sh's oracle has it.
row() { bar_row "$1"; }

# The pixels the checks look at: a few columns of every bar's row.
columns=(8 48 100 138 300 507 508)
points=() format=''
for face in 1 2 3 4 5 6; do
  for x in "${columns[@]}"; do
    points+=("$x,$(row "$face")")
    format+="%[hex:p{$x,$(row "$face")}] "
  done
done
declare -A colors
screenshot() {
  local values i
  read -r -a values < <(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -depth 8 \
    -format "$format\n" info:)
  for i in "${!points[@]}"; do
    colors[${points[i]}]="#${values[i]}"
  done
}
# The colour at window pixel (x, y) of the last screenshot, as #RRGGBB.
pixel() { echo "${colors[$1,$2]}"; }

# Each check tries its condition for up to five seconds, for the repaint after a click or the
# window manager's answer to land; the conditions on the bars read a fresh screenshot each time.
check() {
  local what=$1
  shift
  wait_for -t 5 "$what" "$@"
  echo "ok: $what"
}

no_bar_shows() {
  local face x
  screenshot || return 1
  for face in 1 2 3 4 5 6; do
    for x in 8 100 300 507; do
      [ "$(pixel "$x" "$(row "$face")")" = "$silver" ] || return 1
    done
  done
}

# One full bar that ends exactly at the chart's right edge; the other five show nothing.
one_full_bar() {
  local face full=0
  screenshot || return 1
  for face in 1 2 3 4 5 6; do
    if [ "$(pixel 507 "$(row "$face")")" = "${bar_colors[face - 1]}" ]; then
      [ "$(pixel 508 "$(row "$face")")" != "${bar_colors[face - 1]}" ] || return 1
      full=$((full + 1))
    else
      [ "$(pixel 300 "$(row "$face")")" = "$silver" ] || return 1
    fi
  done
  [ "$full" -eq 1 ]
}

# After a thousand rolls every face holds roughly a sixth: every bar is longer than 40 pixels
# and shorter than 130.
six_even_bars() {
  local face
  screenshot || return 1
  for face in 1 2 3 4 5 6; do
    [ "$(pixel 48 "$(row "$face")")" = "${bar_colors[face - 1]}" ] || return 1
    [ "$(pixel 138 "$(row "$face")")" = "$silver" ] || return 1
  done
}

click() {  # the centre of button $1
  local x y
  read -r x y < <(button_centre "$1")
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

# Every bar's width in pixels: up to the last pixel of its colour in its row (its text, at the
# left end, may cover the colour there).
bar_widths() {
  local face widths=()
  for face in 1 2 3 4 5 6; do
    widths+=("$(import -window root -crop "501x1+$((X + 8))+$((Y + $(row "$face")))" -depth 8 txt:- |
      awk -v color="${bar_colors[face - 1]}" -F'[,:]' 'NR > 1 && index($0, color) { width = $1 + 1 }
        END { print width + 0 }')")
  done
  echo "${widths[@]}"
}

# The bars after exactly seven rolls since a reset: each bar shows c of 7 rolls as
# floor(500 c / 7) pixels, and the c add up to 7.
seven_rolls() {
  local width c rolls=0
  for width in $(bar_widths); do
    for c in 0 1 2 3 4 5 6 7 8; do
      [ "$c" -eq 8 ] && return 1
      [ $((500 * c / 7)) -eq "$width" ] && break
    done
    rolls=$((rolls + c))
  done
  [ "$rolls" -eq 7 ]
}

check "no bar at start" no_bar_shows
click 1
check "one roll fills one bar" one_full_bar
click 4
check "a thousand more rolls even out the bars" six_even_bars
click 5
check "reset empties the chart" no_bar_shows
xdotool windowfocus --sync "$window"
xdotool key Tab space  # from RESET, Tab wraps to "１回"
check "Tab and Space roll once" one_full_bar
# Return and Enter press the focused button as Space does: back to "RESET", then to "１回".
xdotool key shift+Tab Return
check "Shift+Tab and Return reset" no_bar_shows
xdotool key Tab KP_Enter
check "Tab and Enter roll once" one_full_bar
# A burst sent faster than the batches finish: ten times "1000回", "RESET", seven times "１回".
# They must all be handled, in order: the chart ends with exactly seven rolls.
read -r x4 y4 < <(button_centre 4)
read -r x5 y5 < <(button_centre 5)
read -r x1 y1 < <(button_centre 1)
xdotool mousemove --window "$window" "$x4" "$y4" click --repeat 10 --delay 0 1 \
  mousemove --window "$window" "$x5" "$y5" click 1 \
  mousemove --window "$window" "$x1" "$y1" click --repeat 7 --delay 0 1
check "a burst of clicks ends with exactly seven rolls after its reset" seven_rolls
kill -0 "$app"

# The program seeds itself from the time of day: three starts, a thousand rolls each, do not all
# show the same bars. (Three starts draw the same one of 1000 seeds once in a million.)
starts=()
for _ in 1 2 3; do
  start_program
  find_window
  read -r X Y WIDTH HEIGHT < <(client_geometry "$window")
  click 4
  check "a thousand rolls after a start" six_even_bars
  starts+=("$(bar_widths)")
done
printf 'bars after each start: %s\n' "${starts[@]}"
if [ "${starts[0]}" = "${starts[1]}" ] && [ "${starts[1]}" = "${starts[2]}" ]; then
  fail "three starts rolled the same sequence"
fi
echo "ok: each start rolls a sequence of its own"

# What follows is the program under a Linux window manager. A Windows program under wine takes
# its frame's size from wine's own metrics for Windows, which an X window manager's frame does
# not have, so there it ends here.
if [[ "${program[-1]}" == *.exe ]]; then
  exit 0
fi

# Under a window manager the frame is part of the layout's outer size: 549 x 377 at 238, 223.
stop_program
start_openbox
start_program
find_window
designed_outer() { [ "$(outer_geometry "$window")" = "238 223 549 377" ]; }
check "the outer size includes the frame" designed_outer
read -r outer_x outer_y outer_width outer_height < <(outer_geometry "$window")
echo "outer: $outer_x,$outer_y ${outer_width}x$outer_height"

# The window carries the program's icon at the sizes a title bar and a task switcher ask for,
# and the window manager draws it in the title bar.
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "window icons: $icons"
for size in 16 32 48 64; do
  [[ "$icons" == *"Icon ($size x $size)"* ]] || fail "no $size-pixel icon"
done
import -window root -crop "${outer_width}x$outer_height+$outer_x+$outer_y" \
  "${DICETALLY_SCREENSHOT:-$work/window.png}"
check "the title bar shows the program's icon" title_bar_shows_icon "$window"

# The frame is fitted once: after that the window keeps whatever size the user gives it, a moment
# later and after a move too, as long as it is not smaller than the layout, which would cut off
# its controls.
client_size() {
  local w h _
  read -r _ _ w h < <(client_geometry "$window")
  echo "${w}x$h"
}
holds() {  # a condition that must hold at once, with no retries
  local what=$1 condition=$2
  "$condition" || fail "$what (the window is $(client_size))"
  echo "ok: $what"
}
layout_size=$(client_size)
xdotool windowsize "$window" 300 200
sleep 1
at_layout() { [ "$(client_size)" = "$layout_size" ]; }
holds "the window is not made smaller than its layout, $layout_size" at_layout
resized() { [ "$(client_size)" = 640x420 ]; }
xdotool windowsize "$window" 640 420
check "the window takes a new size" resized
sleep 1
holds "the new size holds a moment later" resized
read -r x _ < <(client_geometry "$window")
xdotool windowmove "$window" 40 30
moved() {
  local now _
  read -r now _ < <(client_geometry "$window")
  [ "$now" != "$x" ]
}
check "the window moves" moved
sleep 1
holds "the new size holds after a move" resized
