#!/usr/bin/env bash
# Runs the built program in a real X server with a session bus and the AT-SPI registry, as a
# desktop with a screen reader has them, and checks it through AT-SPI alone
# (atspi_window_test.py). Starts and stops every process it starts, by PID.
set -euo pipefail
program=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
start_session_bus
start_accessibility
start_program
/usr/bin/python3 -B "$here/atspi_window_test.py" --hover || fail "the window as AT-SPI shows it"
