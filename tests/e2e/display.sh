#!/usr/bin/env bash
# Started where there is no display, or where the one named cannot be opened, the game
# says so in one line on stderr and ends with status 1: no abort, no Qt advice.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

# A display number no X server here answers to.
unused_display() {
    local n=500
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
        n=$((n + 1))
    done
    echo ":$n"
}

# run_without_display VARIABLE=VALUE...: the game with only these of DISPLAY and
# WAYLAND_DISPLAY set and no platform chosen; GAME_STATUS, and the output in err/out.
run_without_display() {
    mkdir -m 700 "$E2E_TMP/runtime"
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$@" \
        "$E2E_GAME" </dev/null >"$E2E_TMP/out" 2>"$E2E_TMP/err" &
    GAME_PID=$!
    remember_pid "$GAME_PID"
    wait_for_game_exit
}

game_refuses_to_start() { # WHAT_THE_LINE_SAYS VARIABLE=VALUE...
    local says=$1
    shift
    local unused settings=("$@") i
    unused=$(unused_display)
    for i in "${!settings[@]}"; do
        settings[i]=${settings[i]/@unused/$unused}
    done
    run_without_display "${settings[@]}"
    local err
    err=$(cat "$E2E_TMP/err")
    expect_eq "exit status (stderr: $err)" 1 "$GAME_STATUS"
    expect_eq "lines on stderr" 1 "$(wc -l <"$E2E_TMP/err")"
    [[ -s $E2E_TMP/out ]] && fail "printed on stdout: $(cat "$E2E_TMP/out")"
    says=${says/@unused/$unused}
    [[ $err == "zorkolov: "*"$says"*"; start zorkolov from a desktop session." ]] ||
        fail "stderr does not say '$says' and what to do: $err"
}

while IFS='|' read -r title says settings; do
    # shellcheck disable=SC2086 # the settings are words on purpose
    run_case "$title: one line, status 1" game_refuses_to_start "$says" $settings
done <<'TABLE'
neither DISPLAY nor WAYLAND_DISPLAY set|no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set)|
DISPLAY naming no X server|cannot open the X display '@unused' named by DISPLAY|DISPLAY=@unused
WAYLAND_DISPLAY naming no compositor|cannot open the Wayland display 'wayland-none' named by WAYLAND_DISPLAY|WAYLAND_DISPLAY=wayland-none
a Wayland session with neither there|the X display '@unused' named by DISPLAY nor the Wayland display 'wayland-none'|DISPLAY=@unused WAYLAND_DISPLAY=wayland-none
TABLE

finish
