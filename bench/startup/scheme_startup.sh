#!/usr/bin/env bash
# Start-up time (exec to the main window mapped, under Xvfb) and resident memory of two builds
# of zarvick, interleaved, without a session bus and with Debian's settings portal answering on
# a private one (dark preferred, so that the answer changes the first frame).
# Usage: bench/startup/scheme_startup.sh BEFORE-zarvick [RUNS] (build/release must be built).
set -euo pipefail
cd "$(dirname "$0")/../.."
before=${1:?usage: scheme_startup.sh BEFORE-zarvick [RUNS]}
runs=${2:-21}
after=build/release/mainwindow/zarvick
mapwait=build/release/bench/startup/mapwait

tmp=$(mktemp -d)
exec 5>"$tmp/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$tmp/display")" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done

median() { sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }
# measure LABEL: both programs, one warm-up each, then RUNS pairs, each program first in half.
measure() {
    "$mapwait" "$before" >/dev/null
    "$mapwait" "$after" >/dev/null
    : >"$tmp/before" && : >"$tmp/after"
    for i in $(seq "$runs"); do
        if [ $((i % 2)) = 0 ]; then
            "$mapwait" "$before" >>"$tmp/before" && "$mapwait" "$after" >>"$tmp/after"
        else
            "$mapwait" "$after" >>"$tmp/after" && "$mapwait" "$before" >>"$tmp/before"
        fi
    done
    for which in before after; do
        printf '%-28s %-7s %6.1f ms  %6.2f MiB\n' "$1" "$which" \
            "$(cut -d' ' -f1 "$tmp/$which" | median)" \
            "$(echo "$(cut -d' ' -f2 "$tmp/$which" | median) / 1024" | bc -l)"
    done
}

echo "runs: $runs pairs, medians"
(
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$tmp/none
    measure "no session bus"
)

dbus-daemon --session --nofork --print-address=6 6>"$tmp/bus" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/bus" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$tmp/bus")
export XDG_CONFIG_HOME=$tmp/config XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile
dbus-update-activation-environment DISPLAY XDG_CONFIG_HOME XDG_CURRENT_DESKTOP GSETTINGS_BACKEND
gsettings set org.gnome.desktop.interface color-scheme prefer-dark
gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop \
    -m org.freedesktop.portal.Settings.Read org.freedesktop.appearance color-scheme >/dev/null
measure "the portal answering dark"
