#!/usr/bin/env bash
# Runs script/check, with the project's own clang-format and clang-tidy settings, on a small tree
# of its own: clean, it passes; with one finding of each of its four checkers, it fails at that
# checker; without the web build's compile_commands.json, it fails before clang-tidy reads any.
# A check that passes whatever it reads guards nothing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=tests/test_lib.sh
source "$here/test_lib.sh"
show_on_failure() {
  sed 's/^/  script\/check: /' "$work/output"
}

# The tree: the script, the settings, and one formatted, warning-free source in a folder that
# the checks read, compiled as the build's compile_commands.json says, and one that only the web
# build compiles, as its compile_commands.json says, with emscripten. No code makes a Steps:
# clang-tidy's analyser, which follows the calls, then has nothing to say of its constructor, and
# a fault there is cppcheck's alone.
tree=$work/tree
mkdir -p "$tree/script" "$tree/build" "$tree/build-web"
cp "$source_dir/script/check" "$tree/script/"
cp "$source_dir/.clang-format" "$source_dir/.clang-tidy" "$tree/"
mkdir -p "$tree"/{engine,display,window,web,tests,test_support,bench,tools}
cat >"$tree/engine/sample.h" <<'CODE'
#pragma once

namespace sample {

class Counter {
 public:
  explicit Counter(int start) : count_(start) {}
  int Next() { return ++count_; }

 private:
  int count_;
};

class Steps {
 public:
  explicit Steps(int size) : size_(size), taken_(size) {}
  int Left() const { return size_ - taken_; }

 private:
  int size_;
  int taken_;
};

}  // namespace sample
CODE
cat >"$tree/engine/sample.cpp" <<'CODE'
#include "engine/sample.h"

namespace sample {

int Twice(int start) {
  Counter counter(start);
  counter.Next();
  return counter.Next();
}

}  // namespace sample
CODE
cat >"$tree/web/core.cpp" <<'CODE'
#include "engine/sample.h"

extern "C" {

int sample_twice(int start) {
  sample::Counter counter(start);
  counter.Next();
  return counter.Next();
}

}  // extern "C"
CODE
cat >"$tree/script/count" <<'CODE'
#!/usr/bin/env bash
# Prints how many files the folder it is given holds.
set -euo pipefail
here=$(dirname "$0")
# shellcheck source=tests/count.sh
source "$here/../tests/count.sh"
count_files "$1"
CODE
chmod +x "$tree/script/count"
cat >"$tree/tests/count.sh" <<'CODE'
# shellcheck shell=bash
# Sourced by script/count.
count_files() {
  find "$1" -type f | wc -l
}
CODE
cat >"$tree/build/compile_commands.json" <<JSON
[{"directory": "$tree", "file": "$tree/engine/sample.cpp",
  "command": "c++ -std=c++20 -I$tree -c $tree/engine/sample.cpp"}]
JSON
cat >"$tree/build-web/compile_commands.json" <<JSON
[{"directory": "$tree", "file": "$tree/engine/sample.cpp",
  "command": "em++ -std=c++20 -I$tree -c $tree/engine/sample.cpp"},
 {"directory": "$tree", "file": "$tree/web/core.cpp",
  "command": "em++ -std=c++20 -I$tree -c $tree/web/core.cpp"}]
JSON
git -C "$tree" init -q
git -C "$tree" add -A

# Runs script/check on the tree as it is now, its output in $work/output; its status is the
# function's.
check() { "$tree/script/check" >"$work/output" 2>&1; }

check || fail "the clean tree does not pass"
grep -qx 'static checks: clean' "$work/output" || fail "the clean tree passes without saying so"
echo "ok: a clean tree passes"

# Each finding, in a copy of the clean file, fails the check at the step that reads it, which
# names it: the next step's heading never shows.
findings=(
  "an unformatted header|engine/sample.h|s/int Next() { return ++count_; }/int Next(){return ++count_;}/|clang-format-violations|== clang-tidy"
  "a clang-tidy finding|engine/sample.cpp|s/^int Twice(int start) {/typedef int Count;\nint Twice(Count start) {/|modernize-use-using|== cppcheck"
  "a clang-tidy finding in the web build's own source|web/core.cpp|s/^int sample_twice(int start) {/typedef int Count;\nint sample_twice(Count start) {/|web/core.cpp:.*modernize-use-using|== cppcheck"
  "a cppcheck finding|engine/sample.h|s/ : size_(size), taken_(size) {}/ : size_(size) {}/|uninitMemberVar|== shellcheck"
  "a shellcheck finding in a script|script/count|s/^count_files \"\$1\"$/unused=1\ncount_files \"\$1\"/|SC2034|static checks: clean"
  "a shellcheck finding in a sourced file|tests/count.sh|s/^  find /  echo \"\$unset_total\"\n  find /|SC2154|static checks: clean"
)
for finding in "${findings[@]}"; do
  IFS='|' read -r what file edit said after <<<"$finding"
  cp "$tree/$file" "$work/clean"
  sed -i "$edit" "$tree/$file"
  ! cmp -s "$tree/$file" "$work/clean" || fail "$what: the edit changed nothing"
  ! check || fail "$what passes"
  grep -q "$said" "$work/output" || fail "$what fails, but its checker does not name it ($said)"
  ! grep -qx "$after" "$work/output" || fail "$what fails only after its step"
  cp "$work/clean" "$tree/$file"
  echo "ok: $what fails"
done
# Without the web build's compilation database the page's core would go unread: the check fails
# and says what to run.
mv "$tree/build-web" "$work/build-web"
! check || fail "a tree without build-web/compile_commands.json passes"
grep -q 'no build-web/compile_commands.json.*script/web' "$work/output" ||
  fail "a tree without build-web/compile_commands.json fails, but does not say to run script/web"
mv "$work/build-web" "$tree/build-web"
echo "ok: a tree without the web build's compilation database fails"
# cppcheck reads every folder of our sources: a finding in a file of any of them fails it.
for folder in engine display window web tests test_support bench tools; do
  cat >"$tree/$folder/planted.cpp" <<'CODE'
namespace planted {

class Steps {
 public:
  explicit Steps(int size) : size_(size) {}
  int Left() const { return size_ - taken_; }

 private:
  int size_;
  int taken_;
};

}  // namespace planted
CODE
  ! check || fail "a cppcheck finding in $folder/ passes"
  grep -q "^$folder/planted.cpp:.*uninitMemberVar" "$work/output" ||
    fail "a cppcheck finding in $folder/ fails, but not for its finding"
  rm "$tree/$folder/planted.cpp"
done
echo "ok: a cppcheck finding in any folder of sources fails"
echo "static checks: ok"
