#!/usr/bin/env bash
# Starts the given programs on the current X display, which must have no window manager yet, waits for each
# one's window, closes its windows as a user would and expects exit code 0.
set -euo pipefail
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch XDG_CACHE_HOME=$scratch
openbox >/dev/null 2>&1 &
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT

# Repeats a command for up to 30 seconds until it succeeds.
await() {
  for _ in $(seq 150); do "$@" && return; sleep 0.2; done
  echo "timed out: $*" >&2
  return 1
}
windows() { wmctrl -lp 2>/dev/null | awk -v pid="$1" '$3 == pid { print $1 }'; }
has_manager() { wmctrl -m >/dev/null 2>&1; }
has_window() { [[ -n $(windows "$1") ]]; }
# The newest window first: some programs open with their About box.
closed() {
  kill -0 "$1" 2>/dev/null || return 0
  wmctrl -ic "$(windows "$1" | tail -n 1)" 2>/dev/null
  return 1
}

await has_manager
for program in "$@"; do
  "$program" &
  pid=$!
  await has_window $pid
  await closed $pid
  wait $pid
  echo "$(basename "$program") starts and closes"
done
