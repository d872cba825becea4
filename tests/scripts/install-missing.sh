#!/usr/bin/env bash
# scripts/install-missing.sh against stand-ins for dpkg-query, apt-get, sudo and id:
# when it calls apt, when it installs, and what it tells a user it cannot help.
source "$(dirname "$0")/common.sh" "$1"

# machine USER TOOLS...: who runs the script (root or user) and which of dpkg-query,
# apt-get and sudo the system has. The status database starts empty.
machine() {
    local who=$1
    shift
    fake_tools id "$@"
    if [[ $who == root ]]; then export ZK_UID=0; else export ZK_UID=1000; fi
}

installed() { # "NAME|STATUS"...
    printf '%s\n' "$@" >>"$ZK_FAKE/status"
}

install() { # PACKAGE...
    run_script "$ZK_SCRIPTS/install-missing.sh" "$@"
}

apt_calls() {
    grep -c 'apt-get' "$ZK_FAKE/calls" || true
}

expect_one_line() { # WHAT PATTERN
    expect_eq "lines on stderr" 1 "$(wc -l <"$ZK_FAKE/err")"
    [[ $(<"$ZK_FAKE/err") == $2 ]] || fail "$1: stderr does not match '$2'"
}

# Everything there, held packages and packages of two architectures included: no apt,
# not a word, whoever runs it.
nothing_missing() { # USER
    machine "$1" dpkg-query apt-get
    installed "cmake|install ok installed" "qt6-base-dev|hold ok installed" \
        "libgl-dev|install ok installed" "libgl-dev|install ok installed"
    install cmake qt6-base-dev libgl-dev
    expect_eq "status" 0 "$status"
    expect_eq "apt-get calls" 0 "$(apt_calls)"
    expect_eq "stderr" "" "$(<"$ZK_FAKE/err")"
}
run_case "nothing missing, run as root: apt is never called" nothing_missing root
run_case "nothing missing, run by a user without sudo: apt is never called" nothing_missing user

# Not installed in several ways; without root and without a sudo that works, the one
# line names exactly those and the command that installs them as root.
missing_without_root() { # SUDO: none or refusing
    if [[ $1 == none ]]; then
        machine user dpkg-query apt-get
    else
        machine user dpkg-query apt-get sudo
        export ZK_SUDO_REFUSES=1
    fi
    installed "cmake|install ok installed" "xvfb|deinstall ok config-files" \
        "weston|unknown ok not-installed" "qt6-wayland|install ok half-configured"
    install cmake xvfb weston qt6-wayland xdotool
    expect_eq "status" 1 "$status"
    expect_eq "apt-get calls" 0 "$(apt_calls)"
    expect_eq "stderr" "Missing Debian packages: xvfb weston qt6-wayland xdotool; this user cannot install them (not root, no working sudo): run su -c 'apt-get update; apt-get install xvfb weston qt6-wayland xdotool' and try again." "$(<"$ZK_FAKE/err")"
}
run_case "missing packages, no sudo: one line with the packages and the root command" \
    missing_without_root none
run_case "missing packages, sudo refuses: one line with the packages and the root command" \
    missing_without_root refusing

# A failing update (a stale source) does not stop the install; through sudo for a user.
installs_what_is_missing() { # USER
    if [[ $1 == root ]]; then machine root dpkg-query apt-get; else machine user dpkg-query apt-get sudo; fi
    installed "cmake|install ok installed"
    export ZK_APT_UPDATE=100
    install cmake xvfb weston
    expect_eq "status" 0 "$status"
    local update install
    update=$(grep -m1 'apt-get update' "$ZK_FAKE/calls") || fail "apt-get update was not called"
    install=$(grep -m1 'apt-get install' "$ZK_FAKE/calls") || fail "apt-get install was not called"
    [[ $install == *" xvfb weston" ]] || fail "installs '$install' instead of exactly xvfb and weston"
    if [[ $1 == user ]]; then
        [[ $update == sudo* && $install == sudo* ]] || fail "apt-get was not run through sudo"
    fi
}
run_case "as root, a failing apt-get update does not stop the install" installs_what_is_missing root
run_case "as a user with sudo, the install goes through sudo" installs_what_is_missing user

install_fails() {
    machine root dpkg-query apt-get
    export ZK_APT_INSTALL=100
    install xvfb
    expect_eq "status" 1 "$status"
    [[ $(tail -n 1 "$ZK_FAKE/err") == "apt-get could not install xvfb: "* ]] ||
        fail "the last line does not say that apt-get could not install xvfb"
}
run_case "a failing apt-get install ends with status 1 and says so" install_fails

no_apt() {
    machine root dpkg-query
    installed "cmake|install ok installed"
    install cmake xvfb
    expect_eq "status" 1 "$status"
    expect_one_line "no apt-get" "Missing Debian packages: xvfb; there is no apt-get *ZORKOLOV_SKIP_INSTALL=1*"
}
run_case "missing packages and no apt-get: one line, status 1" no_apt

# Not Debian at all: nothing to check with, so the build goes on and has its say.
no_dpkg() {
    machine user
    refused_tools apt-get sudo
    install cmake xvfb
    expect_eq "status" 0 "$status"
    expect_one_line "no dpkg-query" "No dpkg-query here*ZORKOLOV_SKIP_INSTALL=1*"
}
run_case "no dpkg-query: one line, and the build goes on" no_dpkg

skip_install() {
    machine user
    refused_tools dpkg-query apt-get sudo
    ZORKOLOV_SKIP_INSTALL=1 install cmake xvfb
    expect_eq "status" 0 "$status"
    expect_eq "stderr" "" "$(<"$ZK_FAKE/err")"
}
run_case "ZORKOLOV_SKIP_INSTALL=1 checks and installs nothing" skip_install

finish
