#!/bin/sh
# The engine's process-wide state, read from its compiled libraries: every
# writable object (.bss, .data and thread-local data, not the read-only data
# after relocation) of each engine library libkorva_FOLDER.a, by folder and
# source file, demangled; the compiler's and the sanitizers' own objects and
# the guard words of local statics aside. It must be the list in
# scripts/engine-state.txt, in a Release build as in the sanitizer build:
# an object that is not in the file is new state, and an object in the file
# that no longer exists must be taken off it, so that the file only shrinks
# towards its end state (the entries marked "keep").
#
#   sh scripts/check-state.sh LIBRARY_DIR [STATE_FILE]   prints every difference, fails if any
#   sh scripts/check-state.sh --list LIBRARY_DIR         prints the objects in the file's form
#   sh scripts/check-state.sh --self-test                shows that the check refuses what it must
set -e
export LC_ALL=C

# The writable objects of the libraries in $1, one "folder/file name" a line.
objects() {
  set -- "$1" "$1"/libkorva_*.a
  [ -f "$2" ] || { echo "no engine libraries libkorva_*.a in $1" >&2; return 1; }
  shift
  for lib in "$@"; do
    folder=$(basename "$lib" .a)
    folder=${folder#libkorva_}
    case $folder in front_*) continue ;; esac
    objdump -t "$lib" | awk -v folder="$folder" '
      /file format/ { obj = $1; sub(/:$/, "", obj); sub(/\.(cpp|cc)\.o$/, "", obj); sub(/\.o$/, "", obj); next }
      / O / {
        section = ""
        for (i = 1; i <= NF; ++i) if ($i ~ /^\./) { section = $i; break }
        if (section !~ /^\.(bss|data|tbss|tdata)(\.|$)/ || section ~ /^\.data\.rel\.ro/) next
        if ($NF ~ /^DW\.ref\./ || $NF ~ /^_ZGV/ || $NF ~ /^_*(odr_)?(asan|ubsan|sancov)/) next
        print folder "/" obj " " $NF
      }'
  done | c++filt | sort -u
}

# The listed objects of the state file: its lines "mark folder/file name".
listed() {
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$1" | awk '{ $1 = ""; sub(/^ /, ""); print }' | sort -u
}

check() {
  built=$(mktemp)
  want=$(mktemp)
  objects "$1" >"$built" || { rm -f "$built" "$want"; return 1; }
  listed "$2" >"$want"
  bad=0
  comm -23 "$built" "$want" | while IFS= read -r o; do echo "new state, not in $2: $o"; done
  comm -13 "$built" "$want" | while IFS= read -r o; do echo "listed in $2 but no longer built: $o (take it off)"; done
  [ -z "$(comm -3 "$built" "$want")" ] || bad=1
  rm -f "$built" "$want"
  return $bad
}

if [ "$1" = "--self-test" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  cxx=${CXX:-c++}
  # A link with a table of its own, a counter hidden in its file, a
  # function-local static and constants of every kind (none of them state).
  cat >"$dir/tables.cpp" <<'EOF'
#include <string_view>
namespace korva::linkx {
struct Tables { float a[10]; int n; };
Tables tables;
namespace { int counter = 3; }
int next() { static int calls; return ++calls + ++counter; }
extern const int kLimit = 12;
constexpr std::string_view kTitle = "LINK X";
const char* title() { return kTitle.data(); }
}
EOF
  (cd "$dir" && $cxx -std=c++20 -O2 -c tables.cpp -o tables.cpp.o && ar rc libkorva_linkx.a tables.cpp.o)
  cat >"$dir/state.txt" <<'EOF'
# a comment
work linkx/tables korva::linkx::tables
work linkx/tables korva::linkx::(anonymous namespace)::counter
keep linkx/tables korva::linkx::next()::calls
EOF
  check "$dir" "$dir/state.txt" >/dev/null || { echo "self-test: a listed library was refused"; exit 1; }
  grep -v counter "$dir/state.txt" >"$dir/fewer.txt"
  if check "$dir" "$dir/fewer.txt" >/dev/null; then echo "self-test: an unlisted object was not refused"; exit 1; fi
  cp "$dir/state.txt" "$dir/more.txt"
  echo "work linkx/tables korva::linkx::gone" >>"$dir/more.txt"
  if check "$dir" "$dir/more.txt" >/dev/null; then echo "self-test: a listed object that is gone was not refused"; exit 1; fi
  echo "self-test: listed objects accepted, new and gone objects refused, constants not taken for state"
  exit 0
fi

if [ "$1" = "--list" ]; then
  objects "$2"
  exit 0
fi

[ -n "$1" ] || { echo "usage: sh scripts/check-state.sh LIBRARY_DIR [STATE_FILE]" >&2; exit 2; }
check "$1" "${2:-$(dirname "$0")/engine-state.txt}"
