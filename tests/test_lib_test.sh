#!/usr/bin/env bash
# The tests' shared helpers, in each language, held to what every test that uses them relies on:
# a `fail` that returned, or ended its test with status 0, would turn each check that uses it
# into a pass. Each `fail` ends the test with status 1 and its line on standard error, after
# what the test adds to show (the desktop session's logs); `same` and `waitFor` fail where they
# must, and only there. This script reports its own findings by hand, not through the helpers.
#   test_lib_test.sh [NODE]
set -euo pipefail
node=${1:-node}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrong() {
  echo "FAILED: $*" >&2
  exit 1
}

# Runs a command, keeping its status and its two outputs.
run() {
  status=0
  "$@" >"$work/out" 2>"$work/err" || status=$?
}
# The status, standard output and standard error of the last run, against those expected.
expect() {
  local what=$1 want_status=$2 want_out=$3 want_err=$4
  [ "$status" = "$want_status" ] || wrong "$what: status $status, not $want_status"
  [ "$(cat "$work/out")" = "$want_out" ] ||
    wrong "$what: standard output \"$(cat "$work/out")\", not \"$want_out\""
  [ "$(cat "$work/err")" = "$want_err" ] ||
    wrong "$what: standard error \"$(cat "$work/err")\", not \"$want_err\""
  echo "ok: $what"
}

# Shell: tests/test_lib.sh, alone and as the desktop session brings it.
run bash -c 'source "$1"; fail "the bar is" "wrong"; echo went on' - "$here/test_lib.sh"
expect "the shell's fail" 1 '' 'FAILED: the bar is wrong'
run bash -c 'source "$1"; failing_in="a fresh machine"
  show_on_failure() { echo "its log"; }
  fail "nothing installed"; echo went on' - "$here/test_lib.sh"
expect "the shell's fail in a situation, with what the test shows" 1 '' \
  "FAILED: a fresh machine: nothing installed
its log"
run bash -c 'set -e; source "$1"; echo "the program said this" >"$work/program.log"
  fail "the window never showed"; echo went on' - "$here/desktop_session.sh"
expect "the shell's fail in a desktop session, with the program's log" 1 '' \
  "FAILED: the window never showed
--- program.log:
the program said this"

# Python: tests/test_lib.py.
run /usr/bin/python3 -B -c 'import sys
sys.path.insert(0, sys.argv[1])
from test_lib import fail, ok
ok("the entry reads well")
fail("no icon")
print("went on")' "$here"
expect "Python's ok and fail" 1 'ok: the entry reads well' 'FAILED: no icon'

# JavaScript: tests/web/checks.mjs. Each call's outcome is printed, a failure as its message;
# a waitFor that never gave up would be stopped after a minute.
run timeout 60 "$node" --input-type=module -e '
const { checks } = await import(process.argv[1]);
const { fail, ok, same, waitFor } = checks("firefox", { seconds: 0.3 });
const outcome = async (what, call) => {
  try {
    console.log(`${what}: gave ${JSON.stringify(await call())}`);
  } catch (error) {
    console.log(`${what}: ${error.message}`);
  }
};
ok("the page loads");
await outcome("fail", () => fail("no button"));
await outcome("fail, untagged", () => checks().fail("no button"));
await outcome("same, equal", () => same("the bars", [1, "a"], [1, "a"]));
await outcome("same, different", () => same("the bars", [1, "a"], [1, "b"]));
let tries = 0;
await outcome("waitFor, on the third try", () => waitFor("three", () => ++tries >= 3 && tries));
await outcome("waitFor, never", () => waitFor("the focus", () => false));
await outcome("waitFor, its own bound", () => waitFor("the focus", () => 0, 0.1));
' "$here/web/checks.mjs"
expect "the browser tests' checks" 0 'ok (firefox): the page loads
fail: FAILED (firefox): no button
fail, untagged: FAILED: no button
same, equal: gave undefined
same, different: FAILED (firefox): the bars: [1,"a"], not [1,"b"]
waitFor, on the third try: gave 3
waitFor, never: FAILED (firefox): the focus: not within 0.3 s
waitFor, its own bound: FAILED (firefox): the focus: not within 0.1 s' ''
