#!/usr/bin/env bash
# The desktop's colour scheme at the designed layout.
source "$(dirname "$0")/lib.sh"
SCHEME_S=0
source "$(dirname "$0")/desktop_scheme.inc"
