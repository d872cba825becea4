#!/usr/bin/env bash
# Installs those of the given Debian packages that are not installed yet, as root or
# through sudo; calls no apt at all when every one is there. Where nothing can be
# installed it names what is missing and the command that installs it, and fails.
#
# ZORKOLOV_SKIP_INSTALL=1 skips all of this (for other distributions, where the user
# installs the packages; the build then fails with CMake's message if one is missing).
set -euo pipefail

[ "${ZORKOLOV_SKIP_INSTALL:-0}" = 0 ] && [ $# -gt 0 ] || exit 0

# Not Debian: nothing here can check or install, so the build has its say.
if ! command -v dpkg-query >/dev/null; then
  echo "No dpkg-query here, so the Debian packages go unchecked: if the build fails, install Qt 6, CMake, Ninja, g++ and the fonts yourself (ZORKOLOV_SKIP_INSTALL=1 skips this check)." >&2
  exit 0
fi

# Held and otherwise installed packages count alike; one line per architecture.
installed=" $(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null |
  awk '$NF == "installed" && $(NF-1) == "ok" {printf "%s ", $1}' || true)"
missing=()
for package in "$@"; do
  [[ $installed == *" $package "* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

if ! command -v apt-get >/dev/null; then
  echo "Missing Debian packages: ${missing[*]}; there is no apt-get to install them: install them yourself, or set ZORKOLOV_SKIP_INSTALL=1 to build without this check." >&2
  exit 1
fi
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
    echo "Missing Debian packages: ${missing[*]}; this user cannot install them (not root, no working sudo): run su -c 'apt-get update; apt-get install ${missing[*]}' and try again." >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}" >&2
# A stale source makes the update fail while the packages needed may still install.
"${as_root[@]}" apt-get update -qq ||
  echo "apt-get update failed (see above); trying the install with the package lists as they are." >&2
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  echo "apt-get could not install ${missing[*]}: fix the error it printed above and try again." >&2
  exit 1
fi
