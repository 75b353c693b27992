# Sourced, after desktop.sh, by the tests that listen to the Orca screen reader on the run's desktop
# and its accessibility bus: a speech-dispatcher whose one output module writes every utterance to a
# file instead of a sound card, for Orca to speak through.

screen_reader_tools=(orca speech-dispatcher gsettings)

# missing_screen_reader_tool: prints the first tool that is not installed; fails when none is.
missing_screen_reader_tool() {
    local tool
    for tool in "${screen_reader_tools[@]}"; do
        command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
    done
    return 1
}

# x_test_details: what a failing test shows first: what was spoken up to then.
x_test_details() {
    echo "--- spoken so far:"
    cat "$spoken" 2>/dev/null || true
}

# spoke_in_order LINE...: the spoken lines hold these lines, in this order (others between them).
spoke_in_order() {
    python3 - "$spoken" "$@" <<'EOF'
import sys
lines = open(sys.argv[1], encoding="utf-8", errors="replace").read().split("\n") if sys.argv[1] else []
at = 0
for wanted in sys.argv[2:]:
    while at < len(lines) and lines[at] != wanted:
        at += 1
    if at == len(lines):
        sys.exit(1)
    at += 1
EOF
}

# start_screen_reader WORK_DIR: on the run's desktop, a user of our own (settings, speech
# configuration and runtime files under WORK_DIR: a speech-dispatcher's socket of this test alone),
# speech-dispatcher and Orca, waited for until Orca says it is on. Sets spoken (the file of what is
# said), speech_pid and orca_pid; on failure returns 1 with the reason in screen_reader_error.
start_screen_reader() {
    local work=$1
    spoken=$work/spoken.txt
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
    export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    gsettings set org.gnome.desktop.interface toolkit-accessibility true

    # The generic module runs this command for every utterance. No sound card is needed, but
    # speech-dispatcher insists on an audio method.
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
EOF
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "capture"
EOF
    : >"$spoken"
    speech-dispatcher --run-single --timeout 0 --log-level 3 >"$work/speech-dispatcher.log" 2>&1 &
    speech_pid=$!
    wait_until 10 test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ||
        { screen_reader_error="speech-dispatcher did not start"; return 1; }

    orca --replace >"$work/orca.log" 2>&1 &
    orca_pid=$!
    wait_until 40 spoke_in_order "Screen reader on." || { screen_reader_error="Orca did not start speaking"; return 1; }
}
