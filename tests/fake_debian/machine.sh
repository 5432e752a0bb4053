# shellcheck shell=bash
# Sourced by the fakes of a Debian machine's commands. The machine's state is the folder "state"
# beside the folder the fakes are run from:
#   packages  one line per package instance: name, architecture, dpkg status
#   uid       the user's id; the fake sudo runs a command as 0
#   lists     there once "apt-get update" has run
#   log       what the machine was asked to do, a line each
state=$(cd "$(dirname "$0")/.." && pwd)/state

log() { echo "$*" >>"$state/log"; }

# A fake asked for what it does not know fails loudly, rather than answering wrongly.
unsupported() {
  echo "fake $(basename "$0"): unsupported: $*" >&2
  exit 2
}

# Every instance of package $1 ("name" or "name:arch"), as "architecture status" lines.
instances() {
  local name=${1%%:*} arch=''
  [[ $1 == *:* ]] && arch=${1#*:}
  awk -v name="$name" -v arch="$arch" '$1 == name && (arch == "" || $2 == arch) { print $2, $3 }' \
    "$state/packages"
}

installed() { instances "$1" | grep -q ' installed$'; }

as_root() { [ -n "${FAKE_AS_ROOT:-}" ] || [ "$(cat "$state/uid")" = 0 ]; }

# What the shell says of a command whose package is not installed.
needs_package() {
  if ! installed "$1"; then
    echo "bash: $(basename "$0"): command not found" >&2
    exit 127
  fi
}
