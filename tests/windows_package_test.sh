#!/usr/bin/env bash
# Checks the Windows build (script/windows, in build-windows/) and its two packages as a Windows
# user gets them: the .exe is a GUI program with the program's icon and version; each package
# holds every DLL that its files import, beyond Windows' own, the plugins that Qt loads by name,
# the program's licence, and only stripped files; the program starts from wherever the ZIP is
# unpacked, in Windows' own style. The installer installs silently, lists the program with its
# icon, and its Start-menu entry starts it; in each of Windows' languages it names the entries of
# the program and of its manual in that language, and a setup in one language over the program
# installed in another leaves none of the other's behind. With the program open, the uninstaller
# refuses, in the installer's language (English, then Japanese), and changes nothing; a setup
# over the installed version that is cancelled changes nothing either; one that is not upgrades
# it in place and offers to run it at the end; and the uninstaller reports success only once
# every installed file is gone, leaving nothing behind. Installed into a folder of the user's choosing,
# a silent setup of the newer version upgrades it there. Under wine64, in a wine prefix of its
# own and an X server (Xvfb); the installer's dialogs are read and pressed through
# tests/dialog_probe.cpp, built in the build folder.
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
probe=$build/tests/dialog_probe.exe
[ -f "$probe" ] || fail "no $probe: the build's tests make it"

# A later version of the same package to upgrade to, packed meanwhile.
newer_version=$version.1
newer=$work/newer/dicetally-$newer_version-win64.exe
cpack --config "$build/CPackConfig.cmake" -G NSIS -B "$work/newer" \
  -D CPACK_PACKAGE_VERSION="$newer_version" -D CPACK_PACKAGE_FILE_NAME="dicetally-$newer_version-win64" \
  >"$work/cpack.log" 2>&1 &
packing=$!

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
# Windows' own language English, in a locale whose characters are UTF-8's, whatever the caller's:
# without one, wine can give a file no name that is not ASCII, such as the Japanese manual's
# Start-menu entry.
export LANG=C.UTF-8
unset LC_ALL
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

# The manual in every language, each folder of packaging/manual/, pages a browser opens, in folder
# $1: manual.html in English and manual-<tag>.html in each other language, and no other, each
# marked with its language as HTML writes it, the language a screen reader picks its voice by,
# and reading, as its text, the summary of the Windows page the build assembled for that language.
# A new language's folder needs its mark here.
declare -A html_language=(
  [en]=en [ja]=ja [pt]=pt-BR [zh_Hans]=zh-CN [fil]=fil [es]=es [vi]=vi
)
manual_languages=()
for language in "$source_dir"/packaging/manual/*/; do
  language=$(basename "$language")
  [ -n "${html_language[$language]:-}" ] || fail "no HTML language is expected of the $language manual"
  manual_languages+=("$language")
done
holds_manual() {
  local folder=$1 language page summary expected found
  expected=
  for language in "${manual_languages[@]}"; do
    if [ "$language" = en ]; then page=manual.html; else page=manual-$language.html; fi
    expected+="$page "
    [ -f "$folder/$page" ] || fail "${folder#"$work"/} lacks the $language manual's $page"
    summary=$(sed -n '/^\.SH /{n;s/\\-/-/;p;q;}' "$build/packaging/manual/$language/windows.man")
    [ -n "$summary" ] || fail "the build assembled no Windows page for $language"
    python3 -c '
import html, re, sys
page, language, summary = sys.argv[1:]
text = open(page, encoding="utf-8").read()
if f"<html lang=\"{language}\">" not in text:
    sys.exit(f"{page} is not marked as {language}")
words = " ".join(html.unescape(re.sub("<[^>]*>", " ", text)).split())
if summary not in words:
    sys.exit(f"{page} does not read {summary!r}")
' "$folder/$page" "${html_language[$language]}" "$summary" || fail "the manual in ${folder#"$work"/}"
  done
  found=$(cd "$folder" && find . -maxdepth 1 -name 'manual*.html' -printf '%f\n' | sort | tr '\n' ' ')
  expected=$(tr ' ' '\n' <<<"$expected" | grep . | sort | tr '\n' ' ')
  [ "$found" = "$expected" ] || fail "${folder#"$work"/} holds the manual's pages $found, not $expected"
}
holds_manual "$folder"
echo "ok: the ZIP holds the manual in ${manual_languages[*]}, pages a browser opens"

# What every package must hold beside what its files import: the plugins that Qt loads by name
# (the windows platform, and the Vista style it picks there, without which the program falls
# back to Windows 95's look), the program's own licence, and PE files that are stripped: stripping
# one again leaves it no smaller, and no debugging information is left in it. (The installer's
# uninstaller is NSIS's, its script appended to it, which stripping would cut off.)
holds_the_rest() {
  local folder=$1 what=$2 plugin file size stripped
  for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
    [ -f "$folder/$plugin" ] || fail "$what lacks the plugin $plugin"
  done
  cmp -s "$folder/LICENSE.txt" "$source_dir/LICENSE" || fail "$what lacks the program's LICENSE.txt"
  while IFS= read -r -d '' file; do
    ! x86_64-w64-mingw32-objdump -h "$file" | grep -qE ' \.z?debug' ||
      fail "${file#"$folder"/} in $what carries debugging information"
    x86_64-w64-mingw32-strip --strip-unneeded -o "$work/stripped" "$file"
    size=$(stat -c %s "$file") stripped=$(stat -c %s "$work/stripped")
    [ "$stripped" -ge "$size" ] ||
      fail "${file#"$folder"/} in $what is not stripped: stripped, it has $stripped bytes, not $size"
  done < <(find "$folder" -iname '*.exe' ! -name Uninstall.exe -print0 -o -iname '*.dll' -print0)
  echo "ok: $what holds Qt's plugins, LICENSE.txt, and stripped files alone"
}
holds_the_rest "$folder" "the ZIP"

# Starts the program, $opened, with the command given, and waits for its window.
opens() {
  opened=$1
  shift
  program=("$@")
  QT_DEBUG_PLUGINS=1 start_program
  wait_for -t 60 "$opened shows its window" shown_window
  echo "ok: $opened shows its window"
}
# Ends the program, and the wine session with it; then checks from its log, which it leaves at
# its end, that it drew in Windows' own style: Qt tells of each plugin it loads, and the style's
# must have come from beside the program.
closes() {
  stop_program
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w
  grep -q '/styles/qwindowsvistastyle.dll" loaded library' "$work/program.log" ||
    fail "$opened did not load the Vista style"
  echo "ok: $opened drew in the Vista style"
}
opens "the program unpacked from the ZIP" "${wine[@]}" "$folder/dicetally.exe"
closes

# What the prefix holds besides wine's own churn: its files, and its registry's keys and values
# (a value a line) without their time stamps, the date wine gives its display driver at every
# start, and the registry's links, which wine makes as it finds its devices again after a start.
snapshot() {
  (cd "$drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o \
    -path './users/*/AppData/Local/Temp' -prune -o -print | sort)
  sed -e ':a' -e '/\\$/{N;s/\\\n  //;ba' -e '}' "$prefix"/system.reg "$prefix"/user.reg |
    sed -e '/^#time=/d' -e '/^"DriverDateData"=/d' -e '/^"SymbolicLinkValue"=hex(6):/d' \
      -e 's/^\(\[.*\]\) [0-9]*$/\1/'
}
# Fails unless the prefix is as snapshot $1 found it.
unchanged() {
  snapshot >"$work/now"
  if ! diff "$work/$1" "$work/now" >"$work/changed"; then
    cat "$work/changed" >&2
    fail "$2 changed these"
  fi
}
snapshot >"$work/before"

# What Windows' list of installed programs shows of it.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dice Tally'
listed() {
  "${wine[@]}" reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n "s/^ *$1 *REG_SZ *//p"
}

"${wine[@]}" "$installer" /S
/usr/lib/wine/wineserver -w
installed="$drive_c/Program Files/Dice Tally"
[ -f "$installed/dicetally.exe" ] || fail "the installer put no dicetally.exe in $installed"
echo "ok: the installer installs silently into C:\\Program Files\\Dice Tally"
holds_the_rest "$installed" "the installed program"
# A Windows path on drive C:, as a path here.
on_drive_c() {
  local path=${1#[Cc]:\\}
  echo "$drive_c/${path//\\//}"
}
icon=$(listed DisplayIcon)
[ -n "$icon" ] && [ "$(on_drive_c "$icon")" -ef "$installed/dicetally.exe" ] ||
  fail "the installed programs' list shows the icon of '$icon', not of the installed dicetally.exe"
echo "ok: the installed programs' list shows the program's icon ($icon)"

# The Start-menu entries that the installer makes in each of Windows' display languages (LANG,
# from which wine takes it): the program's and its manual's, with the manual's page that this
# one opens. NSIS has no Filipino, so a Filipino Windows gets the English installer; nor has the
# program Traditional Chinese, so Taiwan's gets English too, as in the program's window.
start_menus=(
  "C.UTF-8|Dice Tally|Dice Tally manual|manual.html"
  "fil_PH.UTF-8|Dice Tally|Dice Tally manual|manual.html"
  "zh_TW.UTF-8|Dice Tally|Dice Tally manual|manual.html"
  "ja_JP.UTF-8|サイコロ集計|サイコロ集計 説明書|manual-ja.html"
  "pt_BR.UTF-8|Contagem do Dado|Contagem do Dado (manual)|manual-pt.html"
  "pt_PT.UTF-8|Contagem do Dado|Contagem do Dado (manual)|manual-pt.html"
  "zh_CN.UTF-8|骰子计数|骰子计数 说明书|manual-zh_Hans.html"
  "zh_SG.UTF-8|骰子计数|骰子计数 说明书|manual-zh_Hans.html"
  "es_MX.UTF-8|Conteo del Dado|Conteo del Dado (manual)|manual-es.html"
  "vi_VN.UTF-8|Đếm Xúc Xắc|Đếm Xúc Xắc (hướng dẫn)|manual-vi.html"
)
# The target of shortcut $1, into $target, and the folder it starts in, into $directory.
link_target() {
  python3 "$here/shell_link.py" "$1" >"$work/link" 2>"$work/link.log" ||
    fail "${1#"$drive_c"/}: $(cat "$work/link.log")"
  target=$(sed -n 's/^target //p' "$work/link")
  directory=$(sed -n 's/^directory //p' "$work/link")
}
# start_menu_holds NAME MANUAL PAGE: the program's Start-menu folder holds the entries NAME and
# MANUAL beside the uninstaller's, and nothing else: NAME starts the installed program, and MANUAL
# opens the installed page PAGE (which the build may not make yet). $target and $directory are
# then NAME's.
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dice Tally"
start_menu_holds() {
  local name=$1 manual=$2 page=$3 entries
  entries=$(cd "$start_menu" 2>/dev/null && find . -mindepth 1 -printf '%P\n' | sort)
  [ "$entries" = "$(printf '%s\n' "$name.lnk" "$manual.lnk" Uninstall.lnk | sort)" ] ||
    fail "the Start menu's folder ${start_menu#"$drive_c"/} holds:" \
      "$(echo "$entries" | paste -sd '|'), not $name.lnk, $manual.lnk and Uninstall.lnk"
  link_target "$start_menu/$manual.lnk"
  [ "$(on_drive_c "$target")" = "$installed/$page" ] ||
    fail "the Start menu's $manual opens $target, not the installed $page"
  link_target "$start_menu/$name.lnk"
  [ "$(on_drive_c "$target")" -ef "$installed/dicetally.exe" ] ||
    fail "the Start menu's $name starts $target, which is not the installed program"
}
IFS='|' read -r _ program_entry manual_entry manual_page <<<"${start_menus[0]}"
start_menu_holds "$program_entry" "$manual_entry" "$manual_page"
echo "ok: the Start menu's $program_entry starts $target, and $manual_entry opens $manual_page"
holds_manual "$installed"
snapshot >"$work/installed"
from_the_start_menu() {
  opens "the program started from the Start menu" env -C "$(on_drive_c "$directory")" \
    "${wine[@]}" "$target"
}
from_the_start_menu

# The uninstaller as Windows runs it works on from a copy of itself in the temporary folder,
# which Windows deletes at its next start: as wine's restart does.
restart_windows() {
  "${wine[@]}" wineboot --restart
  /usr/lib/wine/wineserver -w
}
# The uninstaller, run in place, can be waited for and reports its status; run as Windows runs
# it, it hands over to a copy of itself in the temporary folder at once. (wine quotes every
# argument with a space in it, and the uninstaller takes its folder after "_?=" unquoted: so it
# is run from a command file.)
windows_path() { echo "Z:${1//\//\\}"; }
printf '"C:\\Program Files\\Dice Tally\\Uninstall.exe" /S _?=C:\\Program Files\\Dice Tally\r\n%s\r\n' \
  '@exit /b %ERRORLEVEL%' >"$work/uninstall.cmd"
uninstall_in_place() {
  "${wine[@]}" cmd /c "$(windows_path "$work/uninstall.cmd")" >"$work/uninstall.log" 2>&1
}
if uninstall_in_place; then
  fail "the uninstaller, silent, reports success with the program open"
fi
unchanged installed "the silent uninstaller, with the program open,"
echo "ok: with the program open, the silent uninstaller fails and changes nothing"
wait "$packing" || { cat "$work/cpack.log" >&2; fail "cpack made no package of version $newer_version"; }
# The setup is meant to fail here: not a word of wine's about it.
if "${wine[@]}" "$newer" /S 2>/dev/null; then
  fail "the setup of $newer_version, silent, reports success with the program open"
fi
unchanged installed "the silent setup of $newer_version, with the program open,"
echo "ok: with the program open, the silent setup of $newer_version fails and changes nothing"
closes

# The desktop's windows and the controls in each, as tests/dialog_probe.cpp lists them:
# "window HWND TITLE", then "control ID CLASS TEXT" for each control. (A setup's pages add a
# space to its title, and some texts end in one.)
# shows TITLE ID [TEXT]: whether a window titled TITLE shows the control ID (with the text TEXT,
# if given); the window's HWND is then in $window.
shows() {
  "${wine[@]}" "$probe" >"$work/dialogs" || return 1
  window=$(awk -v title="$1" -v id="$2" -v text="${3-}" '
    { t = $0; sub(/ +$/, "", t) }
    $1 == "window" { sub(/^window [0-9]+ ?/, "", t); current = t == title ? $2 : ""; next }
    current != "" && $2 == id {
      sub(/^control [^ ]+ [^ ]+ ?/, "", t)
      if (text == "" || t == text) { print current; exit }
    }' "$work/dialogs")
  # What the desktop shows instead, for a test that waits in vain.
  [ -n "$window" ] || { cat "$work/dialogs"; return 1; }
}
# The text of control $2 in window $1, as the last listing found it.
text_of() {
  awk -v window="$1" -v id="$2" '$1 == "window" { inside = $2 == window; next }
    inside && $2 == id { sub(/^control [^ ]+ [^ ]+ ?/, ""); print; exit }' "$work/dialogs"
}
no_window_titled() { ! shows "$1" "$2"; }
press() { "${wine[@]}" "$probe" press "$1" "$2"; }
# Waits until the process $1, which shows a dialog, has ended.
ended() {
  wait_for -t 60 "$2 ends" sh -c "! kill -0 $1 2>/dev/null"
  wait "$1" 2>/dev/null || true
}

# Windows' own language $1, a locale, as wine takes it from LANG: compiled for the test, as the
# machine need not have it. Wine rewrites the prefix's language settings at the change.
in_language() {
  if [ "$1" = C.UTF-8 ]; then
    export LANG=C.UTF-8
    unset LOCPATH
  else
    compile_locale "$1"
    export LANG=$1 LOCPATH=$work/locale
  fi
  "${wine[@]}" cmd /c exit
  /usr/lib/wine/wineserver -w
}
# In Japanese, the language of the desktop that wine makes Windows' own; the prefix is taken as it
# is in Japanese.
in_language ja_JP.UTF-8
snapshot >"$work/installed-ja"

# Uninstalling with the program open: it asks, in Japanese, to close it first; cancelled, it
# changes nothing. (The uninstaller hands over to its copy, which asks; the probe joins the
# message's lines.)
from_the_start_menu
"${wine[@]}" "$installed/Uninstall.exe" >/dev/null 2>&1
uninstaller='Dice Tally アンインストール'
running='Dice Tally が起動しています。    ウィンドウを閉じてから［再試行］を選んでください。［キャンセル］を選ぶと、Dice Tally はそのまま残ります。'
wait_for -t 30 "the uninstaller says, in Japanese, that the program runs" \
  shows "$uninstaller" 65535 "$running"
press "$window" 2
wait_for "the uninstaller, cancelled, ends" no_window_titled "$uninstaller" 2
closes
# The copy is deleted at Windows' next start.
restart_windows
unchanged installed-ja "the uninstaller, cancelled with the program open,"
echo "ok: with the program open, the uninstaller asks in Japanese to close it, and cancelled changes nothing"

# A setup of the newer version, in Japanese, cancelled on its first page: the installed version
# stays whole. Any question it asks first is answered yes.
"${wine[@]}" "$newer" >/dev/null 2>&1 &
installing=$!
setup='Dice Tally セットアップ'
welcome() {
  if shows "$setup" 6; then
    echo "the setup asked: $(text_of "$window" 65535)" >>"$work/questions"
    press "$window" 6
    return 1
  fi
  shows "$setup" 1201
}
wait_for -t 30 "the setup of $newer_version shows its first page, in Japanese" welcome
press "$window" 2
wait_for "the setup asks whether to quit it" shows "$setup" 6
press "$window" 6
ended "$installing" "the setup, cancelled,"
/usr/lib/wine/wineserver -w
[ ! -s "$work/questions" ] || cat "$work/questions"
unchanged installed-ja "a setup over the installed version, cancelled,"
echo "ok: a setup over the installed version, cancelled, leaves it whole"

# English again, as at the start.
in_language C.UTF-8
unchanged installed "the language's return to English"

# The newer version's setup, page by page, over the installed one: it upgrades that in place,
# and its last page runs the program.
"${wine[@]}" "$newer" >/dev/null 2>&1 &
installing=$!
setup='Dice Tally Setup'
for page in '1201 the welcome page' '1000 the licence' '1019 the folder' '1002 the Start-menu folder'; do
  wait_for -t 30 "the setup of $newer_version shows ${page#* }" shows "$setup" "${page%% *}"
  press "$window" 1
done
wait_for -t 60 "the setup of $newer_version offers to run the program" shows "$setup" 1203 \
  '&Run Dice Tally'
press "$window" 1
ended "$installing" "the setup"
wait_for -t 60 "the program that the setup's last page runs shows its window" shown_window
echo "ok: the setup's last page runs the program"
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
[ "$(listed DisplayVersion)" = "$newer_version" ] ||
  fail "the installed programs' list shows version $(listed DisplayVersion), not $newer_version"
snapshot >"$work/upgraded"
diff "$work/installed" "$work/upgraded" | grep '^[<>]' >"$work/changed" || true
[ "$(cat "$work/changed")" = "< \"DisplayVersion\"=\"$version\"
> \"DisplayVersion\"=\"$newer_version\"" ] ||
  { cat "$work/changed" >&2; fail "the upgrade changed more than the version"; }
echo "ok: the setup of $newer_version upgrades $version in place"

# Whatever the uninstaller cannot remove keeps the program listed and makes it fail; removed,
# the uninstaller, as Windows runs it, leaves nothing behind.
touch "$installed/notes.txt"
if uninstall_in_place; then
  fail "the uninstaller reports success with a file left in the program's folder"
fi
[ -n "$(listed DisplayName)" ] || fail "the uninstaller, failing, took the program off the list"
echo "ok: the uninstaller fails while a file is left in the program's folder"
rm "$installed/notes.txt"
"${wine[@]}" "$installed/Uninstall.exe" /S
/usr/lib/wine/wineserver -w
restart_windows
unchanged before "installing and uninstalling"
echo "ok: the uninstaller leaves nothing behind"

# Installed into a folder of the user's choosing rather than Program Files, here silently with
# /D=, the program is upgraded where it is: the setup of the newer version, silent too, finds the
# folder that the installed one recorded, and leaves nothing in Program Files. (C:\Apps, the
# folder of the user's own programs, is there before and stays.)
mkdir "$drive_c/Apps"
snapshot >"$work/apps"
"${wine[@]}" "$installer" /S '/D=C:\Apps\DiceTally'
/usr/lib/wine/wineserver -w
chosen=$drive_c/Apps/DiceTally
[ -f "$chosen/dicetally.exe" ] || fail "the installer, given /D=C:\\Apps\\DiceTally, put no dicetally.exe there"
"${wine[@]}" "$newer" /S || fail "the silent setup of $newer_version over C:\\Apps\\DiceTally failed"
/usr/lib/wine/wineserver -w
[ "$(listed DisplayVersion)" = "$newer_version" ] ||
  fail "after the setup of $newer_version, the installed programs' list shows version $(listed DisplayVersion)"
programs=$(cd "$drive_c" && find . -path ./windows -prune -o -iname dicetally.exe -print)
[ "$programs" = ./Apps/DiceTally/dicetally.exe ] ||
  fail "after the setup of $newer_version over C:\\Apps\\DiceTally, the program is at: $programs"
[ ! -e "$installed" ] || fail "the setup of $newer_version made C:\\Program Files\\Dice Tally"
[ "$(on_drive_c "$(listed InstallLocation)")" -ef "$chosen" ] ||
  fail "the installed programs' list places the program in $(listed InstallLocation)"
echo "ok: the silent setup of $newer_version upgrades $version where it was installed, C:\\Apps\\DiceTally"
"${wine[@]}" "$chosen/Uninstall.exe" /S
/usr/lib/wine/wineserver -w
restart_windows
unchanged apps "installing into C:\\Apps\\DiceTally, upgrading and uninstalling"
echo "ok: uninstalled from C:\\Apps\\DiceTally, it leaves nothing behind"

# In each of Windows' languages, a silent setup over the program as installed in the language
# before (the first over none, in English) names the Start-menu entries in its own language, and
# the earlier version's uninstaller, which it runs, leaves none of the earlier language's behind.
# The uninstaller, run in English, removes the last language's: nothing is left.
for entry in "${start_menus[@]}"; do
  IFS='|' read -r locale program_entry manual_entry manual_page <<<"$entry"
  started=$SECONDS
  in_language "$locale"
  "${wine[@]}" "$installer" /S || fail "the silent setup failed in $locale"
  /usr/lib/wine/wineserver -w
  start_menu_holds "$program_entry" "$manual_entry" "$manual_page"
  echo "ok: in $locale, the Start menu holds $program_entry and $manual_entry, which opens" \
    "$manual_page ($((SECONDS - started)) s)"
done
in_language C.UTF-8
"${wine[@]}" "$installed/Uninstall.exe" /S
/usr/lib/wine/wineserver -w
restart_windows
unchanged apps "installing in each language over the one before, and uninstalling in English,"
echo "ok: the uninstaller, in English, leaves nothing of the setups in every language behind"
