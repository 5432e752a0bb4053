#!/usr/bin/env bash
# Checks the packager's build (script/package, in build-package/): that it registered no test,
# that it installs, and what its Debian package holds and declares.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

desktop-file-validate "$source_dir/packaging/dicetally.desktop"
# The id is the program's name, not a reverse domain name, which is the one thing AppStream warns of.
appstreamcli validate --pedantic --no-net "$source_dir/packaging/dicetally.metainfo.xml" \
  >"$work/appstream" || true
if grep -E '^[EWIP]:' "$work/appstream" | grep -v 'cid-desktopapp-is-not-rdns'; then
  fail "AppStream metainfo"
fi

ctest --test-dir "$build" -N | grep -qx 'Total Tests: 0' || fail "the packager's build registered tests"
cmake --install "$build" --prefix "$work/root" >/dev/null
[ -x "$work/root/bin/dicetally" ] || fail "cmake --install did not install the program"

package=$(ls "$build"/dicetally_*.deb)
echo "package: $(basename "$package")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = dicetally ] || fail "Package is $(field Package)"
depends=$(field Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library"
done
[ "$(field Recommends)" = "fonts-ipafont-gothic, qt6-wayland" ] ||
  fail "Recommends is $(field Recommends)"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"

# What Debian would say of it: nothing, at lintian's default level and at its info level.
lintian --info --fail-on error,warning,info "$package" 2>&1 | grep -v 'running with root privileges' ||
  true
lintian --fail-on error,warning,info "$package" >/dev/null 2>&1 || fail "lintian"

# Built as Debian builds: PIE, stack protector, full RELRO with BIND_NOW.
dpkg-deb -x "$package" "$work/unpacked"
# (hardening-check fails on its heuristics, such as memcpy calls of sizes unknown when compiled.)
hardening-check "$work/unpacked/usr/bin/dicetally" >"$work/hardening" || true
cat "$work/hardening"
for feature in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
  'Immediate binding'; do
  grep -q "^ $feature: yes" "$work/hardening" || fail "hardening: $feature"
done
file "$work/unpacked/usr/bin/dicetally" | grep -q ', stripped' || fail "the program is not stripped"

dpkg-deb --contents "$package" | awk '{ print $6 }' >"$work/contents"
for path in ./usr/bin/dicetally ./usr/share/applications/dicetally.desktop \
  ./usr/share/icons/hicolor/scalable/apps/dicetally.svg ./usr/share/icons/hicolor/16x16/apps/dicetally.png \
  ./usr/share/icons/hicolor/48x48/apps/dicetally.png ./usr/share/metainfo/dicetally.metainfo.xml \
  ./usr/share/doc/dicetally/copyright ./usr/share/doc/dicetally/changelog.gz \
  ./usr/share/man/man1/dicetally.1.gz; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
if grep -vE '^\./(usr/((bin|share)/?)?|usr/bin/.+|usr/share/(applications|icons|metainfo|doc|man)(/.*)?)?$' \
  "$work/contents"; then
  fail "the package holds files outside the program's places"
fi
echo "package: ok"
