#!/usr/bin/env bash
# scripts/check_layers.sh over small trees of one include each: every
# spelling of a forbidden include fails it, the allowed ones pass.
set -euo pipefail
checker=$(realpath "$(dirname "$0")/../scripts/check_layers.sh")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
check() {
  local expected=$1 file=$2 include=$3
  local tree=$work/case
  rm -rf "$tree"
  mkdir -p "$tree"
  cat >"$tree/CMakeLists.txt" <<'CMAKE'
target_link_libraries(tb_base PUBLIC Qt6::Core)
target_link_libraries(tb_text PUBLIC Qt6::Core)
target_link_libraries(tb_tags PUBLIC tb_text Qt6::Core)
target_link_libraries(tb_library PUBLIC tb_tags tb_text tb_base Qt6::Core)
target_link_libraries(tb_ui PUBLIC tb_library Qt6::Widgets)
target_link_libraries(tunebarrow-cli PRIVATE tb_library)
CMAKE
  mkdir -p "$tree/$(dirname "$file")"
  printf '%s\n' "$include" >"$tree/$file"
  local result=pass
  bash "$checker" "$tree" 2>/dev/null || result=fail
  if [[ $result != "$expected" ]]; then
    echo "check_layers_test: $file with '$include': wanted $expected, got $result" >&2
    failures=$((failures + 1))
  fi
}

check pass tags/a.cpp '#include "text/x.h"'
check pass library/a.cpp '#include "library/x.h"'
check pass library/a.cpp '#include <QString>'
check pass library/a.cpp '#include "base/x.h"'
check pass ui/windows/a.cpp '#include "ui/common/x.h"'
check pass ui/program.cpp '#include "ui/main/x.h"'
check pass cli/a.cpp '#include "tags/x.h"'
check fail tags/a.cpp '#include "base/x.h"'
check fail text/a.cpp '#include "tags/x.h"'
check fail text/a.cpp '# include "tags/x.h"'
check fail text/a.cpp '  #  include   "tags/x.h"'
check fail text/a.cpp '#include <tags/x.h>'
check fail text/a.cpp '#include "../tags/x.h"'
check fail text/sub/a.h '#include "../../tags/x.h"'
check fail ui/common/a.cpp '#include "ui/windows/x.h"'
check fail ui/windows/a.cpp '#include "ui/main/x.h"'
check fail ui/main/a.cpp '#include "ui/program.h"'
check fail ui/main/a.cpp '#include "../program.h"'
check fail cli/a.cpp '#include "ui/common/x.h"'
check fail misc/a.cpp '#include "text/x.h"'
exit $((failures > 0))
