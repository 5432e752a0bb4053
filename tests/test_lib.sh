# shellcheck shell=bash
# Sourced by the shell tests: `fail`, which ends a test with a line saying what went wrong.
# A test with more to show defines `show_on_failure` (its logs, what a fake machine was asked to
# do), which `fail` runs after that line, with its output on standard error; a test that runs in
# several situations names the one it is in by setting `failing_in`, which the line starts with.
fail() {
  echo "FAILED: ${failing_in:+$failing_in: }$*" >&2
  if declare -F show_on_failure >/dev/null; then
    show_on_failure >&2
  fi
  exit 1
}
