#!/usr/bin/env bash
# Runs a browser test in WebKitGTK (page_test.mjs or update_test.mjs): an X server of its own,
# WebKitGTK's WebDriver on a free port of this machine, and the test (the arguments after
# MiniBrowser's path), which the driver's MiniBrowser serves. Stops both by their PIDs when the
# test ends.
set -euo pipefail
minibrowser=$1
shift
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
# No session bus: MiniBrowser must not start one of its own, which would outlive the test.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
WebKitWebDriver --port="$port" >"$work/webdriver.log" 2>&1 &
pids+=($!)
logs+=("$work/webdriver.log")
wait_for "WebKitWebDriver answers" /usr/bin/python3 -c "import urllib.request
urllib.request.urlopen('http://127.0.0.1:$port/status')"
"$@" --webdriver-port "$port" --minibrowser "$minibrowser" || fail "the page in WebKitGTK"
