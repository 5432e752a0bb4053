# Sourced by the desktop tests: a work folder, and the processes of a desktop session, each
# started here and stopped by its PID when the test ends, whether or not it is still running.
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
pids=()

# Stops the given processes of this script's, whether or not they are still running. One that
# has not ended five seconds after the request is killed: Orca, for one, notices a request to
# end only when an event wakes its main loop.
stop() {
  local pid
  for pid in "$@"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
}
# The program ($app) first, then the session's processes in the reverse order of their start.
stop_all() {
  local i
  stop "${app:-}"
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop "${pids[i]}"
  done
  rm -rf "$work"
}
trap stop_all EXIT

# Waits up to ten seconds for a command to succeed.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 100); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "FAILED: $what did not come up" >&2
  exit 1
}

# An X server with one screen of $1 pixels (800x600 unless given).
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for "the X server" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
}

# The client rectangle of X window $1 on the screen, as "x y width height". From xwininfo, not
# xdotool, which counts a reparented window's offset twice.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The frame a window manager has put around X window $1, as "left right top bottom"; fails
# until it has.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr ',' ' ')
  [ -n "$extents" ] && echo "$extents"
}

# The openbox window manager, once it manages windows: it sets the work area among the last steps
# of its start-up, and a window mapped before that may never be managed, or shown.
start_openbox() {
  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox" sh -c 'xprop -root _NET_WORKAREA | grep -q " = "'
}

start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
    2>"$work/bus.log" &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  wait_for "the session bus" dbus-send --session --dest=org.freedesktop.DBus \
    --type=method_call --print-reply / org.freedesktop.DBus.ListNames
}

# The accessibility bus and the registry on it, and Qt told to serve them.
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/atspi.log" &
  pids+=($!)
  wait_for "the accessibility bus" dbus-send --session --dest=org.a11y.Bus --print-reply \
    --type=method_call /org/a11y/bus org.a11y.Bus.GetAddress
  local address
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply --type=method_call \
    /org/a11y/bus org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')
  /usr/libexec/at-spi2-registryd --use-gnome-session=false 2>>"$work/atspi.log" &
  pids+=($!)
  wait_for "the AT-SPI registry" dbus-send --bus="$address" --dest=org.a11y.atspi.Registry \
    --print-reply --type=method_call /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:ChildCount
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}
