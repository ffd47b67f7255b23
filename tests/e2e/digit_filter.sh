#!/usr/bin/env bash
# The digit filter at the designed layout.
source "$(dirname "$0")/lib.sh"
FILTER_S=0
source "$(dirname "$0")/digit_filter.inc"
