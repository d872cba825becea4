#!/usr/bin/env bash
# Runs the whole test suite, end-to-end tests included, installing and building first
# whatever is missing.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$top/scripts/setup.sh" tests
ctest --test-dir "${ZORKOLOV_BUILD:-$top/build}" --output-on-failure -j "$(nproc)"
