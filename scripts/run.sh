#!/usr/bin/env bash
# Builds the program if needed and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/setup.sh" "$here/build" -DFENDREL_BUILD_TESTS=OFF -DFENDREL_BUILD_BENCH=OFF >&2
exec "$here/build/src/Fendrel" "$@"
