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

# The desktop's language and nothing else of the caller's locale. Its data is compiled into the
# work folder, from the definitions of Debian's locales package: the machine need not have
# generated it.
for variable in LANGUAGE $(compgen -e | grep '^LC_' || true); do unset "$variable"; done
export LANG=${LANG:-en_US.UTF-8} LOCPATH=$work/locale
mkdir -p "$LOCPATH"
localedef -i "${LANG%%.*}" -f UTF-8 "$LOCPATH/$LANG"

start_xvfb
start_session_bus
start_accessibility

# A home of Orca's own: its preferences, caches and the rest stay in the work folder, and
# GSettings in memory, with no settings service started on the bus.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca" "$work/bin"
# Orca's own customisation file, which it runs at start: speech on, as flat review speaks
# nothing otherwise, but with no speech server, so that every line goes only to the log, written
# line by line for the test to read as Orca speaks; no braille or sound. The laptop layout,
# because the desktop one keeps the keypad's Enter for Orca's own "where am I" and never lets it
# through.
cat >"$work/orca/orca-customizations.py" <<'ORCA'
from orca import debug, settings
debug.debugFile.reconfigure(line_buffering=True)
settings.enableSpeech = True
settings.speechServerFactory = None
settings.speechFactoryModules = []
settings.enableBraille = False
settings.enableSound = False
settings.keyboardLayout = settings.GENERAL_KEYBOARD_LAYOUT_LAPTOP
settings.orcaModifierKeys = settings.LAPTOP_MODIFIER_KEYS
ORCA
# Orca will not start while another Orca of this user runs (a screen reader in use, or this test
# in another checkout), which it looks for with pgrep. This one has a display and buses of its
# own, so its pgrep finds none.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
chmod +x "$work/bin/pgrep"
PATH="$work/bin:$PATH" orca --user-prefs="$work/orca" --debug-file="$work/orca.log" \
  >"$work/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
logs+=("$work/orca.out")
# Orca takes a few seconds to start, longer on a busy machine: up to a minute.
orca_started() { grep -qs 'ORCA: Starting registry' "$work/orca.log"; }
orca_started_or_ended() { orca_started || ! kill -0 "$orca"; }
wait_for -t 60 "Orca starts or ends" orca_started_or_ended
orca_started || fail "Orca did not start"

start_program
find_window
xdotool windowfocus --sync "$window"
# -B: the AT-SPI test's module, which it imports, leaves no compiled copy in the source tree.
/usr/bin/python3 -B "$here/orca_window_test.py" "$work/orca.log" || fail "what Orca says"
