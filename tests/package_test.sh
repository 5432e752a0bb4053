#!/usr/bin/env bash
# Checks the packager's build (script/package, in build-package/, or a Raspberry Pi's in
# build-package-<arch>/ with its architecture as the second argument): that it registered no
# test, that it installs, what its Debian package holds and declares, and that its menu entry
# opens the program as a desktop's menu does.
set -euo pipefail
build=$1
architecture=${2:-$(dpkg --print-architecture)}
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"

ctest --test-dir "$build" -N | grep -qx 'Total Tests: 0' || fail "the packager's build registered tests"
if cmake --build "$build" --target help | grep -qw fairness; then
  fail "the packager's build compiles the tools"
fi
cmake --install "$build" --prefix "$work/root" >/dev/null
[ -x "$work/root/bin/dicetally" ] || fail "cmake --install did not install the program"

package=$(ls "$build"/dicetally_*.deb)
echo "package: $(basename "$package")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = dicetally ] || fail "Package is $(field Package)"
# The target's architecture, in the file's name as in the package; lintian (below) checks that
# the program is built for it.
[[ "$package" == *_"$architecture".deb ]] || fail "the package's file is not named for $architecture"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is $(field Architecture)"
# One line per dependency, its alternatives joined by " | ", versions left out.
field Depends | sed 's/, /\n/g; s/ ([^)]*)//g' >"$work/depends"
echo "Depends: $(field Depends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qx "$library" "$work/depends" || fail "Depends lacks $library"
done
# The buttons' captions need a Japanese font and a Chinese desktop's tooltips a Simplified
# Chinese one, which a Recommends would leave out of an install without recommended packages:
# Noto Sans CJK, which has both (font_package_test checks what each font draws).
grep -qx 'fonts-noto-cjk' "$work/depends" || fail "Depends lacks Noto Sans CJK"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is $(field Recommends)"
# The faces the window's font list prefers for the captions where installed.
[ "$(field Suggests)" = 'fonts-ipafont-gothic | fonts-vlgothic' ] ||
  fail "Suggests is $(field Suggests)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"

# Only the armhf package has a maintainer script: a preinst that refuses an ARMv6, which cannot
# run Debian's armhf code, as its description says.
dpkg-deb --control "$package" "$work/control"
scripts=$(cd "$work/control" && find . -type f ! -name control ! -name md5sums | sort | tr '\n' ' ')
if [ "$architecture" = armhf ]; then
  [ "$scripts" = "./preinst " ] || fail "the armhf package's maintainer scripts are $scripts"
  [ "$(stat -c %a "$work/control/preinst")" = 755 ] || fail "the preinst is not executable"
  "$source_dir/tests/armhf_preinst_test.sh" "$work/control/preinst"
  field Description | tr -s '\n ' '  ' | grep -q 'ARMv7 .*Raspberry Pi 2 or later.* not install on .*Zero W' ||
    fail "the armhf package's description does not say which Pis it runs on"
else
  [ -z "$scripts" ] || fail "the $architecture package has maintainer scripts: $scripts"
fi

dpkg-deb --contents "$package" | awk '{ print $6 }' >"$work/contents"
for path in ./usr/bin/dicetally ./usr/share/applications/dicetally.desktop \
  ./usr/share/metainfo/dicetally.metainfo.xml ./usr/share/doc/dicetally/copyright \
  ./usr/share/doc/dicetally/changelog.gz; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -vE '^\./(usr/((bin|share)/?)?|usr/bin/.+|usr/share/(applications|icons|metainfo|doc|man)(/.*)?)?$' \
  "$work/contents"; then
  fail "the package holds files outside the program's places"
fi

# What the shipped files name is shipped too: the desktop entry's program and icon, the
# metainfo's desktop entry, and the manual page is the program's own.
dpkg-deb -x "$package" "$work/unpacked"
share=$work/unpacked/usr/share
desktop=$share/applications/dicetally.desktop
exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[[ -n "$exec" && -x "$work/unpacked/usr/bin/$exec" ]] || fail "Exec=$exec is not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -n "$icon" ] || fail "the desktop entry names no icon"
for size in 16 32 48 64 128; do
  [ -f "$share/icons/hicolor/${size}x$size/apps/$icon.png" ] || fail "Icon=$icon lacks its $size-pixel PNG"
done
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon lacks its scalable SVG"

metainfo=$share/metainfo/dicetally.metainfo.xml
desktop-file-validate "$desktop" >"$work/desktop-file" 2>&1 || true
[ ! -s "$work/desktop-file" ] || { cat "$work/desktop-file" >&2; fail "desktop-file-validate"; }
# The id is the program's name, not a reverse domain name, which is the one thing AppStream warns
# of: that alone passes, as pedantic. Any other issue of any level fails, and so does a validator
# that fails or is missing.
appstreamcli validate --pedantic --strict --no-net --override=cid-desktopapp-is-not-rdns=pedantic \
  "$metainfo" >"$work/appstream" 2>&1 || { cat "$work/appstream" >&2; fail "AppStream metainfo"; }
if grep -E '^[EWIP]:' "$work/appstream" | grep -v 'cid-desktopapp-is-not-rdns'; then
  fail "AppStream metainfo"
fi
id=$(xmllint --xpath 'string(/component/id)' "$metainfo")
launchable=$(xmllint --xpath 'string(/component/launchable[@type="desktop-id"])' "$metainfo")
[ -f "$share/applications/${id%.desktop}.desktop" ] || fail "the metainfo's id $id is no shipped desktop entry"
[[ -n "$launchable" && -f "$share/applications/$launchable" ]] ||
  fail "the metainfo launches $launchable, which is not shipped"

# The licences the metainfo declares, which software centres show, are those of the package's
# copyright file, as installed: the program's (project_license), that of every source file of
# the program, and the metainfo's own (metadata_license), that of the metainfo's file; the
# copyright file's paragraph of the program's licence is the text of the source's LICENSE; and
# licensecheck, which knows the licences' texts, reads that text as the licence of the same name.
copyright=$share/doc/dicetally/copyright
cmp -s "$metainfo" "$source_dir/packaging/linux/dicetally.metainfo.xml" ||
  fail "the installed metainfo is not packaging/linux/dicetally.metainfo.xml"
project_license=$(xmllint --xpath 'string(/component/project_license)' "$metainfo")
metadata_license=$(xmllint --xpath 'string(/component/metadata_license)' "$metainfo")
read -r _ read_license < <(licensecheck --shortname-scheme=spdx "$source_dir/LICENSE") || true
[ "$read_license" = "$project_license" ] ||
  fail "the metainfo's project_license is $project_license, but LICENSE's text is ${read_license:-no licence}"
(cd "$source_dir" && find engine display window -type f) >"$work/program-sources"
python3 - "$copyright" "$source_dir/LICENSE" "$project_license" "$metadata_license" \
  packaging/linux/dicetally.metainfo.xml "$work/program-sources" <<'LICENCES' ||
import fnmatch, re, sys

copyright, license_file, project_license, metadata_license, metainfo, sources = sys.argv[1:]
# The copyright file's paragraphs (machine-readable format 1.0): fields of "Name: value", a
# value going on in lines that start with a space, and a line of " ." an empty line of it.
paragraphs = []
for block in re.split(r"\n\s*\n", open(copyright, encoding="utf-8").read().strip()):
    fields, name = {}, None
    for line in block.splitlines():
        if line[:1] in (" ", "\t") and name:
            fields[name].append("" if line.strip() == "." else line.strip())
        else:
            name, _, value = line.partition(":")
            fields[name] = [value.strip()]
    paragraphs.append(fields)
files = [p for p in paragraphs if "Files" in p]
texts = {p["License"][0]: p["License"][1:] for p in paragraphs if "Files" not in p and "License" in p}

def licence_of(path):
    """The licence of a file of the source: the last Files paragraph whose patterns match it."""
    found = None
    for paragraph in files:
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in " ".join(paragraph["Files"]).split()):
            found = paragraph["License"][0]
    return found

problems = []
for source in open(sources, encoding="utf-8").read().splitlines():
    if licence_of(source) != project_license:
        problems.append(f"{source} is under {licence_of(source)}, not the project's {project_license}")
if licence_of(metainfo) != metadata_license:
    problems.append(f"the metainfo's metadata_license is {metadata_license}, but the copyright "
                    f"file gives {metainfo} as {licence_of(metainfo)}")
words = lambda lines: " ".join(" ".join(lines).split())
text = texts.get(project_license, [])
if not text or words(text) not in words(open(license_file, encoding="utf-8").read().splitlines()):
    problems.append(f"the copyright file's {project_license} text is not LICENSE's")
for name in {licence_of(metainfo), project_license} - {None}:
    if not texts.get(name):
        problems.append(f"the copyright file has no text of {name}")
if problems:
    sys.exit("\n".join(problems))
LICENCES
  fail "the metainfo's licences against the copyright file"
echo "ok: the metainfo's licences, $project_license for the program and $metadata_license for" \
  "itself, are those of the copyright file, and LICENSE is $project_license's text"

# The menu entry as a desktop reads and launches it. A desktop's launcher starts another
# architecture's program only through binfmt, which this machine has not: the entry, the same in
# every package, is launched from the machine's own.
if [ "$architecture" = "$(dpkg --print-architecture)" ]; then
  "$source_dir/tests/menu_entry_test.sh" "$work/unpacked"
else
  echo "skipped: the menu entry's launch, which needs an $architecture machine"
fi

# The manual page in every language, each folder of packaging/manual/: the page man shows on a
# desktop in that language, as its LANG asks for it, is the page the build assembled for it, is
# dicetally's, in a summary of its own, and renders without a warning. A desktop in a language is
# one in the locale of the window that its pages quote (its manual_cases row), and these, whose
# folders man-db's lookup (the locale, less its country, then man1) would not find by the tag: a
# page is the one its language's desktops all get, and a desktop whose window speaks English gets
# the English one. (LOCPATH: the locales compiled for the test, which the machine need not have.)
other_desktops=(zh_SG:zh_Hans tl_PH:fil pt_PT:pt es_MX:es zh_TW:en fr_FR:en en_GB:en)
man_page() {  # the path of the page man shows on a desktop in locale $1
  local locale=$1
  compile_locale "$locale.UTF-8"
  LOCPATH=$work/locale LANG=$locale.UTF-8 LANGUAGE='' LC_ALL='' MANPATH=$share/man man -w dicetally 2>&1 ||
    fail "man -w dicetally on a $locale desktop"
}
shows_page() {  # that man shows language $2's page on a $1 desktop, whose path is then $path
  local locale=$1 language=$2
  path=$(man_page "$locale")
  [ -f "$path" ] || fail "man dicetally on a $locale desktop: $path"
  zcat "$path" | cmp -s - "$build/packaging/manual/$language/dicetally.1" ||
    fail "man dicetally on a $locale desktop shows ${path#"$work/unpacked"}, not the $language page"
}
english_summary=
summaries=()
languages=()
for folder in "$source_dir"/packaging/manual/*/; do
  language=$(basename "$folder")
  languages+=("$language")
  locale=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["window_language"])' \
    "$source_dir/tests/manual_cases/$language.json") || fail "the $language page's row has no window_language"
  shows_page "$locale" "$language"
  # What mandb indexes for whatis and apropos: lexgrog finds a page's summary under a heading it
  # knows as NAME in the page's language, or NAME itself, and fails on any other.
  summary=$(lexgrog "$path" | sed 's/^[^:]*: //') || true
  [[ "$summary" == '"dicetally - '* ]] ||
    fail "lexgrog reads no summary of dicetally in the $language manual page: $summary"
  if [ "$language" = en ]; then english_summary=$summary; else summaries+=("$summary"); fi
  LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$path" 2>&1 >/dev/null | grep . &&
    fail "${path#"$work/unpacked"} renders with warnings"
done
for summary in "${summaries[@]}"; do
  [ "$summary" != "$english_summary" ] || fail "a translated manual page's summary is the English one"
done
for desktop in "${other_desktops[@]}"; do
  IFS=: read -r locale language <<<"$desktop"
  [ -d "$source_dir/packaging/manual/$language" ] || language=en
  shows_page "$locale" "$language"
done
echo "ok: the manual pages in ${languages[*]} render, and man shows each on its language's desktops"

# One version wherever a user reads it: the package's, the changelog's newest entry, the
# metainfo's newest release, which software centres show, and the manual page's footer.
version=$(field Version)
changelog=$(zcat "$share/doc/dicetally/changelog.gz" | sed -n '1s/^dicetally (\([^)]*\)).*/\1/p')
release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
footers=()
while IFS= read -r -d '' page; do
  footers+=("the manual page ${page#"$share/man/"}'s $(zcat "$page" |
    sed -n 's/^\.TH .* "dicetally \([^"]*\)".*/\1/p')")
done < <(find "$share/man" -name dicetally.1.gz -print0)
for shown in "the changelog's $changelog" "the metainfo's $release" "${footers[@]}"; do
  [ "${shown##* }" = "$version" ] || fail "the package is version $version, but $shown"
done

# What Debian would say of it: nothing, at lintian's default level and at its info level.
lintian --info --fail-on error,warning,info "$package" 2>&1 | grep -v 'running with root privileges' ||
  true
lintian --fail-on error,warning,info "$package" >/dev/null 2>&1 || fail "lintian"

# Built as Debian builds: PIE, stack protector, full RELRO with BIND_NOW.
# (hardening-check fails on its heuristics, such as memcpy calls of sizes unknown when compiled.)
hardening-check "$work/unpacked/usr/bin/dicetally" >"$work/hardening" || true
cat "$work/hardening"
for feature in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
  'Immediate binding'; do
  grep -q "^ $feature: yes" "$work/hardening" || fail "hardening: $feature"
done
# On amd64, x86's control-flow protection (-fcf-protection): each object file marks the code it
# holds as fit for indirect-branch tracking and shadow stacks (IBT, SHSTK), and the linker marks
# the program so only when every file it links in is marked. Debian 12's C library is built
# without it: its start files, which every program links (Scrt1.o, crti.o, crtn.o), lack the
# mark, and so does any program built here, as hardening-check reports. So the linker is asked
# which files lack it, linking the program again with the build's own command, to the very same
# bytes: none but the C library's may, and with none, the program must carry the mark.
if [ "$architecture" = amd64 ]; then
  link_dir=$build/window
  link=$link_dir/CMakeFiles/dicetally.dir/link.txt
  [ -f "$link" ] || fail "the build has no link command for the program ($link)"
  relink=$(sed "s| -o \.\./dicetally | -o $work/relinked -Wl,-z,cet-report=warning |" "$link")
  [[ "$relink" == *"$work/relinked"* ]] || fail "the program's link command names no ../dicetally"
  (cd "$link_dir" && bash -c "$relink") 2>"$work/cet-report" ||
    { cat "$work/cet-report" >&2; fail "the program does not link again"; }
  cmp -s "$work/relinked" "$build/dicetally" || fail "the program linked again is not the built one"
  unmarked=$(sed -n 's/^.*: \(.*\): warning: missing IBT.*$/\1/p' "$work/cet-report")
  while IFS= read -r file; do
    [ -n "$file" ] || continue
    owner=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | cut -d: -f1) || true
    [ "$owner" = libc6-dev ] ||
      fail "hardening: control-flow protection: ${file#"$link_dir"/} lacks the IBT and SHSTK marks"
  done <<<"$unmarked"
  echo "files that lack control-flow protection's marks: the C library's $(xargs -r -n 1 basename <<<"$unmarked" | tr '\n' ' ')"
  if [ -z "$unmarked" ]; then
    readelf -n "$work/unpacked/usr/bin/dicetally" | grep -q 'x86 feature: IBT, SHSTK' ||
      fail "hardening: control-flow protection: the program lacks the IBT and SHSTK marks"
  fi
fi
# On arm64, branch protection in x86's control-flow protection's place, which hardening-check
# cannot see in arm64 code: functions that sign their return address.
if [ "$architecture" = arm64 ]; then
  aarch64-linux-gnu-objdump -d "$work/unpacked/usr/bin/dicetally" | grep -w paciasp >/dev/null ||
    fail "hardening: branch protection"
fi
file "$work/unpacked/usr/bin/dicetally" | grep -q ', stripped' || fail "the program is not stripped"

echo "package: ok"
