#!/usr/bin/env bash
# Checks the Windows build (script/windows, in build-windows/) and its two packages as a Windows
# user gets them: the .exe is a GUI program with the program's icon and version; the portable ZIP
# holds every DLL that its files import, beyond Windows' own, and starts from wherever it is
# unpacked; the installer installs silently, with a Start-menu entry, the installed program
# starts, and its uninstaller leaves nothing behind. Under wine64, in a wine prefix of its own
# and an X server (Xvfb).
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

version=$(sed -n 's/^project(dicetally VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
zip=$build/dicetally-$version-win64.zip
installer=$build/dicetally-$version-win64.exe
for package in "$zip" "$installer"; do
  [ -f "$package" ] || fail "no $(basename "$package")"
  echo "package: $(basename "$package"), $(stat -c %s "$package") bytes"
done

# The subsystem in the PE header: Windows GUI (2) starts no console window with the program, as
# the console subsystem (3) would.
subsystem() {
  x86_64-w64-mingw32-objdump -p "$1" | awk '$1 == "Subsystem" { print $2 + 0 }'
}
[ "$(subsystem "$build/dicetally.exe")" = 2 ] ||
  fail "dicetally.exe's subsystem is $(subsystem "$build/dicetally.exe"), not the Windows GUI (2)"
echo "ok: dicetally.exe is a Windows GUI program"

# The icon that Explorer and the task bar show: each image in the .exe's icon resource is,
# pixel for pixel, the PNG of its size that the Linux package installs.
wrestool -x --type=14 "$build/dicetally.exe" >"$work/icon.ico"
sizes=$(identify -format '%w ' "$work/icon.ico")
[ "$sizes" = "16 32 48 64 128 " ] || fail "the .exe's icon has the sizes $sizes"
index=0
for size in $sizes; do
  difference=$(compare -metric AE "$work/icon.ico[$index]" \
    "$source_dir/packaging/icons/dicetally-$size.png" null: 2>&1) || true
  [ "$difference" = 0 ] || fail "the .exe's $size-pixel icon differs in $difference pixels"
  index=$((index + 1))
done
echo "ok: the .exe carries the program's icon at $sizes pixels"

# The version that the file's properties show, as UTF-16 strings in its version resource.
wrestool -x --raw --type=16 "$build/dicetally.exe" | strings -el -n 2 >"$work/version"
for entry in "FileVersion $version" "ProductVersion $version" "ProductName Dice Tally" \
  "OriginalFilename dicetally.exe"; do
  awk -v key="${entry%% *}" -v value="${entry#* }" \
    'previous == key && $0 == value { found = 1 } { previous = $0 } END { exit !found }' \
    "$work/version" || fail "the version resource lacks $entry"
done
echo "ok: the .exe's version resource names Dice Tally $version"

# Programs that draw on an X server run in the prefix's "-desktop" twin; with no DLL folder of
# Qt's, the program finds only what lies beside it and what Windows has.
start_xvfb
wine=("$source_dir/test_support/run_under_wine.sh" "$work/wine" '')
export WINEPREFIX=$work/wine-desktop
prefix=$WINEPREFIX
drive_c=$prefix/drive_c
"${wine[@]}" cmd /c exit

# Every DLL that a PE file of the package imports lies beside it in the package, or is one of
# Windows' own: in wine's system folder, or an API set (api-ms-win-...), which Windows' loader
# maps to its own DLLs.
unzip -q "$zip" -d "$work/zip"
folder=$work/zip/dicetally-$version-win64
[ -f "$folder/dicetally.exe" ] || fail "the ZIP has no dicetally-$version-win64/dicetally.exe"
system32=$drive_c/windows/system32
while IFS= read -r -d '' file; do
  while read -r dll; do
    if [[ "${dll,,}" != api-ms-win-* ]] && [ -z "$(find "$folder" "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      fail "${file#"$folder"/} imports $dll, which is neither in the ZIP nor Windows' own"
    fi
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\tDLL Name: //p')
done < <(find "$folder" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
echo "ok: the ZIP holds every DLL its files import beyond Windows' own:" \
  "$(cd "$folder" && find . -iname '*.dll' | sort | tr '\n' ' ')"

# Each DLL of the package is named in its THIRD-PARTY.txt, with the licences that it points to
# beside it.
notices=$folder/THIRD-PARTY.txt
[ -f "$notices" ] || fail "the ZIP has no THIRD-PARTY.txt"
while IFS= read -r -d '' dll; do
  name=${dll#"$folder"/}
  grep -qF "${name//\//\\}" "$notices" || fail "THIRD-PARTY.txt does not name $name"
done < <(find "$folder" -iname '*.dll' -print0)
mapfile -t licences < <(grep -o 'licenses\\[A-Za-z0-9.-]*[A-Za-z0-9]' "$notices" | sort -u)
[ ${#licences[@]} -gt 0 ] || fail "THIRD-PARTY.txt names no licence"
for licence in "${licences[@]}"; do
  [ -s "$folder/${licence//\\//}" ] || fail "THIRD-PARTY.txt names $licence, which the ZIP lacks"
done
echo "ok: THIRD-PARTY.txt names every DLL, and the ZIP holds ${licences[*]}"

# The manual in English and in Japanese, pages a browser opens, in folder $1: each marked with its
# language and reading, as its text, the summary of the manual page it is made from.
manual_pages=("manual.html en dicetally.1" "manual-ja.html ja dicetally.ja.1")
holds_manual() {
  local folder=$1 entry page language source summary
  for entry in "${manual_pages[@]}"; do
    read -r page language source <<<"$entry"
    [ -f "$folder/$page" ] || fail "${folder#"$work"/} lacks the manual's $page"
    summary=$(sed -n '/^\.SH /{n;s/\\-/-/;p;q;}' "$source_dir/packaging/manual/$source")
    python3 -c '
import html, re, sys
page, language, summary = sys.argv[1:]
text = open(page, encoding="utf-8").read()
if f"<html lang=\"{language}\">" not in text:
    sys.exit(f"{page} is not marked as {language}")
words = " ".join(html.unescape(re.sub("<[^>]*>", " ", text)).split())
if summary not in words:
    sys.exit(f"{page} does not read {summary!r}")
' "$folder/$page" "$language" "$summary" || fail "the manual in ${folder#"$work"/}"
  done
}
holds_manual "$folder"
echo "ok: the ZIP holds the manual in English and Japanese, pages a browser opens"

# The program's window, once it shows; then the program is ended, and the wine session with it.
shows_window() {
  local what=$1
  shift
  program=("${wine[@]}" "$@")
  start_program
  wait_for -t 60 "$what shows its window" shown_window
  stop_program
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w
  echo "ok: $what shows its window"
}
shows_window "the program unpacked from the ZIP" "$folder/dicetally.exe"

# What the prefix holds besides wine's own churn: its files, and its registry's keys and values
# without their time stamps and the date wine gives its display driver at every start.
snapshot() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o \
    -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
  sed -e '/^#time=/d' -e '/^"DriverDateData"=/d' -e 's/^\(\[.*\]\) [0-9]*$/\1/' \
    "$prefix"/system.reg "$prefix"/user.reg
}
snapshot >"$work/before"

"${wine[@]}" "$installer" /S
/usr/lib/wine/wineserver -w
installed="$drive_c/Program Files/Dice Tally"
[ -f "$installed/dicetally.exe" ] || fail "the installer put no dicetally.exe in $installed"
echo "ok: the installer installs silently into C:\\Program Files\\Dice Tally"
shortcut=$(find "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" \
  "$drive_c"/users/*/AppData/Roaming/Microsoft/Windows/'Start Menu'/Programs \
  -name 'Dice Tally.lnk' -print -quit 2>/dev/null)
[ -n "$shortcut" ] || fail "the installer made no Start-menu entry"
echo "ok: the Start menu has ${shortcut#"$drive_c"/}"
# Beside the program's entry, one for each language's manual, whose target is the installed page.
holds_manual "$installed"
for link in "Dice Tally manual.lnk=manual.html" "Dice Tally 説明書.lnk=manual-ja.html"; do
  entry="$(dirname "$shortcut")/${link%%=*}"
  [ -f "$entry" ] || fail "the Start menu has no ${link%%=*}"
  strings -a "$entry" | grep -qxF "C:\\Program Files\\Dice Tally\\${link#*=}" ||
    fail "${link%%=*} does not open C:\\Program Files\\Dice Tally\\${link#*=}"
done
echo "ok: the Start menu opens the installed manual in English and Japanese"
shows_window "the installed program" "C:\\Program Files\\Dice Tally\\dicetally.exe"

# The uninstaller works on from a copy of itself in the temporary folder, which Windows deletes
# at its next start: as wine's restart does.
"${wine[@]}" "$installed/Uninstall.exe" /S
/usr/lib/wine/wineserver -w
"${wine[@]}" wineboot --restart
/usr/lib/wine/wineserver -w
snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
  cat "$work/left" >&2
  fail "the uninstaller left these behind"
fi
echo "ok: the uninstaller leaves nothing behind"
