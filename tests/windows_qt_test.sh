#!/usr/bin/env bash
# script/windows-qt on a machine of fakes: its Qt for Windows is built again whenever what it was
# built from or with changes (the source's version, the compiler, any of the options), or when an
# earlier build never finished, and only then; each time the script prints the folder to use. The
# fakes stand for apt-get, which fetches the source, CMake, which builds and installs it, and the
# compiler and dpkg-query, which tell their versions; they log what they are asked to do. The
# script's cache is a folder of the test's own, given as XDG_CACHE_HOME.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/test_lib.sh
source "$here/test_lib.sh"
show_on_failure() {
  sed 's/^/  log: /' "$work/log"
  sed 's/^/  output: /' "$work/output"
}

# A copy of the script, to change its options in, and the fakes.
mkdir -p "$work/tree/script" "$work/bin" "$work/cache"
cp "$source_dir/script/windows-qt" "$work/tree/script/"
echo '6.4.2+dfsg-10' >"$work/qt-version"
echo '12-posix' >"$work/compiler-version"
: >"$work/log"
cat >"$work/bin/dpkg-query" <<EOF
#!/bin/sh
cat "$work/qt-version"
EOF
cat >"$work/bin/x86_64-w64-mingw32-g++-posix" <<EOF
#!/bin/sh
[ "\$1" = -dumpfullversion ] && cat "$work/compiler-version"
EOF
# apt-get: a mirror among the machine's sources, and the source unpacked where it is asked for.
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
for argument; do last=\$argument; done
case " \$* " in
  *' indextargets '*) echo 'http://mirror.invalid/debian bookworm deb' ;;
  *' source '*)
    echo "apt-get source \$last" >>"$work/log"
    version=\${last#*=}
    mkdir -p "qt6-base-\${version%-*}/debian"
    echo "Qt's copyright" >"qt6-base-\${version%-*}/debian/copyright" ;;
esac
EOF
# CMake: configuring notes the prefix and the options, installing puts a file under the prefix.
cat >"$work/bin/cmake" <<EOF
#!/bin/bash
set -e
case "\$1" in
  --build) echo "cmake build" >>"$work/log" ;;
  --install)
    prefix=\$(cat "\$2/prefix")
    mkdir -p "\$DESTDIR\$prefix/bin"
    cat "\$2/options" >"\$DESTDIR\$prefix/bin/built-with" ;;
  *)
    while [ \$# -gt 0 ]; do
      case "\$1" in
        -B) build=\$2; shift ;;
        -DCMAKE_INSTALL_PREFIX=*) prefix=\${1#*=} ;;
        -DFEATURE_*) options+=" \$1" ;;
      esac
      shift
    done
    mkdir -p "\$build"
    echo "\$prefix" >"\$build/prefix"
    echo "\$options" >"\$build/options"
    echo "cmake configure\$options" >>"$work/log" ;;
esac
EOF
chmod +x "$work/bin"/*

# Runs the script: $qt is the folder it prints, $done what the fakes did meanwhile.
run() {
  local before
  before=$(wc -l <"$work/log")
  PATH=$work/bin:$PATH XDG_CACHE_HOME=$work/cache "$work/tree/script/windows-qt" \
    >"$work/output" 2>&1 || fail "script/windows-qt failed: $1"
  qt=$(tail -n 1 "$work/output")
  [ -f "$qt/bin/built-with" ] || fail "script/windows-qt printed $qt, which holds no Qt: $1"
  done=$(tail -n +$((before + 1)) "$work/log")
}
builds() {
  run "$1"
  grep -q '^apt-get source qt6-base=' <<<"$done" || fail "no source was fetched: $1"
  grep -q '^cmake build' <<<"$done" || fail "Qt was not built again: $1"
  echo "ok: built again: $1"
}
reuses() {
  run "$1"
  [ -z "$done" ] || fail "Qt was built again: $1"
  echo "ok: reused: $1"
}

builds "nothing is cached"
folder=$qt
[ "$folder" = "$work/cache/dicetally/qtbase-6.4.2+dfsg-10-mingw-w64-x86_64" ] ||
  fail "Qt is in $folder, not under the cache with the source's version"
reuses "the same source, compiler and options"

echo '13-posix' >"$work/compiler-version"
builds "another compiler"
reuses "the same source, compiler and options"

sed -i 's/-DFEATURE_gif=OFF/-DFEATURE_gif=ON/' "$work/tree/script/windows-qt"
grep -q -- '-DFEATURE_gif=ON' "$work/tree/script/windows-qt" || fail "the script has no option FEATURE_gif"
builds "an option changed"
grep -q -- '-DFEATURE_gif=ON' "$qt/bin/built-with" || fail "the Qt built is not the changed option's"
reuses "the same source, compiler and options"

sed -i 's/-DFEATURE_gif=ON/-DFEATURE_gif=ON -DFEATURE_movie=OFF/' "$work/tree/script/windows-qt"
builds "an option added"
reuses "the same source, compiler and options"

# A build cut short after the folder was in place, before the script could note what it was
# built with.
rm "$qt/dicetally-recipe.txt"
builds "the folder's build never finished"

echo '6.4.2+dfsg-11' >"$work/qt-version"
builds "another version of the source"
[ "$qt" != "$folder" ] || fail "another version's Qt is in the same folder, $qt"
echo "windows-qt: ok"
