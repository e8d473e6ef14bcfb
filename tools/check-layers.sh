#!/usr/bin/env bash
# The rules and model code (engine/) must not use widgets: it reaches windows through the
# service interfaces of core/. Prints the offending lines and fails when it does.
set -u
root=${1:-.}
hits=$(grep -rn -E '#include\s*<(QtWidgets|QWidget|QMainWindow|QDialog|QMessageBox|QApplication|QAbstractButton|QLabel|QPushButton)' "$root/engine" --include='*.h' --include='*.cpp' | grep -v '_test\.cpp' || true)
if [ -n "$hits" ]; then
  echo "engine/ must not use widgets:"
  echo "$hits"
  exit 1
fi
echo "layering: 1 passed, 0 failed"
