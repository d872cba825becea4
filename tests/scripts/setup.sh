#!/usr/bin/env bash
# scripts/setup.sh on a copy beside a tiny CMake project of three targets (the game, a
# tool and, only with tests on, a test), with the real cmake and ninja: what a play
# and a test run build, and that a first configure that failed or was cut short does
# not stop the next run. Installing is skipped; apt, sudo and dpkg would fail loudly.
source "$(dirname "$0")/common.sh" "$1"

tree() {
    real_tools cmake ninja
    refused_tools apt-get sudo dpkg-query
    export ZORKOLOV_SKIP_INSTALL=1
    unset ZORKOLOV_BUILD ZORKOLOV_CMAKE_ARGS
    mkdir -p "$ZK_FAKE/tree/scripts"
    cp "$ZK_SCRIPTS/setup.sh" "$ZK_SCRIPTS/install-missing.sh" "$ZK_FAKE/tree/scripts/"
    cat >"$ZK_FAKE/tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(tiny LANGUAGES NONE)
option(BUILD_TESTING "as include(CTest) declares it" ON)
if(BREAK)
  message(FATAL_ERROR "broken on purpose")
endif()
set(targets zorkolov tool)
if(BUILD_TESTING)
  list(APPEND targets check)
endif()
foreach(target ${targets})
  add_custom_command(OUTPUT ${target}.built COMMAND ${CMAKE_COMMAND} -E touch ${target}.built)
  add_custom_target(${target} ALL DEPENDS ${target}.built)
endforeach()
EOF
}

setup() { # [tests]
    run_script "$ZK_FAKE/tree/scripts/setup.sh" "$@"
}

built() { # what the last runs have built, in a fixed order
    local made=()
    for target in zorkolov tool check; do
        [[ -e $ZK_FAKE/tree/build/$target.built ]] && made+=("$target")
    done
    echo "${made[*]}"
}

expect_success() { # WHAT
    expect_eq "status of $1" 0 "$status"
}

plays_builds_the_game_only() {
    tree
    setup
    expect_success "the first play run"
    expect_eq "built for playing" "zorkolov" "$(built)"
    setup
    expect_success "the second play run"
    grep -q 'no work to do' "$ZK_FAKE/out" || fail "the second play run did work again"
    setup tests
    expect_success "the first test run"
    expect_eq "built for the tests" "zorkolov tool check" "$(built)"
}
run_case "playing builds the game only; the tests, once asked for, build everything" \
    plays_builds_the_game_only

# A value that made the configure fail stays in the cache: the next run must not keep it.
broken_first_configure() {
    tree
    ZORKOLOV_CMAKE_ARGS=-DBREAK=ON setup
    [[ $status != 0 ]] || fail "the configure broken on purpose succeeded"
    [[ -f $ZK_FAKE/tree/build/CMakeCache.txt ]] || fail "the failed configure left no cache to trip over"
    setup
    expect_success "the run after a failed configure"
    expect_eq "built" "zorkolov" "$(built)"
}
run_case "a failed first configure is followed by a working one" broken_first_configure

# Cut short after the cache was written and before the build files were.
interrupted_configure() { # [tests]
    tree
    setup "$@"
    expect_success "the first run"
    rm "$ZK_FAKE/tree/build/build.ninja" "$ZK_FAKE/tree/build/"*.built
    setup "$@"
    expect_success "the run after an interrupted configure"
    [[ -f $ZK_FAKE/tree/build/build.ninja ]] || fail "no build.ninja after the second run"
    [[ $(built) == zorkolov* ]] || fail "the game was not built again"
}
run_case "an interrupted configure is done again by the next play run" interrupted_configure
run_case "an interrupted configure is done again by the next test run" interrupted_configure tests

finish
