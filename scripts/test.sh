#!/usr/bin/env bash
# Builds everything and runs every test: the release build, the Debian package made from it,
# then the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz
# target for a minute, and the format check.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

echo "== format"
git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run -Werror

echo "== release build and tests"
cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs" | tee -a "$log"

echo "== Debian package: build, check, install, start, purge"
package_passed=0
package_rc=0
bash tests/package/package_test.sh || package_rc=$?
case $package_rc in
0) package_passed=1 ;;
77) ;; # skipped, and said why
*) exit "$package_rc" ;;
esac

echo "== ASan + UBSan build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs" | tee -a "$log"

echo "== fuzzing the GIF reader, the JPEG loader, the puzzle text and position readers and the picture reader for 60 s each"
bash fuzz/run.sh 60

# A failing step has ended the script already, so every test counted here has passed.
passed=$( (sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" &&
    echo "$package_passed") | paste -sd+ | bc)
echo "suite: ${passed} passed, 0 failed"
