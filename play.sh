#!/usr/bin/env bash
# Starts the game, installing and building first whatever is missing.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$top/scripts/setup.sh" >&2
exec "$top/build/zorkolov"
