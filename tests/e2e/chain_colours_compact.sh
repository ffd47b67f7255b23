#!/usr/bin/env bash
# Chain colours in the compact window of a 768-pixel screen.
E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib.sh"
COLOUR_S=20
source "$(dirname "$0")/chain_colours.inc"
