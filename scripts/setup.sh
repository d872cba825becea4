#!/usr/bin/env bash
# Installs from Debian's packages whatever the game (and, with "tests", the test suite)
# needs and is missing, then configures and builds: the game alone, or with "tests"
# everything. A second run installs nothing, and the build only redoes what changed.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORKOLOV_BUILD:-$top/build}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev
  libgl-dev fonts-liberation2)
testing=OFF
if [ "${1:-}" = tests ]; then
  packages+=(xvfb xauth xdotool openbox x11-utils imagemagick strace fonts-dejavu-core dbus-x11
    weston)
  testing=ON
fi

"$top/scripts/install-missing.sh" "${packages[@]}"

# A configure that failed or was cut short leaves a cache but no build.ninja, and may
# have cached what made it fail: such a tree starts afresh.
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --fresh -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=$testing ${ZORKOLOV_CMAKE_ARGS:-}
elif [ $testing = ON ] && grep -qiE '^BUILD_TESTING:[a-z]*=(off|0|false|no|n)$' "$build/CMakeCache.txt"; then
  # A tree first built for playing gets its tests the first time they are asked for.
  cmake -S "$top" -B "$build" -DBUILD_TESTING=ON ${ZORKOLOV_CMAKE_ARGS:-}
fi

if [ $testing = ON ]; then
  cmake --build "$build"
else
  cmake --build "$build" --target zorkolov
fi
