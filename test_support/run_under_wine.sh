#!/usr/bin/env bash
# run_under_wine.sh PREFIX DLL_PATH PROGRAM [ARGUMENT...]: runs a Windows program under wine64 in
# the wine prefix PREFIX, made on first use, finding the DLLs it imports in the folders of
# DLL_PATH, separated by colons (Qt's and MinGW-w64's run time's: the Windows toolchain's
# DICETALLY_WINDOWS_DLL_PATH). The build's tests run through it, as CMake's emulator; with
# DLL_PATH empty, a program finds only what Windows has and what lies beside it, as an installed
# one.
#
# The prefix is a Windows desktop with the system colours of Windows 10 where the window uses
# them: the right-hand end of an active title bar's gradient is 185 209 234, whose red and blue
# differ. Qt's variables (QT_*) reach the program, which wine passes only when they are named
# WINEQT_*; Qt Test's messages go to the standard error, not to the debugger; and Qt's offscreen
# platform, which finds fonts only in one folder, finds the Japanese font there.
set -euo pipefail
prefix=$1 dll_path=$2
shift 2

wine=/usr/lib/wine/wine64
# Without its preloader, which Debian packs apart (wine64-preloader), wine64 lies at 0x7d000000
# and the kernel starts its heap anywhere in the 1 GB above it, where Windows has fixed
# addresses: now and then (a process in a few thousand; script/windows starts hundreds)
# the heap covers the page of Windows' shared user data, and the program ends before it starts,
# with status 1 and no word but an error of wine's, or with its heap overwritten crashes later.
# The preloader reserves those addresses before anything else is placed.
if [ ! -x "${wine}-preloader" ]; then
  echo "run_under_wine.sh: ${wine}-preloader is missing (install wine64-preloader): without it" \
    "a program fails at random under wine" >&2
  exit 1
fi
# Of wine's own messages, only its errors and the DLLs that each process loads, which tell how far
# a program got: they are kept from the program's output, and the last of them told when it
# fails. They share the program's standard error with the processes of wine's own that it starts
# (wineboot, services and the rest, when no program ran before it), whose lines are among them.
# Lines that wine writes without its class and channel ("wine: Unhandled page fault ...") stay
# in the program's output.
export WINEARCH=win64 WINEDEBUG=-all,err+all,+loaddll
# No .NET and no HTML engine, which wine would offer to download, and no menu entries made on the
# Linux desktop for the Windows programs' shortcuts. No debugger for a program that crashes
# either: wine's, which a prefix starts for it by default (AeDebug), ends the program with
# status 0 once it has told its stack, so that a crash would pass for success; without it the
# program ends as Windows ends it, by its exception's code (0xc0000005 for an access violation,
# which the shell sees as 5).
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"

# A Unix path as wine's drive Z:, which is the root of the Unix file system, names it.
windows_path() {
  local path
  path=$(realpath -m "$1")
  echo "Z:${path//\//\\}"
}

# A wine prefix's desktop draws on the X server of the program that first needed it, or on none:
# programs on an X server (on Qt's windows platform) share a prefix of their own, one X server at
# a time, and every other program runs with no display at all.
if [ -n "${DISPLAY:-}" ] && [[ "${QT_QPA_PLATFORM:-windows}" == windows* ]]; then
  prefix=$prefix-desktop
else
  unset DISPLAY
fi
export WINEPREFIX=$prefix

mkdir -p "$(dirname "$prefix")"
(
  flock 9
  if [ ! -f "$prefix/.dicetally-ready" ]; then
    rm -rf "$prefix"
    "$wine" wineboot --init >/dev/null 2>&1
    "$wine" reg add 'HKCU\Control Panel\Colors' /v GradientActiveTitle /t REG_SZ \
      /d '185 209 234' /f >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
    touch "$prefix/.dicetally-ready"
  fi
) 9>"$prefix.lock"
# The build's tests without a display run many at a time in one prefix, whose wine server would
# otherwise end 3 s after its last program and take a program that starts just then down with it
# ("wine client error: recvmsg: Connection reset by peer"): one server, started here, stays for
# 30 s after the last instead. (Where one is running already, this one ends at once.) Not for a
# prefix with a desktop, which must end with its X server, nor for a package's tests, which wait
# for the server to end.
if [ -z "${DISPLAY:-}" ] && [ -n "$dll_path" ]; then
  /usr/lib/wine/wineserver -p30 2>/dev/null || true
fi

unset WINEPATH
if [ -n "$dll_path" ]; then
  IFS=: read -r -a folders <<<"$dll_path"
  WINEPATH=$(for folder in "${folders[@]}"; do windows_path "$folder"; done | paste -sd ';')
  export WINEPATH
fi

for name in $(compgen -e); do
  if [[ "$name" == QT_* ]]; then
    export "WINE$name=${!name}"
  fi
done
export WINEQT_FORCE_STDERR_LOGGING=1
WINEQT_QPA_FONTDIR=$(windows_path /usr/share/fonts/opentype/ipafont-gothic)
export WINEQT_QPA_FONTDIR

# The wine session's own processes (wineserver, services, the desktop) outlive the program and
# keep what it was given open: its output goes through files, which nobody waits on to close.
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
"$wine" "$@" >"$output/stdout" 2>"$output/stderr" &
program=$!
trap 'kill "$program" 2>/dev/null' TERM INT
status=0
wait "$program" || status=$?
# A signal ends the wait early: then wait again for the program itself to end.
while kill -0 "$program" 2>/dev/null; do
  wait "$program" || status=$?
done
# wine's lines begin with the message's class and channel, after the thread's number once the
# thread has one: "0024:err:module:import_dll ...", "err:virtual:virtual_alloc_first_teb ...".
wine_message='^([0-9a-f]{4}:)?(err|trace):[a-z0-9_]+:'
cat "$output/stdout"
grep -a -v -E "$wine_message" "$output/stderr" >&2 || true
if [ "$status" -ne 0 ]; then
  echo "run_under_wine.sh: $1 ended with status $status (wine servers running:" \
    "$(pgrep -c -x wineserver64 || true)); wine's last messages:" >&2
  grep -a -E "$wine_message" "$output/stderr" | tail -n 40 >&2 || true
fi
exit "$status"
