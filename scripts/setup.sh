#!/usr/bin/env bash
# Installs from Debian's packages whatever the build (and, with "tests", the test
# suite) needs and is missing, then configures and builds. A second run installs
# nothing, and the build only redoes what changed.
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZORKOLOV_BUILD:-$top/build}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-qpa-plugins libxcb1-dev libgl-dev fonts-liberation2)
if [ "${1:-}" = tests ]; then
  packages+=(xvfb xauth xdotool openbox x11-utils imagemagick strace fonts-dejavu-core)
fi

"$top/scripts/install-missing.sh" "${packages[@]}"

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${ZORKOLOV_CMAKE_ARGS:-}
fi
cmake --build "$build"
