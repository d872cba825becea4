#!/usr/bin/env bash
# Other screens: with QT_SCALE_FACTOR both windows grow and move in proportion, every
# element keeps its place within them and clicks reach what the picture shows there; on
# a small screen the windows stay where their placement puts them, partly off it.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

read -r _ _ BOARD_W BOARD_H <<<"$(place Form2 Form2)"
# Rounding, ours and Qt's, may put a scaled size, place or edge a pixel or two off.
SLACK=2

# scaled F X...: each logical length X in device pixels at scale F, rounded.
scaled() {
    awk 'BEGIN { for (i = 2; i < ARGC; i++) printf "%s%d", (i > 2 ? " " : ""), int(ARGV[i] * ARGV[1] + 0.5) }' "$@"
}

expect_near() { # WHAT EXPECTED ACTUAL: lists of numbers, each within SLACK
    local expected actual i
    read -ra expected <<<"$2"
    read -ra actual <<<"$3"
    ((${#expected[@]} == ${#actual[@]})) || fail "$1: expected '$2', got '$3'"
    for i in "${!expected[@]}"; do
        ((actual[i] - expected[i] <= SLACK && expected[i] - actual[i] <= SLACK)) ||
            fail "$1: expected '$2' (±$SLACK), got '$3'"
    done
}

launch_scaled() { # F
    QT_SCALE_FACTOR=$1 launch_game
    TILE_SCALE=$(awk -v f="$1" 'BEGIN { printf "%d", f * 1000 + 0.5 }')
}

# A short game at scale F, every click at F times its logical place: "Нет!", tile K,
# "END". The windows where the placement puts them, in device pixels.
scaled_game() { # F SCREEN K INTRO_GEOMETRY BOARD_GEOMETRY
    local f=$1 screen=$2 k=$3 intro board
    start_session "$screen"
    launch_scaled "$f"
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    expect_near "intro geometry" "$4" "$(window_geometry "$intro")"

    # shellcheck disable=SC2046 # two coordinates
    click_at "$intro" $(scaled "$f" "${NO_BUTTON[@]}")
    board=$(wait_viewable Form2)
    wait_for_focus "$board"
    expect_near "board geometry" "$5" "$(window_geometry "$board")"

    expect_eq "tiles at start" "$(states_with_open)" "$(tile_states "$board")"
    # shellcheck disable=SC2046
    click_at "$board" $(scaled "$f" $(centre_of Form2 "Label$k"))
    wait_for_tiles "$board" "$(states_with_open "$k")"

    # shellcheck disable=SC2046
    click_at "$board" $(scaled "$f" "${END_BUTTON[@]}")
    expect_game_exit 0
}

# The logical screen of 2048x1536 at 1.5 is 1365⅓ wide: placement from a fraction.
while read -r f screen k il it iw ih bl bt bw bh; do
    run_case "scale $f on $screen: windows sized and placed $f×, clicks on Нет!, tile $k, END" \
        scaled_game "$f" "$screen" "$k" "$il $it $iw $ih" "$bl $bt $bw $bh"
done <<'EOF'
1.25 1600x1200 7   340 184  921  650   214 174 1173  680
1.5  1920x1440 10  408 221 1106  780   257 209 1407  816
1.5  2048x1536 6   471 252 1106  780   321 240 1407  816
2    2048x1536 4   288 166 1474 1040    86 150 1876 1088
EOF

# Landmarks on the board: NAME COLOUR and the elements that colour marks.
LANDMARKS=(
    "tiles FF0000 Label1 Label16"
    "END FF0000 Command1"
    "name C0C0C0 Sh1"
    "victory C0C0C0 Command18"
)

# landmark_area ELEMENT...: "LEFT,TOP,WIDTH,HEIGHT" around all the elements, with a
# margin for rounding at other scales.
landmark_area() {
    local element left top width height l=100000 t=100000 r=0 b=0 margin=4
    for element in "$@"; do
        read -r left top width height <<<"$(place Form2 "$element")"
        ((left < l)) && l=$left
        ((top < t)) && t=$top
        ((left + width > r)) && r=$((left + width))
        ((top + height > b)) && b=$((top + height))
    done
    echo "$((l - margin)),$((t - margin)),$((r - l + 2 * margin)),$((b - t + 2 * margin))"
}

# colour_box FILE COLOUR LEFT,TOP,WIDTH,HEIGHT: "LEFT TOP RIGHT BOTTOM" (the last two
# just past the box) of the pixels of exactly COLOUR in that area of FILE. Edges rather
# than sizes: each edge may be off by rounding, a size by the sum of two.
colour_box() {
    local x y w h box
    IFS=, read -r x y w h <<<"$3"
    box=$(convert "$1" -crop "${w}x${h}+${x}+${y}" +repage \
        -fill black +opaque "#$2" -fill white -opaque "#$2" \
        -bordercolor black -border 1 -format '%@' info:) || return 1
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    ((BASH_REMATCH[1] > 0 && BASH_REMATCH[2] > 0)) || return 1
    local left=$((BASH_REMATCH[3] - 1 + x)) top=$((BASH_REMATCH[4] - 1 + y))
    echo "$left $top $((left + BASH_REMATCH[1])) $((top + BASH_REMATCH[2]))"
}

board_picture() { # FILE: the board of the running game as a picture of its own
    local board=$1 left top width height
    read -r left top width height <<<"$(window_geometry "$board")"
    snapshot "$E2E_TMP/screen.png"
    convert "$E2E_TMP/screen.png" -crop "${width}x${height}+${left}+${top}" +repage "$2"
}

# The board at scale F, sampled down to its logical size, shows each landmark where the
# board at scale 1 shows it.
board_in_proportion() { # F SCREEN
    local f=$1 board
    start_session "$2"
    launch_game
    board=$(show_board)
    board_picture "$board" "$E2E_TMP/at-1.png"
    press_keys Return # "END" has the focus
    expect_game_exit 0

    launch_scaled "$f"
    board=$(show_board)
    board_picture "$board" "$E2E_TMP/at-f.png"
    # Point sampling keeps the colours pure.
    convert "$E2E_TMP/at-f.png" -sample "${BOARD_W}x${BOARD_H}!" "$E2E_TMP/down.png"

    local landmark name colour elements area expected actual
    for landmark in "${LANDMARKS[@]}"; do
        read -r name colour elements <<<"$landmark"
        # shellcheck disable=SC2086 # one argument per element
        area=$(landmark_area $elements)
        expected=$(colour_box "$E2E_TMP/at-1.png" "$colour" "$area") ||
            fail "no $colour for '$name' on the board at scale 1"
        actual=$(colour_box "$E2E_TMP/down.png" "$colour" "$area") ||
            fail "no $colour for '$name' on the board at scale $f"
        expect_near "edges of '$name' at scale $f, scaled down" "$expected" "$actual"
    done

    # Every one-pixel line across the victory button and its frame survives the scaling,
    # and no fill shows past the line that borders it: a column near the button's left
    # end, clear of its caption, from the window's top to a little below the button.
    local x top height bottom
    read -r x top _ height <<<"$(place Form2 Command18)"
    x=$((x + 24)) bottom=$((top + height + 5))
    expect_eq "colours down through the victory button at scale $f" \
        "$(colours_down "$E2E_TMP/at-1.png" "$x" 0 "$bottom")" \
        "$(colours_down "$E2E_TMP/at-f.png" "$(scaled "$f" "$x")" 0 "$(scaled "$f" "$bottom")")"
}

# colours_down FILE X Y HEIGHT: the colours met going down column X, each run once.
colours_down() {
    convert "$1" -crop "1x$4+$2+$3" +repage -depth 8 txt:- |
        grep -o '#[0-9A-F]\{6\}' | uniq | tr '\n' ' '
}

while read -r f screen; do
    run_case "scale $f on $screen: the board's landmarks keep their places in proportion" \
        board_in_proportion "$f" "$screen"
done <<'EOF'
1.25 1600x1200
1.5  2048x1536
2    2048x1536
EOF

# 640x480: the placement puts both windows partly off the screen, and openbox leaves
# them there.
off_screen() {
    start_session 640x480
    launch_game
    local intro board
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    expect_eq "intro geometry" "-48 -13 737 520" "$(window_geometry "$intro")"
    click_at "$intro" "${NO_BUTTON[@]}"
    board=$(wait_viewable Form2)
    wait_for_focus "$board"
    expect_eq "board geometry" "-149 -21 938 544" "$(window_geometry "$board")"
    # Nor does a click on it move it; tiles 1 and 2 are partly off the screen.
    click_tile "$board" 3
    wait_for_tiles "$board" "??.*"
    expect_eq "board geometry after a click" "-149 -21 938 544" "$(window_geometry "$board")"
}
run_case "640x480: intro at (-48, -13), board at (-149, -21), both left there" off_screen

finish
