#!/usr/bin/env bash
# Builds and starts a program of the suite.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
program=${1:-marvek}
case $program in
  marvek | sevrin | dolgar | lisbrok) ;;
  *) echo "usage: $0 [marvek|sevrin|dolgar|lisbrok]" >&2; exit 2 ;;
esac

"$root/scripts/install-packages.sh" build
(cd "$root" && cmake --preset release >/dev/null && cmake --build --preset release --target "$program")
exec "$root/build/release/bin/$program"
