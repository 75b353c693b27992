#!/usr/bin/env bash
# Form1 with a sum in its text box, under Wine on the run's desktop at a given DPI, used as a person
# uses it: real key presses and mouse moves through XTEST (arrows, Shift+arrows, Home/End, PgUp/PgDn,
# Ctrl+A, Ctrl+C, a drag past the bottom edge, a double click, the wheel, the context menu from
# Shift+F10), each one's effect read back as another program reads an edit control (the selection,
# the caret, the first line in view, the line numbering and a line's text, the accessible value,
# the clipboard) by text_view_check.exe. The form and its text must measure in proportion to the DPI.
#
#   result_window_test.sh HOST_EXE MSAA_CHECK_EXE TEXT_VIEW_CHECK_EXE WINE DPI SCREENSHOT_DIR
#
# The DPI is set in the Wine prefix the test runs in (WINEPREFIX): give a DPI other than 96 a
# prefix of its own.
set -euo pipefail

host=$1
msaa_check=$2
text_view_check=$3
wine=$4
dpi=$5
screenshot_dir=$6
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=wine_windows.sh
source "$here/wine_windows.sh"
# Offsets in the text count characters, as the text view does, and the text is Cyrillic.
export LC_ALL=C.UTF-8

begin_desktop_test TERM host_pid

scaled() { echo $(($1 * dpi / 96)); }
# near EXPECTED MEASURED: within a sixteenth, as a font hinted at another size measures.
near() { (($2 - $1 <= $1 / 16 && $1 - $2 <= $1 / 16)); }

"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >"$work/reg.log" 2>&1 ||
    fail "LogPixels could not be set to $dpi in the Wine prefix"

# The second line is long enough to wrap the text far past the box's visible lines.
first='1,2,3'
second=$(seq -s , -100 100)
"$wine" "$host" "$first" "$second" >"$work/host.log" 2>&1 &
host_pid=$!

# The component's start-up boxes, then those of the assignment.
close_boxes "Constustor" "Addition" 'Input polinoms here\r\n' "" "" \
    "SetPolinoms" "Addition" "$first\\r\\n$second\\r\\n" "" ""
wait_for_window Form1
form=$window
wait_until 10 has_focus "$form" || fail "Form1 did not get the focus"

# view COMMAND [TITLE [ARGUMENT]]: what text_view_check reads, in one run, its status kept.
view() { wine_read "$work/check.log" "$text_view_check" "$@"; }
state=''
read_state() { state=$(view state Form1) || fail "Form1's memo could not be read: $(tail -n 3 "$work/check.log")"; }
field() { sed -n "s/^$1: //p" <<<"$state"; }
x_test_details() { echo "last state read:"$'\n'"$state"; }

# The text, read through MSAA, is the sum the component wrote.
value=$(view value Form1) || fail "the memo's accessible value could not be read"
text=${value//'\r\n'/$'\r\n'}
read_state
[[ ${#text} == "$(field 'text length')" ]] || fail "the accessible value is not the memo's whole text: $value"
[[ $text == "Полином 1: 1+2*(x^1)+3*(x^2)"$'\r\n\r\n'"Полином 2: -100-99*(x^1)-98*(x^2)"* ]] ||
    fail "the memo does not show the two polynomials: $value"
[[ $text == *$'\r\n\r\n'"Результат:  -99-97*(x^1)-95*(x^2)-97*(x^3)"*"+100*(x^200)"$'\r\n\r\n' ]] ||
    fail "the memo does not show the sum: $value"
length=${#text}
first_line=${text%%$'\r'*}
second_line_start=$((${#first_line} + 4))
first_word=${text%% *}

# The measures at this DPI: at 96 the form is 870x640 outside, the memo 340x105 at 56,192, and the
# description's font (Wine's MS Sans Serif) sets its lines 13 pixels apart and the first ten
# characters 66 pixels wide.
measures=$(view measure Form1) || fail "Form1 could not be measured"
measure() { sed -n "s/^$1: //p" <<<"$measures"; }
[[ $(measure 'form outer size') == "$(scaled 870)x$(scaled 640)" ]] ||
    fail "Form1 at $dpi dpi is not $(scaled 870)x$(scaled 640): $measures"
[[ $(measure 'memo bounds') == "$(scaled 56),$(scaled 192) $(scaled 340)x$(scaled 105)" ]] ||
    fail "the memo at $dpi dpi is not at $(scaled 56),$(scaled 192) $(scaled 340)x$(scaled 105): $measures"
line_height=$(measure 'line height')
near "$(scaled 13)" "$line_height" || fail "lines at $dpi dpi are not about $(scaled 13) pixels apart: $measures"
near "$(scaled 66)" "$(measure 'first ten characters wide')" ||
    fail "the first ten characters at $dpi dpi are not about $(scaled 66) pixels wide: $measures"

# read_line NUMBER: display line NUMBER as the edit control's messages give it, read into $line_info.
line_info=''
read_line() {
    line_info=$(view line Form1 "$1") || fail "line $1 of Form1's memo could not be read: $(tail -n 3 "$work/check.log")"
}
line_field() { sed -n "s/^$1: //p" <<<"$line_info"; }
# check_line NUMBER: the line's start and length mark out of the accessible value the text that
# EM_GETLINE copies, and the line ends where the wrap or a line break ends it: its start is drawn at
# the left padding, its last character on the same row, and the next line starts a row lower.
check_line() {
    read_line "$1"
    local index length next start_y
    index=$(line_field index) length=$(line_field length) next=$(line_field 'next index')
    [[ $(line_field 'line of index') == "$1" ]] || fail "line $1 starts at $index, which is on another line: $line_info"
    ((length > 0)) || fail "line $1 is empty: $line_info"
    start_y=$(line_field 'start at' | cut -d, -f2)
    [[ $(line_field 'start at') == "$(scaled 2),$start_y" ]] || fail "line $1 does not start at the left padding: $line_info"
    [[ $(line_field 'last at' | cut -d, -f2) == "$start_y" ]] || fail "line $1 does not end on its own row: $line_info"
    [[ $(line_field 'next at') == "$(scaled 2),$((start_y + line_height))" ]] ||
        fail "line $1 is not followed by a line a row lower at the left padding: $line_info"
    [[ $(line_field text) == "${text:index:length}" ]] ||
        fail "line $1 is not \"${text:index:length}\" of the accessible value: $line_info"
    ((next == index + length)) || [[ $next == $((index + length + 2)) && ${text:index+length:2} == $'\r\n' ]] ||
        fail "line $1 does not end where the next one starts or at a line break: $line_info"
}

# The line numbering the edit control's messages give: the text wraps past the visible lines, the
# first line in view, drawn at the text area's top, is the line of the character at its top left
# corner.
visible=$(($(scaled 105) / line_height))
check_line_numbering() {
    read_state
    local lines first
    lines=$(field lines) first=$(field 'first visible line')
    ((lines > visible)) || fail "$lines lines counted, not more than the $visible in view"
    [[ $(field 'top line') == "$first" ]] ||
        fail "the first visible line is $first, yet the character at the top left corner is on line $(field 'top line')"
    check_line "$first"
    [[ $(line_field 'start at') == "$(scaled 2),$(scaled 1)" ]] || fail "the first visible line $first is not drawn at the top"
}
# caret_on LINE: the caret, with nothing selected, is on display line LINE, which starts where
# EM_LINEINDEX puts the caret's line.
caret_on() {
    [[ $(field 'caret line') == "$1" && $(field 'end line') == "$1" ]] ||
        fail "the caret is not on line $1: $state"
    read_line "$1"
    [[ $(field 'caret line start') == "$(line_field index)" ]] ||
        fail "the caret's line starts elsewhere than line $1: $state"$'\n'"$line_info"
}
check_line_numbering

# The caret stands where the selection ends, which is where the keys moved it.
caret_follows() { [[ $(field caret) == "$(field 'end at') height "* ]]; }
selection_is() { read_state && [[ $(field selection) == "$1 $2" ]] && caret_follows; }
# keys_select START END KEY...: the keys, typed one after the other, leave START..END selected.
keys_select() {
    local start=$1 end=$2
    shift 2
    xdotool key --delay 50 "$@"
    wait_until 10 selection_is "$start" "$end" || fail "$* did not select $start..$end with the caret at its end"
}

keys_select 0 0 Home
keys_select 3 3 Right Right Right
keys_select 3 5 shift+Right shift+Right
keys_select 3 4 shift+Left
keys_select 2 2 Left Left
keys_select "${#first_line}" "${#first_line}" End
keys_select 0 0 Home
keys_select "$second_line_start" "$second_line_start" Down Down
caret_on 2
check_line 2

# Shift+Down selects to the next display line of the wrapped polynomial.
below_selected() {
    read_state && caret_follows || return 1
    local start end
    read -r start end <<<"$(field selection)"
    ((start == second_line_start && end > start))
}
xdotool key shift+Down
wait_until 10 below_selected || fail "Shift+Down did not select down to the next display line"
[[ $(field 'start at' | cut -d, -f2) -lt $(field 'end at' | cut -d, -f2) ]] ||
    fail "Shift+Down selected within one display line"
# With a selection, the caret's line is the one the selection begins on; the caret itself stands on
# the next one.
[[ $(field 'caret line') == 2 && $(field 'end line') == 3 ]] || fail "Shift+Down did not select from line 2 into line 3: $state"
read_line 3
[[ $(field 'caret line start') == "$(line_field index)" ]] || fail "the caret is not at line 3's start: $state"

top_is() { read_state && [[ $(field 'first visible line') == "$1" ]]; }
scrolled() { read_state && (($(field 'first visible line') > 0)); }
xdotool key Next
wait_until 10 scrolled || fail "PgDn did not scroll the text"
[[ $(field 'end at') != "out of view" ]] || fail "PgDn left the caret out of view"
check_line_numbering
caret_line=$(field 'caret line')
((caret_line > 3 && caret_line >= $(field 'first visible line') && caret_line < $(field 'first visible line') + visible)) ||
    fail "PgDn did not move the caret down to a line in view: $state"
caret_on "$caret_line"
xdotool key Prior
wait_until 10 top_is 0 || fail "PgUp did not scroll back to the text's beginning"

keys_select 0 "$length" ctrl+a

# The clipboard's text as Windows programs paste it: Unicode, with CR LF line ends.
clipboard_holds_text() { [[ $(view clipboard) == "$value" ]]; }
view clear-clipboard || fail "the clipboard could not be emptied"
xdotool key ctrl+c
wait_until 10 clipboard_holds_text || fail "Ctrl+C did not put the text on the clipboard: $(view clipboard)"

# point OFFSET: where the character at OFFSET is on the screen, as "x y"; fails when it is out of view.
point() {
    local at
    at=$(view point Form1 "$1" | sed -n 's/^point: //p')
    [[ -n $at && $at != "out of view" ]] && echo "${at/,/ }"
}

# A double click inside the first word selects that word.
keys_select 0 0 ctrl+Home
at=$(point 3) || fail "the first word is not in view"
read -r x y <<<"$at"
xdotool mousemove "$((x + 1))" "$((y + line_height / 2))" click --repeat 2 --delay 80 1
wait_until 10 selection_is 0 "${#first_word}" || fail "a double click did not select the word \"$first_word\""

# The wheel over the text scrolls it, whichever way it turns.
xdotool click 5
wait_until 10 scrolled || fail "the wheel turned down did not scroll the text"
[[ $(field 'start at') == "out of view" ]] || fail "the wheel scrolled, yet the text's beginning stays in view"
check_line_numbering
xdotool click 4
wait_until 10 top_is 0 || fail "the wheel turned up did not scroll back"

# A drag from the text's beginning held just below the text's bottom edge selects and scrolls on by
# itself, a line at a time, and goes on after the pointer moves there. (Moving past the edge also
# scrolls, a line a move: the counts are taken once the pointer stands still.)
at=$(point 0) || fail "the text's beginning is not in view"
read -r x y <<<"$at"
# The client area's bottom row: below the text, as close as the wait between lines is longest.
read -r client_top client_height <<<"$(field 'client area' | sed 's/^[0-9]*,\([0-9]*\) [0-9]*x\([0-9]*\)$/\1 \2/')"
below=$((client_top + client_height - 1))
xdotool mousemove "$((x + 1))" "$((y + line_height / 2))" mousedown 1 mousemove "$((x + 40))" "$below"
scrolled_past() { read_state && (($(field 'first visible line') > $1)); }
sleep 0.3
read_state
wait_until 10 scrolled_past "$(field 'first visible line')" || fail "a drag held still below the memo did not scroll the text"
xdotool mousemove_relative -- 0 1
sleep 0.3
read_state
wait_until 10 scrolled_past "$(field 'first visible line')" ||
    fail "a drag stopped scrolling after the pointer moved below the memo"
xdotool mouseup 1
check_line_numbering
dragged_down() {
    local start end
    read -r start end <<<"$(field selection)"
    ((start == 0 && end > $(field top)))
}
read_state
dragged_down || fail "the drag did not select from the text's beginning into the scrolled lines"

# The context menu from the keyboard: Shift+F10, then an item's letter.
menu_is() { read_state && [[ $(field menu) == "$1" ]]; }
menu_choose() {
    xdotool key shift+F10
    wait_until 10 menu_is open || fail "Shift+F10 did not open the context menu"
    xdotool key "$1"
    wait_until 10 menu_is closed || fail "the context menu stayed open after \"$1\""
}
keys_select 0 0 ctrl+Home
menu_choose a
wait_until 10 selection_is 0 "$length" || fail "Select All from the context menu did not select the text"
view clear-clipboard || fail "the clipboard could not be emptied"
menu_choose c
wait_until 10 clipboard_holds_text || fail "Copy from the context menu did not put the text on the clipboard"

mkdir -p "$screenshot_dir"
import -window root "$screenshot_dir/polinom-windows-result-${dpi}dpi.png"
close_program Form1 "$host_pid"
host_pid=''
echo "PASS at $dpi dpi: ten boxes closed, Form1 $(measure 'form outer size') with the sum, keys, mouse, wheel, menu and clipboard"
