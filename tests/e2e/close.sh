#!/usr/bin/env bash
# A close request on either window ends the game with status 0: Alt+F4 handled by
# openbox, or WM_DELETE_WINDOW sent straight to the window.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

close_intro_window() { # shows nothing more; prints the intro
    local intro
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    echo "$intro"
}

close_board_window() {
    show_board
}

# Alt+F4 closes the window that openbox holds active, which it names on the root.
is_active_window() { [[ $(xprop -root _NET_ACTIVE_WINDOW) == *" $(hex_id "$1")" ]]; }

request_by_alt_f4() {
    wait_for_focus "$1"
    wait_until "openbox to hold window $1 active" is_active_window "$1"
    press_keys alt+F4
}

request_by_wm_delete() {
    send_wm_delete "$1"
}

close_request_ends_game() { # WINDOW METHOD
    start_session 1024x768
    launch_game
    local window
    window=$("close_$1_window")
    "request_by_$2" "$window"
    expect_game_exit 0
}

while read -r window method; do
    run_case "close request by $method on the $window ends with 0" \
        close_request_ends_game "$window" "$method"
done <<'TABLE'
intro alt_f4
board alt_f4
intro wm_delete
board wm_delete
TABLE

finish
