#!/usr/bin/env bash
# Starts the built program where there is no desktop session to show its window on, as from a
# remote shell or a text console: it says so in one line and ends with status 1, rather than
# abort with Qt's advice to reinstall. Where a display is named but cannot be reached (no X
# server behind the name, an X server that refuses the program, no Wayland compositor at the
# socket named) there is a session, gone wrong: the program then gives Qt's own account of what
# failed, and ends with status 1 too.
set -euo pipefail
program=("$@")  # the program's command: an emulator may come before it
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

# Runs the program with no display but the variables given, as NAME=VALUE; leaves its status in
# $status and what it said in $output. A program that wrongly finds a display to show its window
# on is stopped after a minute.
run_program() {
  status=0
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
    timeout 60 "${program[@]}" 2>&1) || status=$?
  echo "with ${*:-no display}: status $status, said: $output"
  [ "$status" = 1 ] || fail "with ${*:-no display}, the program ended with status $status, not 1"
}

run_program
[ "$(wc -l <<<"$output")" = 1 ] && [[ "$output" == *"needs a desktop session"* ]] ||
  fail "the program did not say in one line that it needs a desktop session"
echo "ok: without a display the program says it needs a desktop session, and ends with status 1"

# With a display named, what Qt said of it, and not that there is none.
qt_account() {
  local what=$1 account=$2
  [[ "$output" == *"$account"* && "$output" == *"no Qt platform plugin could be initialized"* ]] ||
    fail "$what: the program did not give Qt's account ($account)"
  [[ "$output" != *"needs a desktop session"* ]] ||
    fail "$what: the program said there is no display"
  echo "ok: $what: Qt's account, and status 1"
}

# A display number no X server has, and none takes while the test runs: the test holds the
# number's lock file, which an X server reads before it takes a number, and finds the test's
# shell, which is running, in it.
for ((number = 100; ; number++)); do
  [ ! -e "/tmp/.X11-unix/X$number" ] || continue
  if (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$number-lock") 2>/dev/null; then
    break
  fi
done
trap 'rm -f "/tmp/.X$number-lock"; stop_all' EXIT
run_program DISPLAY=":$number"
qt_account "an X display with no server" "could not connect to display :$number"

# An X server that lets in only the holders of its cookie, which the program has not.
: >"$work/server-cookie"
xauth -q -f "$work/server-cookie" add :0 MIT-MAGIC-COOKIE-1 \
  "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')"
Xvfb -displayfd 3 -auth "$work/server-cookie" -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
pids+=($!)
logs+=("$work/xvfb.log")
wait_for "the X server comes up" test -s "$work/display"
refusing=":$(cat "$work/display")"
: >"$work/no-cookie"
run_program DISPLAY="$refusing" XAUTHORITY="$work/no-cookie"
qt_account "an X server that refuses the program" "could not connect to display $refusing"

# A Wayland socket name with no compositor behind it, in the session's runtime folder.
run_program WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$work"
qt_account "a Wayland display with no compositor" "Failed to create wl_display"
