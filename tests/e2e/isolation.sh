#!/usr/bin/env bash
# Isolation: through a whole game, traced with strace, the program opens no network
# socket, connects to the X server only (and to the session's bus, where there is one),
# starts no program and writes no file except fontconfig's cache. Where there is no
# session bus it does not have libdbus start one (with dbus-x11 installed, dbus-launch
# would); where there is one, Qt's accessibility asks it for the screen readers' bus.
source "${2:-$(dirname "$0")}/harness.sh" "$1"

require_tools strace dbus-daemon dbus-monitor

# The *at and renameat2 forms are what glibc may use for the calls of the same name;
# execve shows whether anything else gets started.
CALLS=socket,connect,bind,open,openat,creat,rename,renameat,renameat2,unlink,unlinkat
CALLS+=,mkdir,mkdirat,execve

play_whole_game() {
    local intro board help
    intro=$(wait_viewable Form1)
    click_at "$intro" "${NO_BUTTON[@]}"
    board=$(wait_viewable Form2)
    play_to_reveal "$board"
    click_at "$board" "${HELP_BUTTON[@]}"
    help=$(wait_viewable help)
    wait_for_focus "$help"
    press_keys Escape
    wait_until "the help box to close" help_is_gone
    wait_for_focus "$board"
    click_at "$board" "${END_BUTTON[@]}"
}

help_is_gone() { [[ -z $(find_viewable_window help) ]]; }

# trace_faults TRACE_FILE...: one line for each call that breaks the rules above.
# Allowed: AF_UNIX sockets; connect to the X display's socket (abstract or not) and to
# the session bus's socket, BUS_SOCKET (Qt looks for a session bus: local, not
# network); opening /dev/null for writing (it keeps nothing); writes, renames, removals
# and new folders under fontconfig's cache; mkdir of the runtime folder the environment
# gave, failing with EEXIST (Qt checks that it is there); the one execve that starts the
# game. A dbus-launch started by libdbus shows up here as a fault.
trace_faults() {
    local display=${DISPLAY#:}
    display=${display%%.*}
    local bus=${BUS_SOCKET:-}
    awk -v x11="/tmp/.X11-unix/X$display" -v bus="$bus" -v cache="$XDG_CACHE_HOME/fontconfig" \
        -v runtime="$E2E_TMP/runtime" -v game="$E2E_GAME" '
        function paths(line, list,   n) { # the quoted paths of a call
            n = 0
            while (match(line, /"[^"]*"/)) {
                list[++n] = substr(line, RSTART + 1, RLENGTH - 2)
                line = substr(line, RSTART + RLENGTH)
            }
            return n
        }
        function in_cache(p) { return p == cache || index(p, cache "/") == 1 }
        function fault(why) { print why ": " $0 }
        /^socket\(/ {
            family = $0; sub(/^socket\(/, "", family); sub(/,.*/, "", family)
            if (family != "AF_UNIX") fault("socket of family " family)
            next
        }
        /^connect\(/ {
            if (!match($0, /sun_path=@?"[^"]*"/)) { fault("connect not to a local socket"); next }
            to = substr($0, RSTART + 9, RLENGTH - 9); gsub(/"/, "", to)
            if (to != x11 && to != "@" x11 && (bus == "" || to != bus)) fault("connect")
            next
        }
        /^bind\(/ { fault("bind"); next }
        /^execve\(/ {
            paths($0, p)
            if (/\) += 0$/ && !(p[1] == game && ++game_started == 1)) fault("started a program")
            next
        }
        /^(open|openat|creat)\(/ {
            if (!/^creat\(/ && !/O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND/) next
            paths($0, p)
            if (p[1] != "/dev/null" && !in_cache(p[1])) fault("opened for writing")
            next
        }
        /^(mkdir|mkdirat)\(/ {
            paths($0, p)
            if (p[1] == runtime && /\) += -1 EEXIST /) next
        }
        /^(rename|renameat|renameat2|unlink|unlinkat|mkdir|mkdirat)\(/ {
            n = paths($0, p)
            for (i = 1; i <= n; i++) if (!in_cache(p[i])) { fault("changed a file"); break }
        }' "$@"
}

# trace_summary TRACE_FILE...: the socket families and connect targets seen.
trace_summary() {
    local families targets
    families=$(sed -n 's/^socket(\([A-Z0-9_]*\),.*/\1/p' "$@" | sort | uniq -c | awk '{printf "%s%s×%s", (NR > 1 ? " " : ""), $2, $1}')
    targets=$(grep -ho '^connect([0-9]*, {sa_family=[A-Z0-9_]*\(, sun_path=@\?"[^"]*"\)\?' "$@" |
        sed 's/^connect([0-9]*, {//' | sort | uniq -c | awk '{n = $1; $1 = ""; printf "%s%s ×%s", (NR > 1 ? "; " : ""), substr($0, 2), n}')
    echo "sockets: ${families:-none}; connects: ${targets:-none}"
}

programs_started() {
    grep -h '^execve(.*) = 0$' "$E2E_TMP"/trace.* | grep -vF "execve(\"$E2E_GAME\"" || true
}

strace_finished_or_program_started() {
    process_has_ended "$TRACER_PID" || [[ -n $(programs_started) ]]
}

bus_is_up() { [[ -S $BUS_SOCKET ]]; }
monitor_is_up() { grep -q NameAcquired "$E2E_TMP/bus.log"; }

# start_bus: a private session bus at BUS_SOCKET, and dbus-monitor logging what goes
# over it to bus.log.
start_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$BUS_SOCKET" \
        </dev/null >"$E2E_TMP/dbus-daemon.log" 2>&1 &
    remember_pid $!
    wait_until "the session bus to listen" bus_is_up
    dbus-monitor --address "unix:path=$BUS_SOCKET" >"$E2E_TMP/bus.log" 2>&1 &
    remember_pid $!
    wait_until "dbus-monitor to watch the bus" monitor_is_up
}

isolated_game() { # BUS: which session bus there is
    start_session 1024x768
    mkdir -p "$E2E_TMP/home" "$E2E_TMP/xdg-cache" "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    export HOME=$E2E_TMP/home XDG_CACHE_HOME=$E2E_TMP/xdg-cache
    unset DBUS_SESSION_BUS_ADDRESS
    BUS_SOCKET=
    case $1 in
    missing) export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/no-bus BUS_SOCKET=$E2E_TMP/no-bus ;;
    named) BUS_SOCKET=$E2E_TMP/bus && start_bus && export DBUS_SESSION_BUS_ADDRESS=unix:path=$BUS_SOCKET ;;
    user) BUS_SOCKET=$E2E_TMP/runtime/bus && start_bus ;;
    esac
    launch_game_traced "$E2E_TMP/trace" "$CALLS"
    play_whole_game
    # A program the game started may outlive it, and strace with it: said at once.
    wait_until "the game to end" game_has_ended
    wait_until "strace to finish" strace_finished_or_program_started
    [[ -z $(programs_started) ]] || fail "the game started: $(programs_started)"
    expect_traced_game_exit 0

    local traces=("$E2E_TMP"/trace.*) faults
    [[ -s $E2E_TMP/trace.$GAME_PID ]] || fail "no trace of the game was written"
    grep -q '^connect(' "${traces[@]}" || fail "the trace shows no connect, not even to X"
    echo "# $1: $(trace_summary "${traces[@]}")"
    faults=$(trace_faults "${traces[@]}")
    [[ -z $faults ]] || fail "$(printf 'not isolated:\n%s' "$faults")"
    if [[ $1 == named || $1 == user ]]; then
        grep -q "^connect(.*sun_path=\"$BUS_SOCKET\"" "${traces[@]}" ||
            fail "the game never connected to the session bus"
        grep -q '"org.a11y.Bus"' "$E2E_TMP/bus.log" ||
            fail "the game did not ask the session bus for the accessibility bus"
    fi
    return 0
}

if command -v dbus-launch >/dev/null; then
    echo "# dbus-launch is installed: libdbus would start a bus where there is none"
fi
while read -r bus what; do
    run_case "a whole game with $what: only local sockets, X and the bus only, no writes, exit 0" \
        isolated_game "$bus"
done <<'EOF'
unset   no session bus and DBUS_SESSION_BUS_ADDRESS unset
missing DBUS_SESSION_BUS_ADDRESS naming a socket that does not exist
named   a live session bus named by DBUS_SESSION_BUS_ADDRESS
user    a live user bus in XDG_RUNTIME_DIR and DBUS_SESSION_BUS_ADDRESS unset
EOF

finish
