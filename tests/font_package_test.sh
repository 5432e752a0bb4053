#!/usr/bin/env bash
# The window's font families against the font files of the Debian packages that the program's
# package depends on for its Japanese font. Each package is downloaded as Debian ships it
# (apt-get download, which needs no root) into the folder $2, kept there for the next run, and
# unpacked here; fc-scan reads the families that its files declare.
#  - Every family of the window's list that a Debian package brings is declared by a font file
#    of a package that the Depends line names.
#  - Every package that the Depends line names brings a family of the list.
#  - With that package's fonts alone, named by a fontconfig configuration of the test's own,
#    every control of the window takes the first of the list's families that the package brings,
#    a proportional face like the Windows face it stands in for, with every character of the
#    control's text.
# Exits 77, which ctest shows as a skip, where a package cannot be downloaded.
set -euo pipefail
cpack_config=$1  # a build's CPackConfig.cmake, with the package's Depends line
downloads=$2
shift 2
# The command that starts tests/window_font_probe: in a cross build, its emulator first.
probe=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"  # the work folder and fail

mapfile -t packages < <(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack_config" |
  sed 's/ | /\n/g')
[ ${#packages[@]} -gt 0 ] || fail "no font packages in the Depends line of $cpack_config"
mapfile -t families < <(QT_QPA_PLATFORM=offscreen "${probe[@]}" --packaged-families 2>/dev/null)
[ ${#families[@]} -gt 0 ] || fail "the window's font list names no family of a Debian package"
echo "Depends: ${packages[*]}"
echo "the window's families from packages: ${families[*]}"

mkdir -p "$downloads"
for package in "${packages[@]}"; do
  if ! compgen -G "$downloads/${package}_*.deb" >/dev/null; then
    if ! (cd "$downloads" && apt-get download "$package") >"$work/download.log" 2>&1; then
      echo "SKIPPED: $package cannot be downloaded here:" >&2
      cat "$work/download.log" >&2
      exit 77
    fi
  fi
  dpkg-deb -x "$downloads/${package}"_*.deb "$work/$package"
  find "$work/$package" -type f \( -name '*.ttf' -o -name '*.otf' -o -name '*.ttc' \) \
    -exec fc-scan --format '%{family}\n' {} + | tr ',' '\n' | sort -u >"$work/$package.families"
done

for family in "${families[@]}"; do
  declared=''
  for package in "${packages[@]}"; do
    grep -qxF "$family" "$work/$package.families" && declared+=" $package"
  done
  [ -n "$declared" ] || fail "\"$family\" is the family of no font file of ${packages[*]}"
  echo "ok: \"$family\" is declared by the fonts of$declared"
done

for package in "${packages[@]}"; do
  expected=''
  for family in "${families[@]}"; do
    if grep -qxF "$family" "$work/$package.families"; then
      expected=$family
      break
    fi
  done
  [ -n "$expected" ] ||
    fail "$package brings no family of the window's list: with its fonts alone the window falls back to another face"
  cat >"$work/$package.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/$package</dir>
  <cachedir>$work/$package.cache</cachedir>
</fontconfig>
CONF
  FONTCONFIG_FILE=$work/$package.conf QT_QPA_PLATFORM=offscreen "${probe[@]}" >"$work/$package.taken" \
    2>"$work/probe.log" || { cat "$work/probe.log" >&2; fail "the probe with the fonts of $package"; }
  [ -s "$work/$package.taken" ] || fail "the probe saw no controls"
  if awk -F '\t' -v family="$expected" \
    '$2 != family || $3 != "proportional" || $4 != "covers"' "$work/$package.taken" | grep .; then
    fail "with the fonts of $package alone, not every control takes \"$expected\", proportional, with all of its text"
  fi
  echo "ok: with the fonts of $package alone the window takes \"$expected\""
done
