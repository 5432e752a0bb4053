#!/usr/bin/env bash
# The window's font families and the desktop's languages against the font files of the Debian
# packages that the program's package depends on for its fonts, and of those it suggests, whose
# faces the window prefers where installed. Each package is downloaded as Debian ships it
# (apt-get download, which needs no root) into the folder $2, kept there for the next run, and
# unpacked here; fc-scan reads the families that its files declare.
#  - Every family of the window's list that a Debian package brings is declared by a font file
#    of a package that the Depends or the Suggests line names.
#  - Every package that those lines name brings a family of the list.
#  - With that package's fonts alone, named by a fontconfig configuration of the test's own,
#    every control of the window takes the first of the list's families that the package brings,
#    a proportional face like the Windows face it stands in for, with every character of the
#    control's text.
#  - With the fonts of any one package of the Depends line alone, the face that fontconfig picks
#    for a desktop in each of the window's languages (its tooltips' and the desktop's own) has
#    every character of that language's words in translations/ ($3): Simplified Chinese and
#    Vietnamese among them, not only the Japanese captions; and so have the faces that draw the
#    window's own tooltips in those words on that desktop.
# Exits 77, which ctest shows as a skip, where a package cannot be downloaded.
set -euo pipefail
cpack_config=$1  # a build's CPackConfig.cmake, with the package's Depends and Suggests lines
downloads=$2
translations=$3
shift 3
# The command that starts tests/window_font_probe: in a cross build, its emulator first.
probe=("$@")
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/desktop_session.sh
source "$here/desktop_session.sh"  # the work folder and fail

# The alternatives of a line of the package's, one a line.
alternatives() {
  sed -n "s/^set(CPACK_DEBIAN_PACKAGE_$1 \"\\(.*\\)\")\$/\\1/p" "$cpack_config" | sed 's/ | /\n/g'
}
mapfile -t depends < <(alternatives DEPENDS)
mapfile -t suggests < <(alternatives SUGGESTS)
[ ${#depends[@]} -gt 0 ] || fail "no font packages in the Depends line of $cpack_config"
packages=("${depends[@]}" "${suggests[@]}")
mapfile -t families < <(QT_QPA_PLATFORM=offscreen "${probe[@]}" --packaged-families 2>/dev/null)
[ ${#families[@]} -gt 0 ] || fail "the window's font list names no family of a Debian package"
echo "Depends: ${depends[*]}; Suggests: ${suggests[*]}"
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

# The desktop's language as fontconfig names it, the translation of the window's words in it,
# and the desktop's locale.
languages=("ja ja ja_JP" "zh-cn zh_Hans zh_CN" "vi vi vi_VN" "pt pt pt_BR" "es es es_ES"
  "tl fil fil_PH" "en en en_US")
# The rules of fontconfig itself that every Debian desktop has, from fontconfig-config, which
# alias the desktop's "Sans Serif" to sans-serif and the like; not those that add the user's
# own fonts or configuration.
mapfile -t fontconfig_rules < <(dpkg-query -L fontconfig-config |
  grep '^/etc/fonts/conf\.d/[^/]*\.conf$' | grep -v -e '/50-user\.conf$' -e '/51-local\.conf$')
[ ${#fontconfig_rules[@]} -gt 0 ] || fail "fontconfig-config has no rules in /etc/fonts/conf.d"
for package in "${depends[@]}"; do
  # A desktop with that package's fonts alone, with fontconfig's rules and the package's own of
  # which face a language takes, as the package installs them in /etc/fonts/conf.d (links into
  # its /usr/share/fontconfig/conf.avail), in the order of their names.
  rules=("${fontconfig_rules[@]}")
  for rule in "$work/$package"/etc/fonts/conf.d/*.conf; do
    [ -e "$rule" ] || [ -L "$rule" ] || continue
    rules+=("$work/$package/usr/share/fontconfig/conf.avail/$(basename "$rule")")
  done
  {
    echo '<?xml version="1.0"?>'
    echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
    echo '<fontconfig>'
    echo "  <dir>$work/$package</dir>"
    echo "  <cachedir>$work/$package.cache</cachedir>"
    for rule in "${rules[@]}"; do
      echo "$(basename "$rule") $rule"
    done | sort | while read -r _ rule; do
      echo "  <include>$rule</include>"
    done
    echo '</fontconfig>'
  } >"$work/$package.desktop.conf"
  for language in "${languages[@]}"; do
    read -r tag translation locale <<<"$language"
    FONTCONFIG_FILE=$work/$package.desktop.conf fc-match -f '%{family[0]}\t%{file}\n%{charset}\n' \
      "sans\\-serif:lang=$tag" >"$work/$package.$tag"  # not "sans", of the style "serif"
    face=$(head -n 1 "$work/$package.$tag")
    # Every character of the translation's words, against the face's character set, in ranges
    # of hexadecimal code points, "20-7e a0-17f 3000".
    missing=$(python3 - "$work/$package.$tag" "$translations/dicetally_$translation.ts" <<'PYTHON'
import sys
import xml.etree.ElementTree as ElementTree
charset = open(sys.argv[1], encoding="utf-8").read().splitlines()[1].split()
covered = set()
for span in charset:
    first, _, last = span.partition("-")
    covered.update(range(int(first, 16), int(last or first, 16) + 1))
words = "".join(element.text or "" for element in ElementTree.parse(sys.argv[2]).iter()
                if element.tag in ("translation", "numerusform"))
print("".join(sorted({c for c in words if c.isprintable() and ord(c) not in covered})))
PYTHON
    )
    [ -z "$missing" ] ||
      fail "with the fonts of $package alone, a desktop in $tag takes ${face%%$'\t'*}, which lacks \"$missing\" of its words"
    echo "ok: with the fonts of $package alone, a desktop in $tag draws its words in ${face%%$'\t'*}"
    # The window's own tooltips in those words, in the tooltip font Qt takes on that desktop.
    FONTCONFIG_FILE=$work/$package.desktop.conf LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 \
      QT_QPA_PLATFORM=offscreen "${probe[@]}" --tool-tips "$locale" >"$work/$package.$tag.tips" \
      2>"$work/probe.log" || { cat "$work/probe.log" >&2; fail "the probe's tooltips in $locale"; }
    [ -s "$work/$package.$tag.tips" ] || fail "the probe saw no tooltips in $locale"
    if awk -F '\t' '$3 != "covers"' "$work/$package.$tag.tips" | grep .; then
      fail "with the fonts of $package alone, the window's tooltips in $locale lack characters"
    fi
    echo "ok: with the fonts of $package alone, the window's tooltips in $locale drawn in" \
      "$(cut -f 2 "$work/$package.$tag.tips" | sort -u | paste -sd ' ')"
  done
done
