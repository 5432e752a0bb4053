#!/usr/bin/env bash
# Runs the built program on Wayland, under a real compositor (weston, headless, drawing in
# software), presses its buttons through AT-SPI (there is no xdotool on Wayland) and looks at
# weston's screenshots: the window with Qt's own title bar, the chart, the buttons, and the bars
# after a roll. DICETALLY_SCREENSHOT names a file to keep the last screenshot in. Starts and
# stops every process it starts, by PID.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_session_bus
start_accessibility
# No animations, so that a screenshot shows each window as it is drawn.
printf '[shell]\nanimation=none\nstartup-animation=none\nfocus-animation=none\n' >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=headless-backend.so --use-pixman --width=800 \
  --height=600 --debug --socket=wayland-dicetally --idle-time=3600 >"$work/weston.log" 2>&1 &
pids+=($!)
logs+=("$work/weston.log")
export WAYLAND_DISPLAY=wayland-dicetally
wait_for "weston takes clients" test -S "$work/wayland-dicetally"

cat >"$work/shoot" <<'SHOOT'
#!/usr/bin/env bash
# Saves weston's screenshot of the whole output as $1.
set -euo pipefail
cd "$(dirname "$1")"
rm -f wayland-screenshot-*.png
weston-screenshooter >/dev/null
mv wayland-screenshot-*.png "$1"
SHOOT
chmod +x "$work/shoot"

QT_QPA_PLATFORM=wayland start_program
/usr/bin/python3 -B "$here/atspi_window_test.py" --screenshot "$work/shoot" --shots "$work" ||
  fail "the window as AT-SPI and the screenshots show it"

# How many pixels of a screenshot have exactly the colour #RRGGBB, from its histogram.
for shot in start rolled; do
  convert "$work/$shot.png" -depth 8 -format %c histogram:info:- >"$work/$shot.colors"
done
pixels_of() {
  awk -v color="$2" '$3 == color { sub(":", "", $1); n = $1 } END { print n + 0 }' \
    "${1%.png}.colors"
}
chart=$(pixels_of "$work/start.png" "$silver")
echo "silver chart: $chart pixels"
# The chart is 500 x 200 pixels, less the text "Probability".
[ "$chart" -ge 95000 ] || fail "no silver chart in the window"
for color in "${bar_colors[@]}"; do
  # Each face holds roughly a sixth of a thousand rolls: a new bar of about 80 x 10 pixels in
  # its colour (which the icon in the title bar may show a few pixels of already).
  before=$(pixels_of "$work/start.png" "$color")
  after=$(pixels_of "$work/rolled.png" "$color")
  [ $((after - before)) -ge 400 ] || fail "bar $color: $before pixels before, $after after the rolls"
done
echo "ok: the chart shows six bars after a thousand rolls"
# The window's title, "Form1", is what AT-SPI found it by; Qt draws the title bar with it.
[ -z "${DICETALLY_SCREENSHOT:-}" ] || cp "$work/rolled.png" "$DICETALLY_SCREENSHOT"
