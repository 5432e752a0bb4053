#!/usr/bin/env bash
# The web page's package: the ZIP that script/web packs unpacks into one folder holding the site,
# every file of it as built and nothing else, for a school to put where its web server serves.
#   web_package_test.sh WEB_BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
zips=("$build"/dicetally-*-web.zip)
[ -f "${zips[0]}" ] && [ ${#zips[@]} -eq 1 ] || { echo "FAILED: not one ZIP in $build: ${zips[*]}" >&2; exit 1; }
unzip -q "${zips[0]}" -d "$work"
folders=("$work"/*)
[ ${#folders[@]} -eq 1 ] && [ "$(basename "${folders[0]}")" = "$(basename "${zips[0]}" .zip)" ] ||
  { echo "FAILED: the ZIP does not unpack into one folder of its name" >&2; exit 1; }
diff -r "$build/site" "${folders[0]}" ||
  { echo "FAILED: the ZIP is not the site as built now (script/web packs it again)" >&2; exit 1; }
echo "ok: $(basename "${zips[0]}") unpacks into the site, $(find "${folders[0]}" -type f | wc -l) files"
