#!/usr/bin/env bash
# The desktop program on the run's Wayland compositor (headless sway, no X server at all), started
# as from a Wayland session's menu: WAYLAND_DISPLAY set, neither DISPLAY nor QT_QPA_PLATFORM. It
# must start on Wayland by itself: its five boxes "Polinom", each a native Wayland window whose
# message a screen reader reads through AT-SPI as on X, closed by Enter, then Form1, 870x640, its
# text box read through AT-SPI as on X; Shift+F10 opens the text box's menu over it and Escape
# closes it; at the output's scale 2 Form1 keeps its size and place and the menu opened then draws
# at twice the pixels; closing Form1 ends it with status 0, and it prints nothing but the Wayland
# requests and events the test asks for. The pictures at scale 1 and 2 are kept in SCREENSHOT_DIR.
#
#   wayland_start_test.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail

program=$1
screenshot_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../desktop/desktop.sh
source "$here/../desktop/desktop.sh"
# shellcheck source=../desktop/wayland.sh
source "$here/../desktop/wayland.sh"

begin_wayland_test TERM program_pid

# Its requests to the compositor and the compositor's events (libwayland's, each line "[time] ..."),
# to see at which scale it draws; anything else it says is a failure.
WAYLAND_DEBUG=client "$program" >"$work/program.log" 2>"$work/wayland.txt" &
program_pid=$!
program_gone() { ! process_runs "$program_pid"; }
# A window so titled, new, or the program's end, which the caller then tells apart.
new_window_or_end() { program_gone || find_new_wayland_window "$1" "$seen"; }

# What each box says, as a screen reader reads it.
messages=(Constustor Addition $'Input polinoms here\r\n' '' '')
seen=''
for box in 1 2 3 4 5; do
    wait_until 30 new_window_or_end Polinom || fail "no box $box within 30 s"
    program_gone && fail "the program ended before box $box: $(cat "$work/program.log"; grep -v '^\[' "$work/wayland.txt")"
    wayland_windows | grep "^$new_window polinom " >/dev/null || fail "box $box is not the program's Wayland window"
    seen+=" $new_window"
    atspi box "${messages[box - 1]}" ||
        fail "a screen reader does not read box $box as $(printf %q "${messages[box - 1]}"): $(tail -n 1 "$work/atspi-check.log")"
    wayland_close_box "$new_window" "box $box"
done
wait_until 30 new_window_or_end Form1 || fail "no Form1 within 30 s of the last box"
program_gone && fail "the program ended instead of showing Form1: $(cat "$work/program.log"; grep -v '^\[' "$work/wayland.txt")"
form=$new_window
find_new_wayland_window Polinom "$seen" && fail "a sixth box opened"

# Form1's place on the output, in the output's own (logical) coordinates, as grim takes them.
form_field() { swaymsg -t get_tree | jq -r ".. | objects | select(.id? == $form) | $1"; }
form_geometry() { form_field '"\(.rect.x + .window_rect.x),\(.rect.y + .window_rect.y) \(.window_rect.width)x\(.window_rect.height)"'; }
form_picture() { grim -g "$(form_geometry)" "$1"; }
# differing_pixels A B: how many pixels of the two pictures differ.
differing_pixels() { printf '%.0f' "$(compare -metric AE "$1" "$2" null: 2>&1 || true)"; }
form_size=$(form_field '"\(.window_rect.width)x\(.window_rect.height)"')
[[ $form_size == 870x640 ]] || fail "Form1 is $form_size, not 870x640"
atspi memo Polinom1 || fail "a screen reader does not find Polinom1 as an empty read-only multi-line text"

# The menu: drawn over Form1 (a pop-up, which the compositor's tree does not list), then gone again.
# Only the text box's caret may differ from the picture before it.
wait_until 20 wayland_has_focus "$form" || fail "Form1 did not get the focus"
form_picture "$work/no-menu.png"
atspi menu wtype -M shift -k F10 -m shift || fail "Shift+F10 does not open the text box's menu"
form_picture "$work/menu.png"
(($(differing_pixels "$work/no-menu.png" "$work/menu.png") > 500)) || fail "the menu is not drawn over Form1"
wayland_keys Escape
menu_closed() { form_picture "$work/after-menu.png" && (($(differing_pixels "$work/no-menu.png" "$work/after-menu.png") < 100)); }
wait_until 10 menu_closed || fail "Escape did not close the menu"

# Scale 2 on an output twice as large: the same 1280x1024 to the program. Form1 keeps its size and
# place: its picture is the scale-1 one with each pixel doubled, but for the caret. (Qt 6.4 goes on
# drawing a window already shown at the scale it was shown at, which the compositor stretches; a
# window shown from then on, as the menu, draws at buffer scale 2, at twice the pixels.)
mkdir -p "$screenshot_dir"
grim "$screenshot_dir/polinom-wayland-scale1.png"
mode=$(swaymsg -t get_outputs | jq -r '.[0] | "\(.current_mode.width)x\(.current_mode.height)"')
output=$(swaymsg -t get_outputs | jq -r '.[0].name')
desktop_test_cleanup() { swaymsg output "$output" resolution "$mode" scale 1 >/dev/null; }
swaymsg output "$output" resolution "$((${mode%x*} * 2))x$((${mode#*x} * 2))" scale 2 >/dev/null
convert "$work/no-menu.png" -filter point -resize 200% "$work/no-menu-doubled.png"
drawn_at_scale_2() {
    form_picture "$work/scale2.png" && [[ $(identify -format %wx%h "$work/scale2.png") == 1740x1280 ]] &&
        (($(differing_pixels "$work/no-menu-doubled.png" "$work/scale2.png") < 200))
}
wait_until 20 drawn_at_scale_2 ||
    fail "at scale 2 Form1 is not its scale-1 picture doubled: $(identify -format %wx%h "$work/scale2.png") pixels, $(differing_pixels "$work/no-menu-doubled.png" "$work/scale2.png") differ"
form_size=$(form_field '"\(.window_rect.width)x\(.window_rect.height)"')
[[ $form_size == 870x640 ]] || fail "at scale 2 Form1 is $form_size, not 870x640"
requests_before_menu=$(wc -l <"$work/wayland.txt")
wayland_press_on "$form" shift+F10 || fail "Form1 lost the focus at scale 2"
menu_at_scale_2() { form_picture "$work/menu2.png" && (($(differing_pixels "$work/no-menu-doubled.png" "$work/menu2.png") > 2000)); }
wait_until 10 menu_at_scale_2 || fail "Shift+F10 opened no menu at scale 2"
grim "$screenshot_dir/polinom-wayland-scale2.png"
tail -n "+$((requests_before_menu + 1))" "$work/wayland.txt" | grep 'set_buffer_scale(2)' >/dev/null ||
    fail "the menu opened at scale 2 does not draw at buffer scale 2: $(grep -o 'set_buffer_scale([0-9]*)' "$work/wayland.txt" | sort | uniq -c)"
wayland_keys Escape
desktop_test_cleanup

swaymsg "[con_id=$form] kill" >/dev/null || fail "the compositor did not take the request to close Form1"
expect_clean_end "$program_pid" 20 "Form1 was closed"
program_pid=''
said=$(grep -v '^\[ *[0-9.]*\] ' "$work/wayland.txt" || true)
[[ ! -s $work/program.log && -z $said ]] || fail "the program printed: $(cat "$work/program.log") $said"
echo "ok: five boxes closed by Enter and Form1, native Wayland windows; Form1 read, its menu opened and closed, drawn at scale 1 and 2; closing Form1 ended the program; pictures in $screenshot_dir"
