#!/usr/bin/env bash
# Runs the whole test suite, end-to-end tests included, installing and building first
# whatever is missing: once on the normal build, then once more on a build with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

"$top/scripts/setup.sh" tests
ctest --test-dir "$top/build" --output-on-failure -j "$(nproc)"

ZORKOLOV_BUILD="$top/build-sanitize" \
ZORKOLOV_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORKOLOV_SANITIZE=ON" \
  "$top/scripts/setup.sh" tests
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$top/tests/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$top/build-sanitize" --output-on-failure -j "$(nproc)"
