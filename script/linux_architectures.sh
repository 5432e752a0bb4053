# shellcheck shell=bash
# Sourced by the scripts that build for other Linux architectures: `linux_architectures`, Debian's
# names of those in cmake/toolchains/linux-architectures, the one list of them, and
# `triplet_of ARCHITECTURE`, which prints that architecture's GNU triplet.
linux_architectures_list=$(dirname "${BASH_SOURCE[0]}")/../cmake/toolchains/linux-architectures
# shellcheck disable=SC2034  # for the scripts that source this
mapfile -t linux_architectures < <(awk '!/^#/ && NF { print $1 }' "$linux_architectures_list")
triplet_of() { awk -v name="$1" '!/^#/ && $1 == name { print $2 }' "$linux_architectures_list"; }
