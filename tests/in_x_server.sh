#!/usr/bin/env bash
# Runs the command given as the arguments in an X server (Xvfb) of its own, with no window
# manager, and ends with the command's status.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

start_xvfb
"$@"
