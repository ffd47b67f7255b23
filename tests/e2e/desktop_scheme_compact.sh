#!/usr/bin/env bash
# The desktop's colour scheme in the compact window of a 768-pixel screen.
E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib.sh"
SCHEME_S=20
source "$(dirname "$0")/desktop_scheme.inc"
