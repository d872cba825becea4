# Shared helpers for the end-to-end tests: a private X server with openbox, the game
# started on it, and ways to look at its windows and to drive them.
#
# A test script sources this file as
#     source "$2/harness.sh" "$1"        # $1: the game executable, $2: this folder
# then declares its cases as functions and runs each with run_case, which gives every
# case its own display, window manager and game process and cleans them up afterwards.
# Where the windows' elements lie comes from the build's places.txt. Every wait below
# has a hang guard only (E2E_PATIENCE seconds, none past E2E_BUDGET); nothing here
# measures speed.

E2E_GAME=${1:?usage: $0 GAME_EXECUTABLE [TEST_DIR]}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_PATIENCE=${E2E_PATIENCE:-20}
# Past E2E_BUDGET seconds of the script no wait is given any more time, so that however
# many cases wait in vain the script still ends with its own report, before ctest's
# timeout would kill it silently.
E2E_BUDGET=${E2E_BUDGET:-100000}
E2E_FAILED=0
E2E_RUN=0

# Exit status for a script that cannot run here; ctest reports it as skipped.
E2E_SKIP=77

# require_tools TOOL...: skips the whole script unless every TOOL is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "skipped: $tool is not installed; run scripts/setup.sh tests to install what the tests need" >&2; exit "$E2E_SKIP"; }
    done
}

[[ -x $E2E_GAME ]] || { echo "not an executable: $E2E_GAME; build the game first" >&2; exit 2; }
require_tools Xvfb openbox xdotool xprop xwininfo import convert

# Where each element lies in its window, from the layout tables (the build writes
# places.txt beside the game; ZK_PLACES names another).
E2E_PLACES=${ZK_PLACES:-$(dirname "$E2E_GAME")/places.txt}
declare -A E2E_PLACE
[[ -r $E2E_PLACES ]] ||
    { echo "no places file $E2E_PLACES; build the target 'places' or set ZK_PLACES to the file" >&2; exit 2; }
while read -r window element left top width height; do
    [[ -z $window || $window == \#* ]] && continue
    E2E_PLACE[$window.$element]="$left $top $width $height"
done <"$E2E_PLACES"

# ---------------------------------------------------------------------------------------
# Cases

# run_case TITLE FUNCTION [ARGS...]: runs one case in a subshell of its own, so that
# `exit` inside an assertion ends just that case and the EXIT trap cleans up after it.
run_case() {
    local title=$1
    shift
    E2E_RUN=$((E2E_RUN + 1))
    local status
    (
        set -euo pipefail
        shopt -s inherit_errexit
        E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/zk-e2e.XXXXXX")
        E2E_PIDS=()
        trap stop_everything EXIT
        "$@"
    )
    status=$?
    if ((status == 0)); then
        echo "ok $E2E_RUN - $title"
    else
        echo "not ok $E2E_RUN - $title"
        E2E_FAILED=$((E2E_FAILED + 1))
    fi
}

# finish: the script's exit status, after all its cases.
finish() {
    echo "# $((E2E_RUN - E2E_FAILED)) of $E2E_RUN passed"
    ((E2E_FAILED == 0))
}

fail() {
    echo "FAIL: $*" >&2
    if ((SECONDS >= E2E_BUDGET)); then
        echo "(the script's budget of $E2E_BUDGET s is spent: every wait now gives up at once)" >&2
    fi
    if [[ -n ${GAME_PID:-} ]] && game_has_ended; then
        echo "(the game is no longer running)" >&2
    fi
    if [[ -s ${E2E_TMP:-/nonexistent}/game.log ]]; then
        echo "--- game output:" >&2
        tail -n 20 "$E2E_TMP/game.log" >&2
    fi
    # E2E_KEEP=DIR keeps the screen at the moment of the failure.
    if [[ -n ${E2E_KEEP:-} && -n ${DISPLAY:-} ]]; then
        mkdir -p "$E2E_KEEP"
        import -window root "$E2E_KEEP/$(basename "$0" .sh)-$E2E_RUN-$$.png" 2>/dev/null || true
    fi
    exit 1
}

expect_eq() { # WHAT EXPECTED ACTUAL
    [[ $2 == "$3" ]] || fail "$1: expected '$2', got '$3'"
}

# give_up_at: when a wait that starts now gives up, in the script's SECONDS.
give_up_at() {
    local at=$((SECONDS + E2E_PATIENCE))
    echo $((at < E2E_BUDGET ? at : E2E_BUDGET))
}

# wait_until WHAT COMMAND...: polls until COMMAND succeeds.
wait_until() {
    local what=$1
    shift
    local deadline
    deadline=$(give_up_at)
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $what"
        sleep 0.05
    done
}

# remember_pid PID: stopped by the cleanup at the end of the case.
remember_pid() { E2E_PIDS+=("$1"); }

stop_everything() {
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${E2E_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$E2E_TMP"
}

# ---------------------------------------------------------------------------------------
# Display, window manager, game

# start_display WIDTHxHEIGHT: a private Xvfb; -displayfd lets it pick a free number, so
# parallel runs never collide.
start_display() {
    local size=$1 number=
    SCREEN_W=${size%x*}
    SCREEN_H=${size#*x}
    mkfifo "$E2E_TMP/displayfd"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$E2E_TMP/displayfd" </dev/null >"$E2E_TMP/xvfb.log" 2>&1 &
    remember_pid $!
    read -r -t "$E2E_PATIENCE" number <"$E2E_TMP/displayfd" || true
    [[ $number =~ ^[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
}

wm_is_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# start_wm: openbox with its stock configuration (Alt+F4 closes the focused window).
start_wm() {
    mkdir -p "$E2E_TMP/config" "$E2E_TMP/cache"
    XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache \
        openbox --sm-disable </dev/null >"$E2E_TMP/openbox.log" 2>&1 &
    remember_pid $!
    wait_until "openbox to manage the screen" wm_is_running
    # The first key sent through XTEST moves the X server to its XTEST keyboard, which
    # openbox takes for a new keymap: it drops its key bindings and grabs them again,
    # and an Alt+F4 arriving in between would reach the window instead. One Shift now,
    # before the game starts, gets that over with while nothing is there to miss it.
    press_keys shift
}

start_session() { # WIDTHxHEIGHT
    start_display "$1"
    start_wm
}

# launch_game: starts the game with no arguments; GAME_PID is its process. A case may
# start a second game once the first has ended.
launch_game() {
    [[ -d $E2E_TMP/runtime ]] || mkdir -m 700 "$E2E_TMP/runtime"
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_TMP/runtime \
        "$E2E_GAME" </dev/null >"$E2E_TMP/game.log" 2>&1 &
    GAME_PID=$!
    remember_pid "$GAME_PID"
}

process_has_ended() { # PID
    [[ ! -e /proc/$1 ]] || [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) == Z ]]
}

game_has_ended() { process_has_ended "$GAME_PID"; }

# launch_game_traced TRACE CALLS: like launch_game, under strace recording the system
# calls CALLS (a list for strace's -e trace=) of the game and of all it starts, one file
# TRACE.<id> per process and thread so that no call is split across lines. GAME_PID is
# the game itself, TRACER_PID strace, whose exit status is the game's.
launch_game_traced() {
    [[ -d $E2E_TMP/runtime ]] || mkdir -m 700 "$E2E_TMP/runtime"
    # -I1: otherwise strace, given -o and a command, ignores the cleanup's SIGTERM.
    # LeakSanitizer cannot work under ptrace, so a sanitizer build leaves it out here.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$E2E_TMP/runtime \
        strace -ff -qq -I1 -e "trace=$2" -o "$1" "$E2E_GAME" </dev/null >"$E2E_TMP/game.log" 2>&1 &
    TRACER_PID=$!
    remember_pid "$TRACER_PID"
    wait_until "strace to start the game" traced_game_started
    remember_pid "$GAME_PID"
}

traced_game_started() { # sets GAME_PID once strace's child runs the game
    local child
    child=$(cat "/proc/$TRACER_PID/task/$TRACER_PID/children" 2>/dev/null) || return 1
    child=${child%% *}
    [[ -n $child && $(readlink "/proc/$child/exe") == "$(readlink -f "$E2E_GAME")" ]] || return 1
    GAME_PID=$child
}

# expect_traced_game_exit STATUS: the traced game ends with STATUS; afterwards the
# trace is complete.
expect_traced_game_exit() {
    wait_until "the game to end" game_has_ended
    wait_until "strace to finish" process_has_ended "$TRACER_PID"
    GAME_STATUS=0
    wait "$TRACER_PID" || GAME_STATUS=$?
    expect_eq "exit status of the game" "$1" "$GAME_STATUS"
}

# wait_for_game_exit: waits for the game to end; GAME_STATUS is its exit status. Not
# for use inside $(...): only this shell can collect its child's status.
wait_for_game_exit() {
    wait_until "the game to end" game_has_ended
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

expect_game_exit() { # STATUS
    wait_for_game_exit
    expect_eq "exit status of the game" "$1" "$GAME_STATUS"
}

# expect_game_running: the game is still alive (after a sync point that proves the
# events sent so far were handled).
expect_game_running() {
    game_has_ended && fail "the game ended although it should still run"
    return 0
}

# ---------------------------------------------------------------------------------------
# Windows

# find_window NAME: ids of the game's windows (by _NET_WM_PID) named exactly NAME,
# mapped or not.
find_window() {
    xdotool search --all --pid "$GAME_PID" --name "^$1\$" 2>/dev/null || true
}

find_viewable_window() {
    xdotool search --all --onlyvisible --pid "$GAME_PID" --name "^$1\$" 2>/dev/null || true
}

# wait_viewable NAME: prints the id of the game's window NAME once it is viewable.
wait_viewable() {
    local name=$1 deadline ids
    deadline=$(give_up_at)
    while :; do
        ids=$(find_viewable_window "$name")
        [[ -n $ids ]] && break
        ((SECONDS < deadline)) || fail "no viewable window named '$name'"
        game_has_ended && fail "the game ended before '$name' became viewable"
        sleep 0.05
    done
    [[ $(wc -w <<<"$ids") == 1 ]] || fail "more than one viewable window named '$name'"
    echo "$ids"
}

# map_state WINDOW: IsViewable, IsUnMapped or IsUnviewable.
map_state() {
    xwininfo -id "$1" | awk -F': *' '/Map State/ {print $2}'
}

is_viewable() { [[ $(map_state "$1" 2>/dev/null) == IsViewable ]]; }

# window_geometry WINDOW: "LEFT TOP WIDTH HEIGHT", absolute on the screen.
window_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>&1) || fail "no window $1: $info"
    awk -F': *' '
        /Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
        /^ *Width/ {w = $2} /^ *Height/ {h = $2}
        END {print x, y, w, h}' <<<"$info"
}

# frame_of WINDOW: the window manager's frame around a client (its parent).
frame_of() {
    xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'
}

root_window() {
    xwininfo -root | awk '/Window id/ {print $4; exit}'
}

window_property() { # WINDOW PROPERTY: the value part of xprop's line
    xprop -id "$1" "$2" | sed -e 's/^[^=]*= //' -e 's/^[^:]*: *not found\.$//'
}

focused_window() { xdotool getwindowfocus 2>/dev/null; }
has_focus() { [[ $(focused_window) == "$1" ]]; }

wait_for_focus() { # WINDOW
    wait_until "the keyboard focus on window $1" has_focus "$1"
}

# watch_viewable NAME LOG: in the background, appends one line per poll with the ids of
# the viewable windows named NAME (an empty line when there is none).
watch_viewable() {
    local name=$1 log=$2
    (while :; do
        find_viewable_window "$name" | tr '\n' ' ' >>"$log"
        echo >>"$log"
        sleep 0.02
    done) &
    remember_pid $!
    wait_until "the first look at '$name'" test -s "$log"
}

# watch_managed_windows LOG: logs every change of openbox's client list; any window
# that was mapped, however briefly, shows up in it.
watch_managed_windows() {
    local log=$1
    stdbuf -oL xprop -root -spy _NET_CLIENT_LIST >"$log" 2>/dev/null &
    remember_pid $!
    wait_until "the client list to be watched" test -s "$log"
}

hex_id() { printf '0x%x' "$1"; }

# ---------------------------------------------------------------------------------------
# Input

# click_at WINDOW X Y: a left click at window-relative pixel (X, Y).
click_at() {
    local window=$1 x=$2 y=$3 left top geometry
    geometry=$(window_geometry "$window")
    read -r left top _ <<<"$geometry"
    local ax=$((left + x)) ay=$((top + y))
    ((ax >= 0 && ay >= 0 && ax < SCREEN_W && ay < SCREEN_H)) ||
        fail "($x, $y) of window $window is off the screen"
    timeout "$E2E_PATIENCE" xdotool mousemove --sync "$ax" "$ay" ||
        fail "the pointer did not get to ($ax, $ay)"
    xdotool click 1
}

# press_keys KEY...: keys to whichever window has the focus, in order.
press_keys() {
    xdotool key --clearmodifiers "$@"
}

# ---------------------------------------------------------------------------------------
# Screen contents

# snapshot FILE: the whole screen as an image.
snapshot() { import -window root "$1"; }

# pixels FILE X Y [X Y...]: "RRGGBB" of each screen pixel, separated by spaces.
pixels() {
    local file=$1 format=
    shift
    while (($# >= 2)); do
        format+="%[hex:p{$1,$2}] "
        shift 2
    done
    convert "$file" -depth 8 -format "${format% }" info:
}

# region_signature FILE WIDTHxHEIGHT+X+Y: a hash of the pixels there.
region_signature() {
    convert "$1" -crop "$2" +repage -format '%#' info:
}

region_differs() { # FILE_A FILE_B WIDTHxHEIGHT+X+Y
    [[ $(region_signature "$1" "$3") != "$(region_signature "$2" "$3")" ]]
}

# ---------------------------------------------------------------------------------------
# Places on the game's windows (window-relative pixels at scale 1)

# place WINDOW ELEMENT: "LEFT TOP WIDTH HEIGHT"; the window's own name gives its size.
place() {
    [[ -n ${E2E_PLACE[$1.$2]:-} ]] || fail "no element $2 of $1 in $E2E_PLACES"
    echo "${E2E_PLACE[$1.$2]}"
}

centre_of() { # WINDOW ELEMENT: "X Y"
    local left top width height
    read -r left top width height <<<"$(place "$1" "$2")"
    echo "$((left + width / 2)) $((top + height / 2))"
}

# shellcheck disable=SC2034 # these are for the test scripts
{
    read -ra NO_BUTTON <<<"$(centre_of Form1 Command2)"
    read -ra HELP_BUTTON <<<"$(centre_of Form2 Command17)"
    read -ra END_BUTTON <<<"$(centre_of Form2 Command1)"
    read -ra VICTORY_BUTTON <<<"$(centre_of Form2 Command18)"
}
PLAIN_TILES=(1 2 3 4 5 6 7 8 9 10 11 12 14 15)

click_tile() { # BOARD K
    # shellcheck disable=SC2046 # two coordinates
    click_at "$1" $(centre_of Form2 "Label$2")
}

click_task() { # BOARD N: the middle of task button N
    local name=Command$2
    (($2 == 1)) && name=C1
    # shellcheck disable=SC2046
    click_at "$1" $(centre_of Form2 "$name")
}

# tile_states BOARD: 16 characters, tile 1 first: R for a closed (red) tile, . for an
# open one. A tile counts as closed when all four points near its corners, clear of
# its caption, are pure red; the picture under it is not red all over. For a game run
# with QT_SCALE_FACTOR, TILE_SCALE is that factor in thousandths.
TILE_PROBES=(6 6 80 6 6 110 80 110)
TILE_SCALE=1000
tile_states() {
    local board=$1 left top k i x y points=() geometry tile_left tile_top
    geometry=$(window_geometry "$board") || return 1
    read -r left top _ <<<"$geometry"
    for k in {1..16}; do
        read -r tile_left tile_top _ <<<"$(place Form2 "Label$k")"
        for ((i = 0; i < ${#TILE_PROBES[@]}; i += 2)); do
            x=$((tile_left + TILE_PROBES[i]))
            y=$((tile_top + TILE_PROBES[i + 1]))
            points+=($((left + (x * TILE_SCALE + 500) / 1000))
                $((top + (y * TILE_SCALE + 500) / 1000)))
        done
    done
    snapshot "$E2E_TMP/tiles.png" || return 1
    local listed colours
    listed=$(pixels "$E2E_TMP/tiles.png" "${points[@]}") || return 1
    read -ra colours <<<"$listed"
    ((${#colours[@]} == ${#points[@]} / 2)) || return 1
    local per_tile=$((${#TILE_PROBES[@]} / 2)) states='' red
    for ((k = 0; k < 16; k++)); do
        red=$(printf '%s\n' "${colours[@]:k*per_tile:per_tile}" | grep -ci '^FF0000' || true)
        ((red == per_tile)) && states+=R || states+=.
    done
    echo "$states"
}

# states_with_open K...: the tile_states string with exactly tiles K... open.
states_with_open() {
    local states=RRRRRRRRRRRRRRRR k
    for k in "$@"; do
        states=${states:0:k-1}.${states:k}
    done
    echo "$states"
}

# wait_for_tiles BOARD PATTERN: until tile_states matches PATTERN (a glob); clicks are
# handled in order, so this is also a sync point for the clicks before.
wait_for_tiles() {
    local board=$1 pattern=$2 deadline states
    deadline=$(give_up_at)
    while :; do
        states=$(tile_states "$board") || fail "cannot read the tiles"
        # shellcheck disable=SC2053 # the pattern is a glob on purpose
        [[ $states == $pattern ]] && return 0
        ((SECONDS < deadline)) || fail "tiles: expected $pattern, got $states"
        sleep 0.05
    done
}

# open_tiles BOARD K...: clicks each tile and waits until it has opened.
open_tiles() {
    local board=$1 k
    shift
    for k in "$@"; do
        click_tile "$board" "$k"
        wait_for_tiles "$board" "$(printf '%*s' $((k - 1)) '' | tr ' ' '?').*"
    done
}

# show_board: from a fresh start, Enter on the intro ("Нет!" has the focus); prints the
# board's id once it is viewable and has the focus.
show_board() {
    local intro board
    intro=$(wait_viewable Form1)
    wait_for_focus "$intro"
    press_keys Return
    board=$(wait_viewable Form2)
    wait_for_focus "$board"
    echo "$board"
}

# Where the reveal shows: the full picture over the tiles' area, the name under it,
# inside the border of its box.
# shellcheck disable=SC2034 # PICTURE_AREA is for the test scripts
{
    read -ra PICTURE_AREA <<<"$(place Form2 I0)"
    read -ra NAME_AREA <<<"$(place Form2 Sh1)"
    NAME_AREA=($((NAME_AREA[0] + 2)) $((NAME_AREA[1] + 2)) $((NAME_AREA[2] - 4)) $((NAME_AREA[3] - 4)))
}

# area_on_screen BOARD LEFT TOP WIDTH HEIGHT: as an ImageMagick crop geometry.
area_on_screen() {
    local left top geometry
    geometry=$(window_geometry "$1")
    read -r left top _ <<<"$geometry"
    echo "${4}x${5}+$((left + $2))+$((top + $3))"
}

# play_to_reveal BOARD: opens all tiles (13 and 16 last), keeps a snapshot in
# $E2E_TMP/before-reveal.png, clicks the victory button and waits for the name.
play_to_reveal() {
    local board=$1
    open_tiles "$board" "${PLAIN_TILES[@]}" 13 16
    snapshot "$E2E_TMP/before-reveal.png"
    click_at "$board" "${VICTORY_BUTTON[@]}"
    wait_until "the name of the resident to show" area_changed "$board" "${NAME_AREA[@]}"
}

area_changed() { # BOARD X Y WIDTH HEIGHT: compared with before-reveal.png
    local area
    area=$(area_on_screen "$@") || fail "cannot find the board"
    snapshot "$E2E_TMP/now.png"
    region_differs "$E2E_TMP/before-reveal.png" "$E2E_TMP/now.png" "$area"
}

# send_wm_delete WINDOW: the WM_DELETE_WINDOW message a task bar or window manager
# sends on a close request. The helper comes from the build ($ZK_WM_DELETE) or, for a
# run by hand, is compiled on the spot.
send_wm_delete() {
    local tool=${ZK_WM_DELETE:-}
    if [[ -z $tool ]]; then
        tool=$E2E_TMP/wm_delete
        # shellcheck disable=SC2046 # pkg-config prints several words
        [[ -x $tool ]] || c++ -std=c++20 -o "$tool" "$E2E_DIR/wm_delete.cpp" \
            $(pkg-config --cflags --libs xcb) || fail "cannot build the WM_DELETE_WINDOW helper"
    fi
    "$tool" "$1" || fail "could not send WM_DELETE_WINDOW to window $1"
}
