#!/usr/bin/env bash
# Builds everything and runs the tests; no display is needed. Arguments go to ctest: ./test.sh -L geometry
# PRESET=sanitize does so under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

scripts/install-packages.sh build test
cmake --preset "$preset" ${CI:+-DKALVO_WERROR=ON} >/dev/null
cmake --build --preset "$preset"
export LSAN_OPTIONS="suppressions=$PWD/tests/leaks.supp:print_suppressions=0"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
