#!/usr/bin/env bash
# Fails when an include runs up the floor plan from the two lowest layers: platform/ includes only
# platform/, and resources/, data for the programs, only platform/ and resources/.
set -uo pipefail
cd "$(dirname "$0")/.."

# The folders that a layer must not include, by layer.
declare -A forbidden=(
  [platform]='resources|core|beam|plate|truss|trussdemo|bearing'
  [resources]='core|beam|plate|truss|trussdemo|bearing'
)

status=0
for layer in platform resources; do
  found=$(grep -rnE --include='*.h' --include='*.cpp' \
    "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<](${forbidden[$layer]})/" "$layer")
  if [[ -n $found ]]; then
    echo "Includes that run up from $layer/:"
    echo "$found"
    status=1
  fi
done
exit $status
