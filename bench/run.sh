#!/usr/bin/env bash
# Measures the game against the smallest Qt Widgets program that does the same first
# job, on a private X server: start-up, the intro's answers, a whole game and peak
# memory. Installs from Debian's packages whatever is missing and builds first.
#
#     bench/run.sh [RUNS]        # RUNS defaults to 15 (or $ZK_BENCH_RUNS)
#
# Prints a table and whether each goal is met; never fails because of a figure.
set -euo pipefail

bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$bench/.." && pwd)
runs=${1:-${ZK_BENCH_RUNS:-15}}
out=${ZK_BENCH_BUILD:-$top/build-bench}

[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [RUNS]" >&2; exit 2; }

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev
    fonts-liberation2 libxcb-xtest0-dev xvfb)
"$top/scripts/install-missing.sh" "${packages[@]}"

# The game exactly as it ships (Release), without its tests; only the executable and
# the file of its windows' places (where the probe clicks and looks) are built.
game_args=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
build() { # SOURCE BUILD "TARGET..." [ARGS...]
    local source=$1 dir=$2 targets=$3
    shift 3
    # As in scripts/setup.sh: a configure that failed or was cut short starts afresh.
    if [ ! -f "$dir/build.ninja" ] || [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake --fresh -S "$source" -B "$dir" -G Ninja "$@" >"$dir.configure.log" 2>&1 ||
            built_badly "$dir.configure.log"
    fi
    # shellcheck disable=SC2086 # the targets are words
    cmake --build "$dir" --target $targets >"$dir.build.log" 2>&1 || built_badly "$dir.build.log"
}
built_badly() { # LOG
    cat "$1" >&2
    echo "Building for the benchmark failed (CMake's output above, kept in $1): fix what it names and run $0 again." >&2
    exit 1
}
mkdir -p "$out"
echo "Building the game, the baseline and the probe in $out" >&2
build "$top" "$out/game" "zorkolov places" "${game_args[@]}"
build "$bench/baseline" "$out/baseline" zk_baseline -DCMAKE_BUILD_TYPE=Release
build "$bench/probe" "$out/probe" zk_probe -DCMAKE_BUILD_TYPE=Release

work=$(mktemp -d "${TMPDIR:-/tmp}/zk-bench.XXXXXX")
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private server with no window manager: windows are mapped where the programs put
# them, straight away, and no third process takes part in any figure. -br gives a black
# root, which the probe relies on to tell a painted window from a fresh one.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -br \
    3>"$work/displayfd" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
number=
read -r -t 20 number <"$work/displayfd" || true
[[ $number =~ ^[0-9]+$ ]] ||
    { echo "Xvfb did not start ($(tail -n 1 "$work/xvfb.log")): check that 'Xvfb :99' starts here by hand, then run $0 again." >&2; exit 1; }

mkdir -m 700 "$work/runtime"
rm -rf "$out/logs" && mkdir -p "$out/logs"
# The same clean environment for both programs: the X platform, a private runtime
# folder, no session manager, and a session bus address that fails at once (without
# one, Qt's D-Bus client forks to look for dbus-launch at every start).
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS=disabled:
unset SESSION_MANAGER WAYLAND_DISPLAY

cpu=$(awk -F': *' '/^model name/ {print $2; exit}' /proc/cpuinfo)
machine="Machine: ${cpu:-unknown CPU}, $(nproc) cores, Linux $(uname -r), Qt $(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo '?'), $(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg) at start"

echo "$machine" | tee "$out/last-table.txt"
"$out/probe/zk_probe" --game "$out/game/zorkolov" --baseline "$out/baseline/zk_baseline" \
    --places "$out/game/places.txt" \
    --runs "$runs" --logs "$out/logs" --csv "$out/last-runs.csv" | tee -a "$out/last-table.txt"
echo
echo "Each run's figures: $out/last-runs.csv; the programs' output: $out/logs/"
