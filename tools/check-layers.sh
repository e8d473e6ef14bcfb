#!/usr/bin/env bash
# The layers point one way (docs/ARCHITECTURE.md). Checks the includes of the sources under the
# given root (tests, *_test.cpp, are free to reach across layers to build their fixtures):
#   engine/  uses no widgets and includes nothing of table/, ui/, records/ or special/: it reaches
#            them through the service interfaces of core/ and engine/;
#   table/   includes nothing of ui/;
#   core/    includes nothing of the layers above it, and of platform/ only the sound output.
# Prints every offending line under the rule it breaks and fails when there is one.
set -u
root=${1:-.}
failed=0
passed=0

# includes <folder> <pattern>: the lines of the folder's sources (tests left out) whose include
# matches the extended regular expression.
includes() {
  [ -d "$root/$1" ] || return 0
  grep -rn -E "^\s*#\s*include\s*$2" "$root/$1" --include='*.h' --include='*.cpp' | grep -v '_test\.cpp:' || true
}

# rule <description> <offending lines>
rule() {
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

rule "engine/ must not use widgets" \
  "$(includes engine '<(QtWidgets|QWidget|QMainWindow|QDialog|QMessageBox|QApplication|QAbstractButton|QLabel|QPushButton)')"
rule "engine/ must not include table/, ui/, records/ or special/ (use the service interfaces)" \
  "$(includes engine '"(table|ui|records|special)/')"
rule "table/ must not include ui/" \
  "$(includes table '"ui/')"
rule "core/ must not include the layers above it (of platform/ only the sound output)" \
  "$(includes core '"(engine|table|ui|records|special|platform)/' | grep -v '"platform/sound_output\.h"' || true)"

echo "layering: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
