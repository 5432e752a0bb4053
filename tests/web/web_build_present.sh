#!/usr/bin/env bash
# The web build that the browser tests load, looked for before any of them runs: where script/web
# has not made it, this fails and says so, and the tests that need it are not run.
#   web_build_present.sh WEB_BUILD
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/test_lib.sh
source "$here/../test_lib.sh"
missing=()
for made in site/index.html test-site/index.html site.arguments; do
  [ -e "$build/$made" ] || missing+=("$made")
done
zips=("$build"/dicetally-*-web.zip)
[ -e "${zips[0]}" ] || missing+=("dicetally-*-web.zip")
[ ${#missing[@]} -eq 0 ] ||
  fail "no web build in $build (missing ${missing[*]}): run script/web first"
echo "ok: the web build in $build"
