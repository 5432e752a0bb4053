#!/usr/bin/env bash
# Runs the built program with Orca, the screen reader, in a real X server with a session bus
# and the AT-SPI registry, and checks what Orca says while the buttons are pressed from the
# keyboard and the bars are read in flat review (orca_window_test.py). Orca speaks only into its
# debug log: it needs no sound device and no speech synthesiser, and it keeps its settings in
# this test's work folder, never the user's. Orca and the program speak the desktop's language,
# which LANG gives as a desktop session does (en_US.UTF-8 unless set). Starts and stops every
# process it starts, by PID.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

use_desktop_language
start_xvfb
start_session_bus
start_accessibility
start_orca

start_program
find_window
xdotool windowfocus --sync "$window"
# -B: the AT-SPI test's module, which it imports, leaves no compiled copy in the source tree.
/usr/bin/python3 -B "$here/orca_window_test.py" "$work/orca.log" || fail "what Orca says"
