#!/usr/bin/env bash
# The web page's package: the ZIP that script/web packs unpacks into one folder holding the site,
# every file of it as built and nothing else, for a school to put where its web server serves.
#   web_package_test.sh WEB_BUILD
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/test_lib.sh
source "$here/../test_lib.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zips=("$build"/dicetally-*-web.zip)
[ -f "${zips[0]}" ] && [ ${#zips[@]} -eq 1 ] || fail "not one ZIP in $build: ${zips[*]}"
unzip -q "${zips[0]}" -d "$work"
folders=("$work"/*)
[ ${#folders[@]} -eq 1 ] && [ "$(basename "${folders[0]}")" = "$(basename "${zips[0]}" .zip)" ] ||
  fail "the ZIP does not unpack into one folder of its name"
diff -r "$build/site" "${folders[0]}" ||
  fail "the ZIP is not the site as built now (script/web packs it again)"
echo "ok: $(basename "${zips[0]}") unpacks into the site, $(find "${folders[0]}" -type f | wc -l) files"
