#!/bin/sh
# The layers of the engine, read from its include lines: common at the
# bottom, tapes above it, the links side by side above that, run on top.
# A folder includes its own headers and those of the layers below it; a
# link never includes another link, and nothing but run includes run.
# Project includes are written "folder/name.h".
#
#   sh scripts/check-includes.sh [ENGINE_DIR]   prints every offending line, fails if any
#   sh scripts/check-includes.sh --self-test    shows that the check refuses what it must
set -e

check() {
  files=$(find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
  [ -n "$files" ] || { echo "no sources under $1"; return 1; }
  # shellcheck disable=SC2086
  awk '
    function allowed(from, to) {
      if (from == "run" || to == from || to == "common") return 1
      if (to == "tapes") return from != "common"
      return 0
    }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
      n = split(FILENAME, p, "/")
      from = p[n - 1]
      match($0, /"[^"]*"/)
      inc = substr($0, RSTART + 1, RLENGTH - 2)
      if (inc !~ /^[a-z0-9_]+\/[^\/]+$/) {
        print FILENAME ":" FNR ": write project includes as folder/name.h: " $0
        bad = 1
        next
      }
      split(inc, q, "/")
      if (!allowed(from, q[1])) {
        print FILENAME ":" FNR ": " from "/ may not include " q[1] "/: " $0
        bad = 1
      }
    }
    END { exit bad }
  ' $files
}

if [ "$1" = "--self-test" ]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  mkdir -p "$dir/common" "$dir/tapes" "$dir/arch" "$dir/geometry" "$dir/run"
  echo '#include "common/a.h"' >"$dir/common/a.cpp"
  echo '#include "common/a.h"' >"$dir/tapes/t.cpp"
  printf '#include "tapes/t.h"\n#include "arch/x.h"\n' >"$dir/arch/x.cpp"
  printf '#include "arch/x.h"\n#include "geometry/g.h"\n' >"$dir/run/r.cpp"
  check "$dir" >/dev/null || { echo "self-test: a sound tree was refused"; exit 1; }
  for bad in 'arch/x.cpp:#include "geometry/g.h"' 'arch/x.cpp:#include "run/links.h"' \
             'tapes/t.cpp:#include "arch/x.h"' 'common/a.cpp:#include "tapes/t.h"' \
             'arch/x.cpp:#include "../geometry/g.h"'; do
    file=${bad%%:*}
    cp "$dir/$file" "$dir/keep"
    echo "${bad#*:}" >>"$dir/$file"
    if check "$dir" >/dev/null; then echo "self-test: not refused: $bad"; exit 1; fi
    mv "$dir/keep" "$dir/$file"
  done
  echo "self-test: sound tree accepted, every crossing refused"
  exit 0
fi

check "${1:-$(dirname "$0")/../engine}"
