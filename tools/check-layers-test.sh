#!/usr/bin/env bash
# Plants one include at a time in a small copy of the folders and expects tools/check-layers.sh to
# pass or fail on it. Arguments: the checker.
set -u
checker=${1:-"$(dirname "$0")/check-layers.sh"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case <expect pass|fail> <file under the root> <line> <what it shows>
case_() {
  local expect=$1 file=$2 line=$3 what=$4
  rm -rf "$work/root"
  mkdir -p "$work/root"/{core,engine,table,ui,records,special,platform}
  printf '// own\n#include "core/settings/settings_record.h"\n' > "$work/root/engine/clean.cpp"
  mkdir -p "$(dirname "$work/root/$file")"
  printf '%s\n' "$line" >> "$work/root/$file"
  if "$checker" "$work/root" > "$work/out" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$expect" ]; then
    echo "FAILED: $what: expected $expect, got $got"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  fi
}

case_ pass engine/a.cpp '#include "engine/model/table_services.h"'   "engine including engine"
case_ pass engine/a.cpp '#include "core/services/services.h"'           "engine including core"
case_ pass engine/a.cpp '#include "platform/pixel_rect.h"'     "engine including platform"
case_ fail engine/a.cpp '#include "table/places/card_places.h"'       "engine including table"
case_ fail engine/a.h   '#include "table/places/hit_testing.h"'       "engine header including table (a name with _test in it)"
case_ fail engine/a.cpp '#include "ui/main_window/main_window.h"'          "engine including ui"
case_ fail engine/a.cpp '#include "records/statistics/game_records.h"'    "engine including records"
case_ fail engine/a.cpp '#include "special/families.h"'        "engine including special"
case_ fail engine/a.cpp '#include <QWidget>'                   "engine using a widget"
case_ pass engine/a_test.cpp '#include "table/places/card_places.h"'  "an engine test building a real table"
case_ pass table/a.cpp  '#include "engine/model/table_model.h"'      "table including engine"
case_ fail table/a.cpp  '#include "ui/main_window/main_window.h"'          "table including ui"
case_ pass core/a.cpp   '#include "platform/sound_output.h"'   "core including the sound output"
case_ fail core/a.cpp   '#include "platform/canvas.h"'         "core including another platform piece"
case_ fail core/a.h     '#include "engine/params/game_params.h"'      "core including engine"
case_ fail core/a.cpp   '#include "table/places/card_size.h"'         "core including table"
case_ fail core/a.cpp   '#include "ui/main_window/main_window.h"'          "core including ui"
case_ pass ui/a.cpp     '#include "table/table_services.h"'    "ui including anything"
case_ fail engine/rules/special/a.cpp '#include "table/layouts/layout_context.h"' "a feature folder of engine including table"
case_ fail table/layouts/a.cpp '#include "ui/dialogs/message_boxes.h"' "a feature folder of table including ui"
case_ fail core/a/b.h   '#include "special/gaps.h"'            "a subfolder of core including special"

if [ "$failures" -ne 0 ]; then
  echo "layering check test: $failures failed"
  exit 1
fi
echo "layering check test: passed"
