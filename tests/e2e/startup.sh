#!/usr/bin/env bash
# Start-up: where the intro appears, the board waiting unmapped behind it, and the
# intro's two answers by mouse and keyboard.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

# The intro sits at ((W - 737) / 2, (H - 520) / 3), rounded half up, even where that is
# partly off the screen.
intro_is_placed() { # SCREEN LEFT TOP
    start_session "$1"
    launch_game
    local intro
    intro=$(wait_viewable Form1)
    expect_eq "intro geometry on $1" "$2 $3 737 520" "$(window_geometry "$intro")"
    # Once it has the focus openbox has finished placing it; it must not have moved.
    wait_for_focus "$intro"
    expect_eq "intro geometry on $1 after it got the focus" "$2 $3 737 520" \
        "$(window_geometry "$intro")"
}

while read -r screen left top; do
    run_case "intro placed at ($left, $top) on $screen" intro_is_placed "$screen" "$left" "$top"
done <<'EOF'
1024x768 144 83
640x480 -48 -13
800x600 32 27
1280x1024 272 168
EOF

board_waits_unmapped() {
    start_session 1024x768
    launch_game
    wait_viewable Form1 >/dev/null
    local board
    board=$(find_window Form2)
    [[ -n $board ]] || fail "no window named Form2 exists while the intro is shown"
    expect_eq "map state of the board" IsUnMapped "$(map_state "$board")"
    expect_eq "board geometry" "43 75 938 544" "$(window_geometry "$board")"
}
run_case "the board exists unmapped at (43, 75) behind the intro" board_waits_unmapped

# answer_shows_board: the intro gives way to the board, which appears where it was
# placed at start-up.
answer_shows_board() {
    local intro=$1 board
    board=$(wait_viewable Form2)
    expect_eq "board geometry" "43 75 938 544" "$(window_geometry "$board")"
    # The intro is hidden before the board is shown, so it is gone by now.
    expect_eq "map state of the intro" IsUnMapped "$(map_state "$intro")"
    expect_game_running
}

# answer_ends_game: the game ends with 0 and the board is never seen, not even for the
# moment before the process is gone.
answer_ends_game() {
    local intro=$1
    expect_game_exit 0
    kill "${WATCHERS[@]}" 2>/dev/null || true
    if grep -q '[0-9]' "$E2E_TMP/board-seen"; then
        fail "the board was viewable: $(grep -m1 '[0-9]' "$E2E_TMP/board-seen")"
    fi
    local managed
    managed=$(grep -o '0x[0-9a-f]*' "$E2E_TMP/managed" | sort -u | tr '\n' ' ')
    expect_eq "windows openbox managed" "$(hex_id "$intro") " "$managed"
}

start_watching_for_board() {
    watch_viewable Form2 "$E2E_TMP/board-seen"
    WATCHERS=("$!")
    watch_managed_windows "$E2E_TMP/managed"
    WATCHERS+=("$!")
}

intro_answer_by_click() { # X Y OUTCOME
    start_session 1024x768
    launch_game
    local intro
    intro=$(wait_viewable Form1)
    start_watching_for_board
    click_at "$intro" "$1" "$2"
    "answer_$3" "$intro"
}

intro_answer_by_keys() { # OUTCOME KEY...
    local outcome=$1
    shift
    start_session 1024x768
    launch_game
    local intro
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    start_watching_for_board
    press_keys "$@"
    "answer_$outcome" "$intro"
}

# "Нет!" begins on the last column of "Да!", where "Да!" is in front.
read -r yes_left _ yes_width _ <<<"$(place Form1 Command1)"
read -r no_left _ <<<"$(place Form1 Command2)"
read -r yes_x y <<<"$(centre_of Form1 Command1)"
while read -r x outcome what; do
    run_case "click at ($x, $y) on the intro, $what: $outcome" \
        intro_answer_by_click "$x" "$y" "$outcome"
done <<EOF
$yes_x             ends_game      middle of "Да!"
$no_left           ends_game      strip where both buttons overlap
$((yes_left + yes_width)) shows_board    right of the overlap
${NO_BUTTON[0]}    shows_board    middle of "Нет!"
EOF

# The focus starts on "Нет!"; Tab moves it to "Да!".
while read -r outcome keys; do
    # shellcheck disable=SC2086 # one argument per key
    run_case "keys '$keys' on the intro: $outcome" intro_answer_by_keys "$outcome" $keys
done <<'EOF'
shows_board Return
shows_board space
ends_game   Tab Return
ends_game   Tab space
EOF

finish
