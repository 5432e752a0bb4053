#!/usr/bin/env bash
# Runs script/bootstrap in each of its modes, script/run, script/package and script/test on fake
# Debian machines that have nothing but Debian's essential and required packages. Their package
# tools, id, sudo, CMake and CTest are the fakes in tests/fake_debian, which keep the machine's
# packages in a file and log what they are asked to do. Checks what each script installs, and
# that it then does its job.
set -euo pipefail
program=$1       # the program as the build makes it, relative to the build folder
cpack_config=$2  # a build's CPackConfig.cmake, whose Depends line names the Japanese fonts
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/test_lib.sh
source "$here/test_lib.sh"
machine=''
show_on_failure() {
  if [ -n "$machine" ]; then
    sed 's/^/  machine log: /' "$machine/state/log"
    sed 's/^/  output: /' "$machine/output"
  fi
}

situation() {
  failing_in=$1
  echo "== $failing_in"
}

# What building and running need, as the project's CMakeLists and the window have it: a C++
# compiler, CMake and make, Qt Widgets with OpenGL's headers, Qt's translation tools (their CMake
# functions and lrelease), and one of the Japanese fonts of the package's Depends line.
build_needs=(g++ cmake make qt6-base-dev libgl-dev qt6-tools-dev qt6-l10n-tools)
mapfile -t fonts < <(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_DEPENDS "\(.*\)")$/\1/p' "$cpack_config" |
  sed 's/ | /\n/g')
[ ${#fonts[@]} -gt 0 ] || fail "no Japanese fonts in $cpack_config"
# What making and checking the package needs on top: dpkg-shlibdeps, the validators, lintian,
# hardening-check, xmllint, man with the locales' definitions to read each language's manual
# page, AppStream's reader, which reads the metainfo in each language as software centres do, and
# an X server and xdotool to launch the package from its menu entry.
package_needs=(dpkg-dev desktop-file-utils appstream lintian devscripts libxml2-utils man-db locales
  gir1.2-appstream-1.0 xvfb xdotool)
# The tests' toolchain, which neither running nor packaging needs: GoogleTest, the emulator,
# Google Benchmark, the second compiler (Clang), valgrind and the static checkers.
toolchain=(libgtest-dev qemu-user libbenchmark-dev clang valgrind clang-tidy cppcheck shellcheck)
# What the other Linux architectures' packages need on top, for each architecture of the
# project's list: its cross compiler, and its Qt with OpenGL's headers; and what their tests
# need: its GoogleTest and Qt's Wayland plugin.
cross_architectures=() cross_needs=() cross_toolchain=()
while read -r architecture triplet _; do
  cross_architectures+=("$architecture")
  cross_needs+=("g++-$triplet" "qt6-base-dev:$architecture" "libgl-dev:$architecture")
  cross_toolchain+=("libgtest-dev:$architecture" "qt6-wayland:$architecture")
done < <(grep -v '^#' "$source_dir/cmake/toolchains/linux-architectures")
[ ${#cross_architectures[@]} -gt 0 ] || fail "no architectures in the list of other Linux architectures"
# What the Windows build, its tests and its packages need: the MinGW-w64 cross compiler and its
# objdump, Ninja, Qt's host tools and dpkg-source to build Qt for Windows, GoogleTest's source,
# wine with its preloader to run the tests, NSIS's makensis for the installer, wrestool and
# unzip to check them.
windows_needs=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build qt6-base-dev-tools
  dpkg-dev googletest wine64 wine64-preloader nsis icoutils unzip)
# What building the web page needs: emscripten on Node, fontTools with Brotli and the font it
# cuts down (which the window's package depends on too); and what its tests need on top: the
# three browsers (npm, Debian's own here, where Node does not bring it), and the npm packages of
# the lock file.
web_tools=(emscripten nodejs python3-fonttools python3-brotli)
web_needs=("${web_tools[@]}" fonts-noto-cjk)
web_toolchain=(chromium firefox-esr webkit2gtk-driver npm)

# The commands of Debian's essential and required packages, by name or through an alternative
# (awk is mawk): what every Debian machine has.
base=$work/base
mkdir "$base"
dpkg-query -W -f='${binary:Package} ${db:Status-Status} ${Essential} ${Priority}\n' |
  awk '$2 == "installed" && ($3 == "yes" || $4 == "required") { print $1 }' |
  xargs dpkg-query -L | grep -E '^(/usr)?/s?bin/[^/]+$' | xargs readlink -f | sort -u \
  >"$work/essential"
commands=(/usr/bin/* /usr/sbin/* /bin/* /sbin/*)
paste <(printf '%s\n' "${commands[@]}") <(readlink -f "${commands[@]}") |
  awk -F '\t' 'NR == FNR { essential[$0] = 1; next } $2 in essential { print $1 }' \
    "$work/essential" - | xargs ln -sf -t "$base"

# A fresh machine, $machine, whose user has id $1 and may use sudo if $2 is "sudo": no package
# installed, no package lists, and a copy of the scripts in $machine/tree.
new_machine() {
  machine=$work/machine$((${machines:-0} + 1))
  machines=$((${machines:-0} + 1))
  mkdir -p "$machine/state" "$machine/bin" "$machine/tree/script" "$machine/home"
  cp "$here"/fake_debian/* "$machine/bin/"
  [ "$2" = sudo ] || rm "$machine/bin/sudo"
  echo "$1" >"$machine/state/uid"
  echo "$program" >"$machine/state/program"
  : >"$machine/state/packages"
  : >"$machine/state/log"
  : >"$machine/output"
  cp "$source_dir"/script/{bootstrap,run,package,test,linux_architectures.sh} "$machine/tree/script/"
  cp "$source_dir"/{CMakePresets.json,package.json,package-lock.json} "$machine/tree/"
  mkdir -p "$machine/tree/cmake/toolchains"
  cp "$source_dir/cmake/toolchains/linux-architectures" "$machine/tree/cmake/toolchains/"
}

# The times npm installed the lock file's packages.
npm_installs() { grep -c '^npm ci ' "$machine/state/log" || true; }

# Runs a command in the machine's copy of the project, as a fresh login would, its output in
# $machine/output; the command's status is the function's.
on_machine() {
  (cd "$machine/tree" && env -i HOME="$machine/home" PATH="$machine/bin:$base" LANG=C.UTF-8 "$@") \
    >"$machine/output" 2>&1
}

# The packages that apt-get was asked to install, one a line, in $machine/installed; and the
# number of apt-get calls.
list_installed() {
  sed -n 's/^apt-get install as [0-9]* with DEBIAN_FRONTEND=[^:]*: //p' "$machine/state/log" |
    tr ' ' '\n' | sort -u >"$machine/installed"
}
apt_calls() { grep -c '^apt-get ' "$machine/state/log" || true; }

# $1 (a script's name) installed every package after it.
installs_all() {
  local what=$1 package
  shift
  list_installed
  for package in "$@"; do
    grep -qxF "$package" "$machine/installed" || fail "$what does not install $package"
  done
}
# $1 installed none of the packages after it.
installs_none() {
  local what=$1 package
  shift
  list_installed
  for package in "$@"; do
    ! grep -qxF "$package" "$machine/installed" || fail "$what installs $package, which it does not need"
  done
}
installs_a_font() {
  list_installed
  grep -qxF "${fonts[@]/#/-e}" "$machine/installed" ||
    fail "$1 installs no Japanese font of ${fonts[*]}"
}
# Every install ran as root, after an update, asked no question and brought only the packages
# it named, not the hundreds that they recommend.
installed_as_root_without_questions() {
  grep -q '^apt-get update as 0$' "$machine/state/log" || fail "$1 did not update the package lists as root"
  if grep '^apt-get install' "$machine/state/log" |
    grep -v ' as 0 with DEBIAN_FRONTEND=noninteractive recommends=off: '; then
    fail "$1 installed other than as root, without questions and without recommended packages"
  fi
}
# The other architectures were added, as root, before the package lists were read.
added_cross_architectures() {
  local architecture update added
  update=$(grep -n -m 1 '^apt-get update as 0$' "$machine/state/log" | cut -d: -f1)
  for architecture in "${cross_architectures[@]}"; do
    added=$(grep -n -m 1 -x "dpkg --add-architecture $architecture as 0" "$machine/state/log" |
      cut -d: -f1)
    [ -n "$added" ] && [ "$added" -lt "${update:-0}" ] ||
      fail "$1 did not add the architecture $architecture before reading the package lists"
  done
}
# Run again, the script installs nothing.
quiet_once_installed() {
  local calls
  calls=$(apt_calls)
  on_machine "$@" || fail "$* again"
  [ "$(apt_calls)" = "$calls" ] || fail "$* calls apt-get again with everything installed"
}

situation "bootstrap --run on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/bootstrap --run || fail "bootstrap --run"
installed_as_root_without_questions "bootstrap --run"
installs_all "bootstrap --run" "${build_needs[@]}"
installs_a_font "bootstrap --run"
installs_none "bootstrap --run" "${toolchain[@]}" "${web_tools[@]}" "${web_toolchain[@]}" \
  dpkg-dev lintian appstream
[ "$(npm_installs)" = 0 ] || fail "bootstrap --run installs npm packages"
quiet_once_installed script/bootstrap --run

# A package that dpkg knows of but that is not installed: removed but for its configuration
# files, purged, or left half-installed by an install that failed.
list_installed
font=$(grep -xF "${fonts[@]/#/-e}" "$machine/installed" | head -n 1)
for status in config-files not-installed half-installed; do
  situation "bootstrap --run where the font's state is $status"
  sed -i "s/^$font amd64 installed$/$font amd64 $status/" "$machine/state/packages"
  : >"$machine/state/log"
  on_machine script/bootstrap --run || fail "bootstrap --run"
  list_installed
  [ "$(cat "$machine/installed")" = "$font" ] || fail "bootstrap --run does not install $font alone"
done

situation "bootstrap --run on a fresh machine, as a user with sudo"
new_machine 1000 sudo
on_machine script/bootstrap --run || fail "bootstrap --run"
installed_as_root_without_questions "bootstrap --run through sudo"
installs_all "bootstrap --run through sudo" "${build_needs[@]}"

situation "bootstrap --run on a fresh machine, as a user without sudo"
new_machine 1000 no-sudo
! on_machine script/bootstrap --run || fail "bootstrap --run without root succeeded"
[ "$(apt_calls)" = 0 ] || fail "bootstrap --run without root called apt-get"
for package in "${build_needs[@]}"; do
  grep 'apt-get install ' "$machine/output" | tr ' ' '\n' | grep -qxF "$package" ||
    fail "bootstrap --run does not tell to install $package"
done

situation "bootstrap --package on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/bootstrap --package || fail "bootstrap --package"
installed_as_root_without_questions "bootstrap --package"
installs_all "bootstrap --package" "${build_needs[@]}" "${package_needs[@]}"
installs_a_font "bootstrap --package"
installs_none "bootstrap --package" "${toolchain[@]}"
quiet_once_installed script/bootstrap --package

situation "bootstrap --web on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/bootstrap --web || fail "bootstrap --web"
installed_as_root_without_questions "bootstrap --web"
installs_all "bootstrap --web" "${web_needs[@]}"
installs_none "bootstrap --web" "${web_toolchain[@]}" "${toolchain[@]}" qt6-base-dev
[ "$(npm_installs)" = 0 ] || fail "bootstrap --web installs npm packages"
quiet_once_installed script/bootstrap --web

situation "bootstrap, for everything, on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/bootstrap || fail "bootstrap"
installed_as_root_without_questions "bootstrap"
installs_all "bootstrap" "${build_needs[@]}" "${package_needs[@]}" "${toolchain[@]}" \
  "${cross_needs[@]}" "${cross_toolchain[@]}" "${windows_needs[@]}" "${web_needs[@]}" \
  "${web_toolchain[@]}"
installs_a_font "bootstrap"
added_cross_architectures "bootstrap"
# The npm packages after Debian's, from the lock file, without their install scripts; and once.
grep -qx 'npm ci --ignore-scripts --no-audit --no-fund as 0' "$machine/state/log" ||
  fail "bootstrap does not install the lock file's npm packages without their scripts"
quiet_once_installed script/bootstrap
[ "$(npm_installs)" = 1 ] || fail "bootstrap installs the npm packages again"

situation "every mode where the libraries are installed for a second architecture too"
awk '$1 ~ /^lib/ { print $1, "arm64", $3 } { print }' "$machine/state/packages" >"$work/packages"
mv "$work/packages" "$machine/state/packages"
echo arm64 >"$machine/state/foreign_architectures"
for mode in --run --package ''; do
  quiet_once_installed script/bootstrap $mode
done

situation "bootstrap with a mode it does not know"
new_machine 0 no-sudo
! on_machine script/bootstrap --tests || fail "bootstrap --tests succeeded"
[ "$(apt_calls)" = 0 ] || fail "bootstrap --tests called apt-get"

situation "script/run on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/run || fail "script/run"
installs_all "script/run" "${build_needs[@]}"
installs_a_font "script/run"
installs_none "script/run" "${toolchain[@]}" dpkg-dev lintian appstream
made=$(sed -n 's/^cmake built default: //p' "$machine/state/log")
[ -n "$made" ] || fail "script/run did not build the default preset"
[ "$(tail -n 1 "$machine/state/log")" = "program started: $made " ] ||
  fail "script/run did not end by starting $made, which its build made"

situation "script/package on a fresh machine, as root"
new_machine 0 no-sudo
on_machine script/package || fail "script/package"
installs_all "script/package" "${build_needs[@]}" "${package_needs[@]}"
installs_none "script/package" "${toolchain[@]}"
packed=$(sed -n 's/^cpack packed //p' "$machine/state/log")
[ -n "$packed" ] || fail "script/package did not pack the package"
[ "$(tail -n 1 "$machine/output")" = "$packed" ] || fail "script/package does not end by naming $packed"

for architecture in "${cross_architectures[@]}"; do
  situation "script/package $architecture on a fresh machine, as root"
  new_machine 0 no-sudo
  on_machine script/package "$architecture" || fail "script/package $architecture"
  installs_all "script/package $architecture" "${build_needs[@]}" "${package_needs[@]}" \
    "${cross_needs[@]}"
  installs_none "script/package $architecture" "${toolchain[@]}" "${cross_toolchain[@]}"
  added_cross_architectures "script/package $architecture"
  grep -q "^cmake configured package-cross with .*DICETALLY_ARCHITECTURE=$architecture\b" \
    "$machine/state/log" || fail "script/package $architecture did not configure for $architecture"
  grep -q "^cmake built build-package-$architecture: " "$machine/state/log" ||
    fail "script/package $architecture did not build in build-package-$architecture"
  quiet_once_installed script/bootstrap --cross
done

situation "script/package for an architecture not in the list"
new_machine 0 no-sudo
! on_machine script/package mips64el || fail "script/package mips64el succeeded"
[ "$(apt_calls)" = 0 ] || fail "script/package mips64el called apt-get"

situation "CI's script, script/test, on a fresh machine, as root"
new_machine 0 no-sudo
mkdir "$machine/tree/.ci"
cp "$source_dir/.ci/run" "$machine/tree/.ci/"
# The static checks, the package's checks and the other systems' builds, which script/test runs,
# log that they ran: those builds need compilers and emulators that the fakes do not play, and
# script/cross and script/windows are tested where they run.
mkdir "$machine/tree/tests"
for step in script/web script/check tests/package_test.sh script/cross script/windows; do
  printf '#!/bin/sh\necho %s "$@" >>"%s"\n' "$step" "$machine/state/log" >"$machine/tree/$step"
  chmod +x "$machine/tree/$step"
done
on_machine bash .ci/run || fail ".ci/run"
installs_all ".ci/run" "${build_needs[@]}" "${package_needs[@]}" "${toolchain[@]}"
# The web page first, whose site the optimised build's tests load; then each build with its
# tests, optimised, then checked, then with Clang, then under the sanitizers, then the package as
# a packager builds it, and its checks on that build; then, but for --native, the Raspberry Pi's
# two architectures and Windows.
steps() {
  sed -n 's/^\(cmake built [a-z-]*\): .*/\1/p; /^\(cmake configured\|ctest\|cpack\|script\|tests\)/p' \
    "$machine/state/log"
}
native_steps='script/web
cmake configured default with BUILD_TESTING=ON
cmake built default
ctest tested default
script/check
cmake configured clang with BUILD_TESTING=ON CMAKE_CXX_COMPILER=clang++
cmake built clang
ctest tested clang
cmake configured asan with BUILD_TESTING=ON DICETALLY_SANITIZERS=ON
cmake built asan
ctest tested asan
cmake configured package with BUILD_TESTING=OFF
cmake built build-package
cpack packed build-package/dicetally_1.0_amd64.deb
tests/package_test.sh build-package'
diff -u <(echo "$native_steps"; printf 'script/cross %s\n' "${cross_architectures[@]}"
  echo script/windows) \
  <(steps) ||
  fail ".ci/run does not take every step of script/test in order"
: >"$machine/state/log"
on_machine script/test --native || fail "script/test --native"
diff -u <(echo "$native_steps") <(steps) || fail "script/test --native does not take the native steps alone"

echo "scripts: ok"
