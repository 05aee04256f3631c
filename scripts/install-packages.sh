#!/usr/bin/env bash
# Installs what is missing of the packages for the given purposes (build, test, ci; see packages.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

wanted=$(for purpose in "$@"; do sed -n "s/^$purpose: //p" packages.txt; done | xargs)
if ! command -v apt-get >/dev/null; then
  echo "This is not Debian. Install your system's counterparts of: $wanted" >&2
  exit 0
fi

missing=()
for package in $wanted; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
