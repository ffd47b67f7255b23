#!/usr/bin/env bash
# Chain colours at the designed layout.
source "$(dirname "$0")/lib.sh"
COLOUR_S=0
source "$(dirname "$0")/chain_colours.inc"
