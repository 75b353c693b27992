#!/usr/bin/env bash
# Qt Designer (designer-qt6) with the plugin, on the run's desktop: it opens a
# form that holds the widget, with no message box, its widget box shows the group "Polinom" and its
# object inspector the widget's class (the widget box's entries themselves, "Polinom memo", are not
# exposed to AT-SPI); the widget, clicked in the object inspector, shows its properties in the
# property editor with the values the form gives them. All read through AT-SPI.
#
#   designer_test.sh DESIGNER PLUGIN_DIR FORM SCREENSHOT_DIR
#   (PLUGIN_DIR: a folder whose designer/ holds the plugin)
set -euo pipefail

designer=$1 plugin_dir=$2 form=$3 screenshot_dir=$4
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"

begin_desktop_test TERM program_pid
export ATSPI_TIMEOUT=30
# Designer's own settings stay in the test's folder.
export HOME=$work XDG_CONFIG_HOME=$work/config
export QT_PLUGIN_PATH=$plugin_dir

"$designer" "$form" >"$work/designer.log" 2>&1 &
program_pid=$!
atspi named Polinom polinom::TPolinomWidget ||
    fail "Designer does not show the group \"Polinom\" and the widget, or a box is open"
atspi properties result delimiter , polinoms '1,2,3; 4,5,6' ||
    fail "the property editor does not show the widget's delimiter and polinoms as the form gives them"
mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/designer.png"
echo "PASS: Designer shows the group Polinom, the widget on the form and its properties, no box; screenshot $screenshot_dir/designer.png"
