#!/usr/bin/env bash
# Runs the built program under openbox on a table of screens: sizes and scales of desktops and
# projectors, with or without a panel (openbox's own margins, which make the work area smaller
# than the screen) and with new windows focused or not. Once the window manager has framed the
# window, the whole frame must lie within the work area: at the layout's place and outer size
# (549 x 377 at 238, 223, times the scale) wherever that fits, otherwise moved the least and, if
# it is larger than the work area, cut to it. The chart must keep its place in the window, the
# title bar show the program's icon in its real colours, the buttons answer real clicks, and the
# window take the size a user gives it.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)

# The screen, the scale in percent, openbox's margins (top, bottom, left, right) and whether it
# focuses new windows; a window manager that does not tells the window its frame only with a move.
screens=(
  "1024x768  100  0 48 0 0  no"   # fits as designed
  "1920x1080 200  0 48 0 0  no"   # reaches below the panel where designed: moved up
  "1024x768  150  0  0 0 0  yes"  # a projector at 1.5: reaches off two edges where designed
  "1366x768  150 25  0 0 0  no"   # a wide projector with a panel at the top
  "1280x800  150 25  0 0 0  no"   # Qt rounds from the screen's corner, not the work area's
  "1024x768  200  0  0 0 0  yes"  # wider than the screen: cut to its width
)

# Whether $1 and $2 differ by at most $3.
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }

# Whether one axis of the frame, from $1 for $2 pixels, is where it belongs in the work area from
# $5 for $6: at the designed place and size, from $3 for $4, where they fit; otherwise at the
# area's edge. At 100 % it is exactly there. At other scales, a frame at its design is within 2
# pixels of it: Qt holds the window's place and size in whole logical pixels, and the frame
# rounded to them; one at an edge is within 4 of it: the fit keeps clear of the most that this
# rounding can hide.
axis_fits() {
  local start=$1 length=$2 design_start=$3 design_length=$4 area_start=$5 area_length=$6
  local end=$((start + length)) area_end=$((area_start + area_length))
  local design=2 edge=4
  [ "$percent" -ne 100 ] || design=0 edge=0
  [ "$start" -ge "$area_start" ] && [ "$end" -le "$area_end" ] || return 1
  if [ "$design_length" -gt "$area_length" ]; then
    near "$start" "$area_start" "$edge" && near "$end" "$area_end" "$edge"
  elif [ "$design_start" -lt "$area_start" ]; then
    near "$length" "$design_length" "$design" && near "$start" "$area_start" "$edge"
  elif [ $((design_start + design_length)) -gt "$area_end" ]; then
    near "$length" "$design_length" "$design" && near "$end" "$area_end" "$edge"
  else
    near "$length" "$design_length" "$design" && near "$start" "$design_start" "$design"
  fi
}

# What follows reads the row's own variables: $percent, $window, the work area's and the
# frame's rectangles, and the client's top-left corner ($X, $Y); axis_fits above reads $percent.

# A length of the layout at the row's scale.
scaled() { echo $(($1 * percent / 100)); }

# Whether the frame, read into $x, $y, $width and $height, is where it belongs in the work area.
fits() {
  read -r x y width height < <(outer_geometry "$window") || return 1
  echo "the frame is at $x, $y, $width x $height in the work area" \
    "$area_x, $area_y, $area_width x $area_height"
  axis_fits "$x" "$width" "$(scaled 238)" "$(scaled 549)" "$area_x" "$area_width" &&
    axis_fits "$y" "$height" "$(scaled 223)" "$(scaled 377)" "$area_y" "$area_height"
}

# Whether the layout's pixel ($1, $2), at the row's scale, shows the colour $3 on the screen.
color_at() {
  import -window root -crop "1x1+$((X + $(scaled "$1")))+$((Y + $(scaled "$2")))" -depth 8 \
    txt:- | grep -q "$3"
}

# Whether the window's client is $1 x $2 pixels.
client_is() {
  local w h
  read -r _ _ w h < <(client_geometry "$window")
  [ "${w}x$h" = "$1x$2" ]
}

# One row of the table, in a session of its own.
fit_on_screen() {
  local size=$1 percent=$2 top=$3 bottom=$4 left=$5 right=$6 focus_new=$7
  local area_x area_y area_width area_height x y width height X Y
  # shellcheck source=tests/desktop_session.sh
  source "$here/desktop_session.sh"
  local screen="$size at $percent %, margins $top $bottom $left $right, focusNew $focus_new"

  cat >"$work/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>$focus_new</focusNew></focus>
  <margins><top>$top</top><bottom>$bottom</bottom><left>$left</left><right>$right</right></margins>
</openbox_config>
EOF
  start_xvfb "$size"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
  start_openbox "$work/rc.xml"
  read -r area_x area_y area_width area_height _ < <(xprop -root _NET_WORKAREA |
    sed 's/.* = //; s/,//g')

  QT_SCALE_FACTOR=$(printf '%d.%02d' $((percent / 100)) $((percent % 100))) start_program
  find_window
  wait_for "the window manager frames the window" outer_geometry "$window"
  wait_for "$screen: the frame fits the work area" fits
  sleep 0.5
  fits >/dev/null || fail "$screen: the frame moved away to $x, $y, $width x $height"
  echo "ok: $screen: the frame spans ($x, $y) to ($((x + width)), $((y + height)))"
  wait_for "$screen: the title bar shows the program's icon" title_bar_shows_icon "$window"

  # The chart's bottom-right corner shows on the screen; a click at the centre of "1000回" fills
  # the chart's first row, bar 1's red at its left.
  read -r X Y _ < <(client_geometry "$window")
  read -r button_x button_y < <(button_centre 4)
  color_at "${chart_corner[@]}" "$silver" || fail "$screen: the chart's far corner is not on the screen"
  xdotool mousemove --window "$window" "$(scaled "$button_x")" "$(scaled "$button_y")" click 1
  wait_for "$screen: bar 1 shows after a click on 1000回" color_at 10 "$(bar_row 1)" "${bar_colors[0]}"

  # Never smaller than it opened, which would cut off controls; larger where the screen has room.
  local client_width client_height
  read -r _ _ client_width client_height < <(client_geometry "$window")
  xdotool windowsize "$window" 300 200
  sleep 0.5
  client_is "$client_width" "$client_height" ||
    fail "$screen: the window was made smaller than it opened, $client_width x $client_height"
  if [ $((x + width + 10)) -le $((area_x + area_width)) ] &&
    [ $((y + height + 10)) -le $((area_y + area_height)) ]; then
    xdotool windowsize "$window" $((client_width + 10)) $((client_height + 10))
    wait_for "$screen: the window takes a larger size" \
      client_is $((client_width + 10)) $((client_height + 10))
  fi
  echo "ok: $screen: the icon in the title bar, the chart on the screen, clicks answered, the" \
    "window never smaller than it opened and larger where there is room"
}

for screen in "${screens[@]}"; do
  # shellcheck disable=SC2086 # a row is its words
  (fit_on_screen $screen)
done
