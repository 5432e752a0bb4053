#!/usr/bin/env bash
# uia_window_test.sh EMULATOR... PROBE PROGRAM: the program's window as UI Automation, which
# Narrator and NVDA read, gives it under wine: a window named "Form1" (control type 50032, Window)
# whose element is Qt's own (class TForm1, the window's class in the program, where the system's
# own element for a window would give the class Windows registered for it). The probe, a Windows
# program, asks for that element alone and under a time limit: moving on to the window's children
# hangs the program under wine 8, and wine has no UI Automation events to listen to.
set -euo pipefail
emulator=("${@:1:$#-2}")
probe=${*: -2:1}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
program=("${emulator[@]}" "${*: -1}")
start_program
find_window
status=0
timeout 60 "${emulator[@]}" "$probe" >"$work/element" 2>"$work/probe.log" || status=$?
logs+=("$work/probe.log")
[ "$status" -eq 0 ] || fail "the probe read no element of the window (status $status)"
expected='name Form1
control-type 50032
class TForm1'
diff <(echo "$expected") "$work/element" >&2 || fail "the window's UI Automation element is not Qt's Form1"
echo "ok: UI Automation sees the window as Qt's window Form1"
