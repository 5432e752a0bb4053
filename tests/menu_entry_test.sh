#!/usr/bin/env bash
# Reads the package's menu entry and metainfo as a desktop does, then launches the entry as a menu
# does, under a real X server, and sees the window of the program that the package ships. $1
# holds the package's files (usr/bin, usr/share), found as a desktop finds them: through
# XDG_DATA_DIRS and PATH.
set -euo pipefail
root=$(cd "$1" && pwd)

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
# No session bus: GLib's launcher would otherwise start one of its own, which would outlive the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
# The package's files alone, and no user's own entries before them.
mkdir "$work/data"
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=$root/usr/share PATH=$root/usr/bin:$PATH

/usr/bin/python3 -B "$here/menu_entry.py" "$root"
find_window
app=$(xdotool getwindowpid "$window")
[ "$(readlink -f "/proc/$app/exe")" = "$root/usr/bin/dicetally" ] ||
  fail "the window is not that of the package's program, but of $(readlink -f "/proc/$app/exe")"
echo "ok: the menu entry opens the window of $root/usr/bin/dicetally"
