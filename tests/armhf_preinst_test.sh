#!/usr/bin/env bash
# Runs the armhf package's preinst ($1: the source's, or one taken from a package) as dpkg runs it,
# on what the kernels of Raspberry Pis tell of their processors (tests/cpuinfo/*, each named for
# its architecture): on an ARMv6 it refuses to install or upgrade, saying which Pis the program
# runs on; on an ARMv7 or ARMv8 it lets dpkg go on, as it does where it cannot read the processor
# at all and when dpkg undoes a failed upgrade. Each run reads the sample through a copy of the
# script whose one line naming /proc/cpuinfo names the sample instead.
set -euo pipefail
preinst=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/test_lib.sh
source "$here/test_lib.sh"

[ "$(head -n 1 "$preinst")" = '#!/bin/sh' ] || fail "the preinst is not run by /bin/sh"
[ "$(grep -c '^cpuinfo=/proc/cpuinfo$' "$preinst")" = 1 ] ||
  fail "the preinst names /proc/cpuinfo other than on one line of its own"

# The preinst's status and its message for dpkg's arguments $2..., on the processor told by $1.
run() {
  local cpuinfo=$1
  shift
  sed "s|^cpuinfo=/proc/cpuinfo\$|cpuinfo='$cpuinfo'|" "$preinst" >"$work/preinst"
  status=0
  sh "$work/preinst" "$@" >"$work/out" 2>"$work/message" || status=$?
}

names=()
for sample in "$here"/cpuinfo/*; do
  name=$(basename "$sample")
  names+=("$name")
  for arguments in install 'install 0.9' 'upgrade 0.9'; do
    # shellcheck disable=SC2086 # the arguments, one word each
    run "$sample" $arguments
    case "$name" in
      armv6-*)
        [ "$status" -ne 0 ] || fail "$name: preinst $arguments lets dicetally install"
        tr '\n' ' ' <"$work/message" | grep -q 'Raspberry Pi 2 or later' ||
          fail "$name: preinst $arguments does not say which Pis run it: $(cat "$work/message")"
        ;;
      *)
        [ "$status" -eq 0 ] || fail "$name: preinst $arguments refuses: $(cat "$work/message")"
        [ ! -s "$work/message" ] || fail "$name: preinst $arguments says $(cat "$work/message")"
        ;;
    esac
  done
  run "$sample" abort-upgrade 1.0
  [ "$status" -eq 0 ] || fail "$name: preinst abort-upgrade fails, and dpkg could not undo"
  [ ! -s "$work/out" ] || fail "$name: the preinst writes to the standard output"
done
echo "ok: the preinst refuses ARMv6 and lets ARMv7 and ARMv8 install: ${names[*]}"
echo "on an ARMv6 it says:"
run "$here/cpuinfo/armv6-raspberry-pi-zero-w" install
sed 's/^/  /' "$work/message"

run "$work/none" install
[ "$status" -eq 0 ] || fail "the preinst refuses where it cannot read the processor"
echo "ok: where it cannot read the processor, it lets dpkg go on"
