#!/usr/bin/env bash
# Without Times New Roman or its metric twin Liberation Serif: fontconfig falls back to
# a serif, and the game still starts where it should, draws its text and plays.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

require_tools fc-match fc-list fc-cache strace

DEJAVU=/usr/share/fonts/truetype/dejavu # fonts-dejavu-core

# only_dejavu: fontconfig for this case knows the DejaVu fonts and nothing else. It keeps
# the system's rules: without them fontconfig cannot tell a serif family from any other
# and hands out DejaVu Math TeX Gyre for "Times New Roman". The cache is private so
# that nothing outside the case is touched.
only_dejavu() {
    [[ -d $DEJAVU ]] || fail "no $DEJAVU: is fonts-dejavu-core installed?"
    mkdir -p "$E2E_TMP/fc-cache" "$E2E_TMP/home"
    cat >"$E2E_TMP/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$DEJAVU</dir>
  <cachedir>$E2E_TMP/fc-cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
EOF
    export FONTCONFIG_FILE=$E2E_TMP/fonts.conf
    # The rules also read the user's own fontconfig files.
    export HOME=$E2E_TMP/home XDG_CONFIG_HOME=$E2E_TMP/home/.config
    local others
    others=$(fc-list --format '%{file}\n' | grep -v "^$DEJAVU/" || true)
    [[ -z $others ]] || fail "fontconfig still finds other fonts: $others"
    fc-list --format '%{family}\n' | grep -qi 'liberation\|times' &&
        fail "fontconfig still finds Liberation or Times fonts"
    return 0
}

fallback_is_a_serif() {
    only_dejavu
    local first
    first=$(fc-match -s "Times New Roman" | head -n 1)
    [[ $first == *'"DejaVu Serif"'* ]] ||
        fail "fontconfig's first choice for Times New Roman: $first"
}
run_case "with DejaVu only, fontconfig's fallback for Times New Roman is DejaVu Serif" \
    fallback_is_a_serif

# The title "Зорколов!" is white text, the only white in that part of the intro.
TITLE_AREA=(150 0 440 80)

white_pixels() { # FILE WIDTHxHEIGHT+X+Y
    convert "$1" -crop "$2" +repage -fill black +opaque white \
        -format '%[fx:int(mean * w * h + 0.5)]' info:
}

plays_without_its_fonts() {
    only_dejavu
    start_session 1024x768
    launch_game
    local intro board
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    expect_eq "intro geometry" "144 83 737 520" "$(window_geometry "$intro")"
    wait_until "the title to be drawn" title_is_drawn "$intro"

    click_at "$intro" "${NO_BUTTON[@]}"
    board=$(wait_viewable Form2)
    wait_for_focus "$board"
    click_at "$board" "${END_BUTTON[@]}"
    expect_game_exit 0
}

title_is_drawn() { # INTRO
    snapshot "$E2E_TMP/intro.png"
    # A few hundred would do for a word; the title at 48 points has thousands.
    (($(white_pixels "$E2E_TMP/intro.png" "$(area_on_screen "$1" "${TITLE_AREA[@]}")") > 1000))
}
run_case "with DejaVu only, the game starts in place, draws its title, and Нет!, END end with 0" \
    plays_without_its_fonts

# The font files the game opens show what it draws with: on the intro and the board,
# DejaVu Serif faces and no other fallback. (The help box is a standard message box in
# the desktop's font, DejaVu Sans, with or without Liberation.)
draws_with_the_serif() {
    only_dejavu
    # Built beforehand, the cache spares the game the scan that opens every font file.
    fc-cache "$DEJAVU" >/dev/null || fail "fc-cache failed"
    start_session 1024x768
    launch_game_traced "$E2E_TMP/trace" open,openat
    local board
    board=$(show_board)
    open_tiles "$board" 1
    click_at "$board" "${END_BUTTON[@]}"
    expect_traced_game_exit 0

    local faces
    faces=$(grep -ho "\"$DEJAVU/[^\"]*\"" "$E2E_TMP"/trace.* | tr -d '"' | xargs -r -n1 basename | sort -u)
    [[ -n $faces ]] || fail "the game opened no DejaVu font file"
    local others
    others=$(grep -v '^DejaVuSerif-\?[A-Za-z]*\.ttf$' <<<"$faces" || true)
    # shellcheck disable=SC2086 # one face per word
    [[ -z $others ]] || fail "the game drew with other faces too:" $others
}
run_case "with DejaVu only, the game draws its text with DejaVu Serif faces" draws_with_the_serif

finish
