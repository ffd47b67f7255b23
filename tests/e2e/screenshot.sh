#!/usr/bin/env bash
# The README's screenshots are what scripts/screenshot.sh makes of the program as it is now: made
# again into a temporary folder, they match the committed ones pixel for pixel.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$root/scripts/screenshot.sh" "$1" "$out"
for file in screenshot.png screenshot-de.png; do
    differ=$(compare -metric AE "$root/docs/$file" "$out/$file" null: 2>&1) || true
    if [ "$differ" != 0 ]; then
        cp "$out/$file" "/tmp/e2e-fail-$file"
        echo "FAIL: docs/$file have $differ pixels different from the program now, want 0" \
            "(new picture in /tmp/e2e-fail-$file; make it with scripts/screenshot.sh)" >&2
        exit 1
    fi
done
echo "e2e screenshot: ok"
