#!/usr/bin/env bash
# On a Wayland compositor with no X server (weston's headless backend) the game starts
# by itself on Wayland, shows the intro at its size and prints nothing on stderr. The
# compositor places the windows, so nothing here looks at where. Skipped (status 77)
# where weston is not installed.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

require_tools weston weston-screenshooter

compositor_is_up() {
    [[ -S $E2E_TMP/runtime/zk-wayland ]] && return 0
    process_has_ended "$WESTON_PID" && fail "weston ended at start: $(tail -n 3 "$E2E_TMP/weston.log")"
    return 1
}

# start_compositor: weston headless at 1024 x 768, drawn in memory so that it can be
# photographed (--debug lets weston-screenshooter do that).
start_compositor() {
    mkdir -m 700 "$E2E_TMP/runtime"
    XDG_RUNTIME_DIR=$E2E_TMP/runtime weston --backend=headless-backend.so --use-pixman \
        --width=1024 --height=768 --socket=zk-wayland --idle-time=0 --no-config --debug \
        --log="$E2E_TMP/weston.log" </dev/null >/dev/null 2>&1 &
    WESTON_PID=$!
    remember_pid "$WESTON_PID"
    wait_until "weston to listen" compositor_is_up
}

# screenshot FILE: the compositor's whole output.
screenshot() {
    local dir=$E2E_TMP/shot.$RANDOM shot
    mkdir "$dir"
    (cd "$dir" && XDG_RUNTIME_DIR=$E2E_TMP/runtime WAYLAND_DISPLAY=zk-wayland weston-screenshooter) ||
        return 1
    shot=$(echo "$dir"/*.png)
    [[ -f $shot ]] && mv "$shot" "$1" && rm -r "$dir"
}

# colour_count FILE RRGGBB: how many pixels have that colour.
colour_count() {
    convert "$1" -format %c histogram:info:- | awk -v c="#$2" 'toupper($3) == c {n = $1 + 0} END {print n + 0}'
}

# intro_shows_in FILE: the intro's background, #E6E6E6, fills a box of the intro's
# size, and its red answer and banner show.
intro_shows_in() {
    local left top width height
    read -r left top width height <<<"$(place Form1 Form1)"
    (($(colour_count "$1" FF0000) > 20000)) || return 1
    [[ $(convert "$1" -fill black +opaque '#E6E6E6' -trim -format '%wx%h' info:) == "${width}x$height" ]]
}

# A game that ended instead (no Wayland plugin, say) is said at once, not after the wait.
intro_is_painted() {
    game_has_ended && fail "the game ended at start: $(tail -n 2 "$E2E_TMP/game.log")"
    screenshot "$E2E_TMP/screen.png" && intro_shows_in "$E2E_TMP/screen.png"
}

game_starts_on_wayland() {
    start_compositor
    screenshot "$E2E_TMP/before.png" || fail "weston-screenshooter cannot photograph weston"
    ! intro_shows_in "$E2E_TMP/before.png" || fail "the intro seems to show before the game starts"
    env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$E2E_TMP/runtime" WAYLAND_DISPLAY=zk-wayland \
        "$E2E_GAME" </dev/null >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.log" &
    GAME_PID=$!
    remember_pid "$GAME_PID"
    wait_until "the intro to show on weston" intro_is_painted
    expect_game_running
    [[ -s $E2E_TMP/game.log || -s $E2E_TMP/game.out ]] &&
        fail "the game printed: $(cat "$E2E_TMP/game.out" "$E2E_TMP/game.log")"
    return 0
}

run_case "with no X server the game starts on Wayland and prints nothing" game_starts_on_wayland

finish
