#!/usr/bin/env bash
# The digit filter in the compact window of a 768-pixel screen.
E2E_SCREEN=1024x768x24
source "$(dirname "$0")/lib.sh"
FILTER_S=20
source "$(dirname "$0")/digit_filter.inc"
