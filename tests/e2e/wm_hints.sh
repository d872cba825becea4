#!/usr/bin/env bash
# What the window manager is told about the two windows: tool windows of class
# "zorkolov", kept out of the task bar, with no decoration around them; neither they
# nor the help box carry an icon of their own.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

intro_on_screen() { # prints the mapped intro
    wait_viewable Form1
}

board_on_screen() {
    show_board
}

window_is_bare_tool_window() { # SCREEN WINDOW NAME
    start_session "$1"
    launch_game
    local window
    window=$("$2_on_screen")
    expect_eq "WM_NAME" "\"$3\"" "$(window_property "$window" WM_NAME)"
    expect_eq "WM_CLASS" '"zorkolov", "zorkolov"' "$(window_property "$window" WM_CLASS)"
    local type state
    type=$(window_property "$window" _NET_WM_WINDOW_TYPE)
    [[ $type == _NET_WM_WINDOW_TYPE_UTILITY* ]] || fail "not a tool window: $type"
    state=$(window_property "$window" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "would get a task bar entry: _NET_WM_STATE = '$state'"

    expect_eq "_NET_FRAME_EXTENTS" "0, 0, 0, 0" "$(window_property "$window" _NET_FRAME_EXTENTS)"
    local frame
    frame=$(frame_of "$window")
    [[ $frame != "$(root_window)" ]] || fail "openbox does not manage the window"
    expect_eq "frame geometry (no decoration)" "$(window_geometry "$window")" \
        "$(window_geometry "$frame")"
}

while read -r screen window name; do
    run_case "$window ($name) on $screen: bare tool window out of the task bar" \
        window_is_bare_tool_window "$screen" "$window" "$name"
done <<'TABLE'
1024x768 intro Form1
640x480  intro Form1
1024x768 board Form2
TABLE

expect_no_icon() { # WINDOW
    local icon
    icon=$(xprop -id "$1" _NET_WM_ICON | head -n 1)
    [[ $icon == *"not found."* ]] || fail "window $1 carries an icon: $icon"
}

# With no window manager, which would put its own default icon on them.
no_window_carries_an_icon() {
    start_display 1024x768
    launch_game
    local board
    expect_no_icon "$(wait_viewable Form1)"
    board=$(show_board)
    expect_no_icon "$board"
    click_at "$board" "${HELP_BUTTON[@]}"
    expect_no_icon "$(wait_viewable help)"
}
run_case "neither window nor the help box carries an icon" no_window_carries_an_icon

finish
