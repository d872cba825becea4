#!/usr/bin/env bash
# The tiles over the picture: each click opens exactly the tile clicked, 13 and 16 hold
# out until 12 others are open, and the victory button then reveals the resident.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

plain_tiles_open_one_by_one() {
    start_session 1024x768
    launch_game
    local board k opened=()
    board=$(show_board)
    expect_eq "tiles at start" "$(states_with_open)" "$(tile_states "$board")"
    for k in "${PLAIN_TILES[@]}"; do
        click_tile "$board" "$k"
        opened+=("$k")
        wait_for_tiles "$board" "$(states_with_open "${opened[@]}")"
    done
}
run_case "each plain tile opens on a click, and only that one" plain_tiles_open_one_by_one

# last_tiles_wait FIRST SECOND: 13 and 16 refuse to open with 0 and with 11 other
# tiles open, and open once 12 are; FIRST and SECOND give the order of the final clicks.
last_tiles_wait() {
    start_session 1024x768
    launch_game
    local board
    board=$(show_board)
    # A plain tile clicked after them is the sync point: once it has opened, the clicks
    # on 13 and 16 have been handled.
    click_tile "$board" 13
    click_tile "$board" 16
    click_tile "$board" 1
    wait_for_tiles "$board" "$(states_with_open 1)"

    open_tiles "$board" 2 3 4 5 6 7 8 9 10 11
    click_tile "$board" 13
    click_tile "$board" 16
    click_tile "$board" 12
    wait_for_tiles "$board" "$(states_with_open {1..12})"

    click_tile "$board" "$1"
    wait_for_tiles "$board" "$(states_with_open {1..12} "$1")"
    click_tile "$board" "$2"
    wait_for_tiles "$board" "$(states_with_open {1..13} 16)"
}
for order in "13 16" "16 13"; do
    # shellcheck disable=SC2086 # two arguments
    run_case "tiles 13 and 16 wait for 12 others, then open in the order $order" \
        last_tiles_wait $order
done

reveal_after_victory() {
    start_session 1024x768
    launch_game
    local board
    board=$(show_board)
    play_to_reveal "$board"
    area_changed "$board" "${PICTURE_AREA[@]}" ||
        fail "the picture area looks as it did with the pieces"
    expect_eq "tiles after the reveal" "$(states_with_open {1..16})" "$(tile_states "$board")"
    local colours
    colours=$(convert "$E2E_TMP/now.png" -crop "$(area_on_screen "$board" "${NAME_AREA[@]}")" \
        +repage -format '%k' info:)
    ((colours > 2)) || fail "the name label shows no text ($colours colours)"
    expect_game_running
}
run_case "the victory button after all 16 tiles reveals the picture and the name" \
    reveal_after_victory

finish
