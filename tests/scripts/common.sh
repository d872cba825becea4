# Shared helpers for the tests of scripts/. A test script sources this file as
#     source "$(dirname "$0")/common.sh" "$1"     # $1: the scripts/ folder
# and runs each case with run_case, in a subshell with a temporary folder of its own
# ($ZK_FAKE) holding bin/, the only folder on the PATH of the script under test: the
# everyday tools, the stand-ins of fake/ and whatever else a case links in. No case
# reaches the real apt, sudo or dpkg.

ZK_SCRIPTS=$(cd "${1:?usage: $0 SCRIPTS_DIR}" && pwd)
ZK_TESTS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ZK_FAILED=0
ZK_RUN=0

run_case() { # TITLE FUNCTION [ARGS...]
    local title=$1
    shift
    ZK_RUN=$((ZK_RUN + 1))
    local status
    (
        set -euo pipefail
        ZK_FAKE=$(mktemp -d "${TMPDIR:-/tmp}/zk-scripts.XXXXXX")
        export ZK_FAKE
        trap 'rm -rf "$ZK_FAKE"' EXIT
        mkdir "$ZK_FAKE/bin"
        : >"$ZK_FAKE/calls"
        : >"$ZK_FAKE/status"
        real_tools bash env awk grep sed cat dirname basename rm mkdir mktemp touch
        "$@"
    )
    status=$?
    if ((status == 0)); then
        echo "ok $ZK_RUN - $title"
    else
        echo "not ok $ZK_RUN - $title"
        ZK_FAILED=$((ZK_FAILED + 1))
    fi
}

finish() {
    echo "# $((ZK_RUN - ZK_FAILED)) of $ZK_RUN passed"
    ((ZK_FAILED == 0))
}

fail() {
    echo "FAIL: $*" >&2
    for file in out err calls; do
        [[ -s $ZK_FAKE/$file ]] && { echo "--- $file:" >&2; cat "$ZK_FAKE/$file" >&2; }
    done
    exit 1
}

expect_eq() { # WHAT EXPECTED ACTUAL
    [[ $2 == "$3" ]] || fail "$1: expected '$2', got '$3'"
}

# real_tools NAME...: links the system's own tools into bin/.
real_tools() {
    local tool path
    for tool; do
        path=$(command -v "$tool") || fail "this test needs $tool; install it, or run scripts/setup.sh tests"
        ln -sf "$path" "$ZK_FAKE/bin/$tool"
    done
}

# fake_tools NAME...: puts the stand-ins of fake/ into bin/ under their own names.
fake_tools() {
    local tool
    for tool; do ln -sf "$ZK_TESTS/fake/$tool" "$ZK_FAKE/bin/$tool"; done
}

# refused_tools NAME...: puts stand-ins into bin/ that fail loudly when called.
refused_tools() {
    local tool
    for tool; do ln -sf "$ZK_TESTS/fake/refuse" "$ZK_FAKE/bin/$tool"; done
}

# run_script SCRIPT [ARGS...]: runs SCRIPT with bin/ as its whole PATH; sets $status and
# leaves its output in out and err.
run_script() {
    status=0
    PATH=$ZK_FAKE/bin "$@" >"$ZK_FAKE/out" 2>"$ZK_FAKE/err" || status=$?
}
