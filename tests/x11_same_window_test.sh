#!/usr/bin/env bash
# Shows the window of a cross-built program, started through its emulator, and that of the
# machine's own build in the same real X server (Xvfb), one after the other, and compares them
# pixel for pixel as each first shows itself: the layout, the colours, the fonts and every caption
# come out of the other CPU's build exactly as out of the machine's own.
# Arguments: the machine's own program, then the command that starts the cross-built one.
set -euo pipefail
native=$1
shift
emulated=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/test_lib.sh
source "$here/test_lib.sh"
[ -x "$native" ] ||
  fail "no program of the machine's own build to compare with (\"$native\"): configure" \
    "the cross build with -DDICETALLY_NATIVE_PROGRAM=..., as script/cross does"
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"

# The window's own pixels, without the rest of the screen, as PNG file $1.
shoot() { import -window "$window" "$1"; }
# Whether PNG files $1 and $2 hold the same pixels; compare prints how many differ, or why they
# cannot be compared.
same() { compare -metric AE "$1" "$2" null:; }

# The machine's own window, once drawn: its silver chart shows, and a shot a moment later is the
# same.
drawn() {
  shoot "$work/native.png"
  convert "$work/native.png" -crop 1x1+300+200 -depth 8 txt:- | grep "$silver" >/dev/null ||
    return 1
  sleep 0.1
  shoot "$work/again.png"
  same "$work/native.png" "$work/again.png"
}
program=("$native")
start_program
find_window
wait_for "the native window's first frame" drawn
echo "native window: $(identify -format '%wx%h' "$work/native.png")"

# The emulated program draws more slowly: its shots are compared until one matches, for up to
# half a minute; a failure tells how many pixels differ.
matches_native() {
  shoot "$work/emulated.png"
  same "$work/native.png" "$work/emulated.png" 2>"$work/difference" ||
    { echo "differing pixels: $(cat "$work/difference")"; return 1; }
}
program=("${emulated[@]}")
start_program
find_window
wait_for -t 30 "the emulated window's pixels are the native one's" matches_native
[ -z "${DICETALLY_SCREENSHOT:-}" ] || cp "$work/emulated.png" "$DICETALLY_SCREENSHOT"
echo "ok: the emulated window is the native one, pixel for pixel"
