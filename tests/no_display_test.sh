#!/usr/bin/env bash
# Starts the built program where there is no desktop session to show its window on, as from a
# remote shell or a text console: it says so in one line and ends with status 1, rather than
# abort with Qt's advice to reinstall.
set -euo pipefail
program=("$@")  # the program's command: an emulator may come before it

status=0
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${program[@]}" 2>&1) || status=$?
echo "status $status, said: $output"
[ "$status" = 1 ] || { echo "FAILED: the program ended with status $status, not 1" >&2; exit 1; }
[ "$(wc -l <<<"$output")" = 1 ] && [[ "$output" == *"needs a desktop session"* ]] || {
  echo "FAILED: the program did not say in one line that it needs a desktop session" >&2
  exit 1
}
echo "ok: without a display the program says it needs a desktop session, and ends with status 1"
