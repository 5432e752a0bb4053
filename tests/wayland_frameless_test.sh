#!/usr/bin/env bash
# Runs the built program on Wayland, under a real compositor (weston, headless, drawing in
# software), with Qt's own title bar turned off: the window then has no frame, and neither Qt nor
# the compositor ever reports one. It must still not be made smaller than its layout, 549 x 377,
# of which a smaller window would cut off the chart and the buttons: on Wayland a program tells
# the compositor the least size of its window (xdg_toplevel's minimum size), and the compositor
# holds a user's resize to it. What the program asks and what it is told are read from weston's
# own record of the protocol. Starts and stops every process it starts, by PID.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

printf '[shell]\nanimation=none\nstartup-animation=none\nfocus-animation=none\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=800 \
  --height=600 --socket=wayland-dicetally --idle-time=3600 --log="$work/weston.log" \
  --logger-scopes=log,proto >"$work/weston.out" 2>&1 &
pids+=($!)
logs+=("$work/weston.out")
export WAYLAND_DISPLAY=wayland-dicetally
wait_for "weston takes clients" test -S "$work/wayland-dicetally"

# Qt's own setting for a window without its title bar: the test's desktop, not the program's.
QT_QPA_PLATFORM=wayland QT_WAYLAND_DISABLE_WINDOWDECORATION=1 start_program
# The window is shown once the program has answered the compositor's first configure with the
# rectangle of its window.
shown() { grep -q 'rq xdg_surface@[0-9]*\.set_window_geometry(' "$work/weston.log"; }
wait_for -t 60 "the window shows" shown

# The last of each request, as "width height" (its last two numbers).
last_request() {
  sed -n "s/.* rq $1(\(.*\))\$/\1/p" "$work/weston.log" | tail -n 1 |
    awk -F ', *' '{ print $(NF - 1), $NF }'
}
read -r width height < <(last_request 'xdg_surface@[0-9]*\.set_window_geometry')
echo "window: ${width}x$height"
[ "$width" = 549 ] && [ "$height" = 377 ] ||
  fail "the window shows at ${width}x$height, not its layout's 549x377"
# No minimum (0 x 0) or a smaller one lets the compositor shrink the window, down to nothing.
read -r min_width min_height < <(last_request 'xdg_toplevel@[0-9]*\.set_min_size' || true)
echo "least size: ${min_width:-none}x${min_height:-none}"
[ -n "${min_width:-}" ] && [ "$min_width" -ge 549 ] && [ "$min_height" -ge 377 ] ||
  fail "the window's least size is ${min_width:-none}x${min_height:-none}, less than its layout's 549x377"
echo "ok: without a frame the window keeps its layout's size as its least"
