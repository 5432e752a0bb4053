# shellcheck shell=bash
# Sourced by the desktop tests and the package test: a work folder, the program and the
# processes of a desktop session, each started here and stopped by its PID when the test ends,
# whether or not it is still running, and `fail`, which shows their logs.
#
# A desktop test takes the program's command as its arguments, an emulator and its options first
# where there is one, and sets `program=("$@")` before it starts the program.
# shellcheck source=tests/design_oracle.sh
source "$(dirname "${BASH_SOURCE[0]}")/design_oracle.sh"
work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
pids=()
# What a failure shows: the program's log, then those of the processes a test adds.
logs=("$work/program.log")

# shellcheck source=tests/test_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/test_lib.sh"
show_on_failure() {
  local log
  for log in "${logs[@]}"; do
    if [ -s "$log" ]; then
      echo "--- $(basename "$log"):"
      cat "$log"
    fi
  done
}

# Runs a command until it succeeds, ten times a second for up to ten seconds, or for as many as
# `-t SECONDS` gives; fails the test with the command's last output if it never does. It runs in
# this shell, so a function can leave what it found in variables.
wait_for() {
  local seconds=10
  if [ "$1" = -t ]; then
    seconds=$2
    shift 2
  fi
  local what=$1 tries last
  shift
  for ((tries = 10 * seconds; tries > 0; tries--)); do
    "$@" >"$work/wait_for.out" 2>&1 && return 0
    sleep 0.1
  done
  last=$(cat "$work/wait_for.out")
  fail "$what: not within $seconds s${last:+ ($last)}"
}

# Stops the given processes of this script's, whether or not they are still running. One that
# has not ended five seconds after the request is killed: Orca, for one, notices a request to
# end only when an event wakes its main loop.
stop() {
  local pid
  for pid in "$@"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null || true
      timeout 5 tail --pid="$pid" --sleep-interval=0.1 -f /dev/null || true
      kill -KILL "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
}
# The program first, then the session's processes in the reverse order of their start.
stop_all() {
  local i
  stop "${app:-}"
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    stop "${pids[i]}"
  done
  rm -rf "$work"
}
trap stop_all EXIT

# Starts the program, ${program[@]}, with its errors in its log and its PID in $app, once the one
# started before has ended. Variables given on the call reach it: `QT_SCALE_FACTOR=2 start_program`.
start_program() {
  stop_program
  # shellcheck disable=SC2154 # each desktop test sets it
  "${program[@]}" 2>"$work/program.log" &
  app=$!
}
stop_program() {
  [ -n "${app:-}" ] || return 0
  stop "$app"
  app=
  # Its window goes when the X server notices the ended connection, a moment later: until then a
  # search could find it in place of the next program's.
  [ -z "${DISPLAY:-}" ] || wait_for "the stopped program's window closes" no_window
}

# The program's window in X, `Form1`, once it is shown: its id goes into $window. A minute, for a
# program that starts under an emulator.
find_window() {
  wait_for -t 60 "the window Form1 shows" shown_window
}
shown_window() {
  window=$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)
  [ -n "$window" ]
}
no_window() { ! xdotool search --onlyvisible --name '^Form1$'; }

# An X server with one screen of $1 pixels (800x600 unless given). It keeps running as it is when
# its last client leaves, where an X server would reset and, for a moment, refuse the next.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  pids+=($!)
  wait_for "the X server comes up" test -s "$work/display"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

# The client rectangle of X window $1 on the screen, as "x y width height". From xwininfo, not
# xdotool, which counts a reparented window's offset twice.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The frame a window manager has put around X window $1, as "left right top bottom"; fails
# until it has.
frame_extents() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr ',' ' ')
  [ -n "$extents" ] && echo "$extents"
}

# The outer rectangle of X window $1, its frame included, as "x y width height"; fails until a
# window manager has framed it.
outer_geometry() {
  local extents left right top bottom x y width height
  extents=$(frame_extents "$1") || return 1
  read -r left right top bottom <<<"$extents"
  read -r x y width height < <(client_geometry "$1")
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Whether the window manager draws the program's icon in the title bar of X window $1, in its
# real colours: the icon's red, yellow, green and purple bars, scaled to the title bar, each show
# as pixels of that strong colour there, which openbox's theme draws in greys and blues only, and
# a pale or discoloured icon loses.
# ImageMagick's text lists one pixel a line, "x,y: (red,green,blue)  #RRGGBB  ...": the three
# channels, and nothing of the coordinates, go to awk.
title_bar_shows_icon() {
  local left right top bottom x y width height
  read -r left right top bottom < <(frame_extents "$1") || return 1
  read -r x y width height < <(client_geometry "$1")
  import -window root -crop "${width}x${top}+${x}+$((y - top))" -depth 8 txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)[,)].*/\1 \2 \3/p' |
    awk '$1 > 200 && $2 < 60 && $3 < 60 { red = 1 }
      $1 > 200 && $2 > 200 && $3 < 60 { yellow = 1 }
      $1 < 60 && $2 > 200 && $3 < 60 { green = 1 }
      $1 > 100 && $1 < 160 && $2 < 40 && $3 > 100 && $3 < 160 { purple = 1 }
      END { exit !(red && yellow && green && purple) }'
}

# The openbox window manager, with the configuration file $1 if one is given (its own defaults
# for what that leaves out), once it manages windows: it sets the work area among the last steps
# of its start-up, and a window mapped before that may never be managed, or shown.
start_openbox() {
  openbox ${1:+--config-file "$1"} >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wait_for "openbox manages windows" sh -c 'xprop -root _NET_WORKAREA | grep -q " = "'
}

start_session_bus() {
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
    2>"$work/bus.log" &
  pids+=($!)
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
  wait_for "the session bus answers" dbus-send --session --dest=org.freedesktop.DBus \
    --type=method_call --print-reply / org.freedesktop.DBus.ListNames
}

# The accessibility bus and the registry on it, and Qt told to serve them.
start_accessibility() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$work/atspi.log" &
  pids+=($!)
  wait_for "the accessibility bus answers" dbus-send --session --dest=org.a11y.Bus --print-reply \
    --type=method_call /org/a11y/bus org.a11y.Bus.GetAddress
  local address
  address=$(dbus-send --session --dest=org.a11y.Bus --print-reply --type=method_call \
    /org/a11y/bus org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')
  /usr/libexec/at-spi2-registryd --use-gnome-session=false 2>>"$work/atspi.log" &
  pids+=($!)
  wait_for "the AT-SPI registry answers" dbus-send --bus="$address" --dest=org.a11y.atspi.Registry \
    --print-reply --type=method_call /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:ChildCount
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
}

# Locale $1 (such as ja_JP.UTF-8) compiled into $work/locale, a program's LOCPATH, once: from the
# definitions of Debian's locales package, so the machine need not have generated it. localedef
# ends with status 1 at a mere warning: what counts is the locale it leaves.
compile_locale() {
  [ -d "$work/locale/$1" ] && return
  mkdir -p "$work/locale"
  localedef -i "${1%%.*}" -f UTF-8 "$work/locale/$1" 2>/dev/null || [ -d "$work/locale/$1" ] ||
    fail "could not compile the $1 locale"
}

# The desktop's language, LANG (en_US.UTF-8 unless set), and nothing else of the caller's
# locale, compiled for the test.
use_desktop_language() {
  local variable
  for variable in LANGUAGE $(compgen -e | grep '^LC_' || true); do unset "$variable"; done
  export LANG=${LANG:-en_US.UTF-8} LOCPATH=$work/locale
  compile_locale "$LANG"
}

# Orca, the screen reader, on the session's accessibility bus, once it has started; its debug
# log, where it speaks, is $work/orca.log. Orca speaks only into that log: it needs no sound
# device and no speech synthesiser, and it keeps its settings in the work folder, never the
# user's. It and the programs the test starts after it have a home in the work folder too.
start_orca() {
  # A home of Orca's own: its preferences, caches and the rest stay in the work folder, and
  # GSettings in memory, with no settings service started on the bus.
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export XDG_CACHE_HOME=$work/home/.cache GSETTINGS_BACKEND=memory
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$work/orca" "$work/bin"
  # Orca's own customisation file, which it runs at start: speech on, as flat review speaks
  # nothing otherwise and live regions go unspoken, but with no speech server, so that every
  # line goes only to the log, written line by line for the test to read as Orca speaks; no
  # braille or sound. The laptop layout, because the desktop one keeps the keypad's Enter for
  # Orca's own "where am I" and never lets it through.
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
  # Orca will not start while another Orca of this user runs (a screen reader in use, or this
  # test in another checkout), which it looks for with pgrep. This one has a display and buses of
  # its own, so its pgrep finds none.
  printf '#!/bin/sh\nexit 1\n' >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
  PATH="$work/bin:$PATH" orca --user-prefs="$work/orca" --debug-file="$work/orca.log" \
    >"$work/orca.out" 2>&1 &
  orca=$!
  pids+=("$orca")
  logs+=("$work/orca.out")
  # Orca takes a few seconds to start, longer on a busy machine: up to a minute.
  wait_for -t 60 "Orca starts or ends" orca_started_or_ended
  orca_started || fail "Orca did not start"
}
orca_started() { grep -qs 'ORCA: Starting registry' "$work/orca.log"; }
orca_started_or_ended() { orca_started || ! kill -0 "$orca"; }
