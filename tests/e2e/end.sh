#!/usr/bin/env bash
# "END" ends the game with status 0 whatever the board has been through, and the help
# box leaves the board usable.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

# Ways to bring a fresh board into some state before "END" is pressed.
reach_fresh() { :; }

reach_mid_game() {
    open_tiles "$1" 1 6 11
}

reach_task_chosen() {
    click_task "$1" 1
    click_task "$1" 7
    open_tiles "$1" 4 # also a sync point: the task clicks have been handled
}

reach_reveal() {
    play_to_reveal "$1"
}

end_from() { # STATE
    start_session 1024x768
    launch_game
    local board
    board=$(show_board)
    "reach_$1" "$board"
    expect_game_running
    click_at "$board" "${END_BUTTON[@]}"
    expect_game_exit 0
}

for state in fresh mid_game task_chosen reveal; do
    run_case "END ends with 0 from state: $state" end_from "$state"
done

enter_on_new_board() {
    start_session 1024x768
    launch_game
    show_board >/dev/null
    # The focus starts on "END".
    press_keys Return
    expect_game_exit 0
}
run_case "Enter right after the board is shown ends with 0" enter_on_new_board

# help_closed_by KEY: "?" opens the modal "help" box, which ignores the board until
# KEY closes it; then the board is still there and working.
help_closed_by() {
    start_session 1024x768
    launch_game
    local board help
    board=$(show_board)
    click_at "$board" "${HELP_BUTTON[@]}"
    help=$(wait_viewable help)
    wait_for_focus "$help"
    [[ $(window_property "$help" _NET_WM_STATE) == *_NET_WM_STATE_MODAL* ]] ||
        fail "the help box is not modal: $(window_property "$help" _NET_WM_STATE)"
    # Clicks on the board do not get through while the box is up.
    click_tile "$board" 2
    click_at "$board" "${END_BUTTON[@]}"
    wait_for_focus "$help"
    press_keys "$1"
    wait_until "the help box to close" help_is_gone
    is_viewable "$board" || fail "the board is no longer viewable after the help box"
    # The keyboard is back on the board, still on "?".
    wait_for_focus "$board"
    open_tiles "$board" 3
    expect_eq "tiles after the help box" "$(states_with_open 3)" "$(tile_states "$board")"
    expect_game_running
    "$2"
    expect_game_exit 0
}

end_by_click() { click_at "$(find_viewable_window Form2)" "${END_BUTTON[@]}"; }
# From "?" the tab key passes "Вы выиграли!!!" on to "END".
end_by_keys() { press_keys Tab Tab Return; }

help_is_gone() { [[ -z $(find_viewable_window help) ]]; }

while read -r key ending what; do
    run_case "help box closed by $key, then END $what ends with 0" help_closed_by "$key" "$ending"
done <<'EOF'
Escape end_by_click clicked
Return end_by_keys  reached with Tab and Enter
EOF

finish
