#!/usr/bin/env bash
# What a blind player hears: Orca, with its default settings but a silent speech server, reads
# the real program in a private Xvfb, D-Bus session and accessibility bus while keys are typed.
# The steps and what Orca must say at each are in orca_speech.py. ORCA_SPEECH_LANGUAGE=de hears the
# same steps on a German desktop; ORCA_SPEECH_LANGUAGE=ja (ko, zh_CN) writes down what Orca says;
# ORCA_DESKTOP_SCHEME=dark hears them on a dark desktop.
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher

if [ -z "${E2E_IN_DBUS_SESSION:-}" ]; then
    for tool in dbus-run-session dbus-send openbox xdotool; do
        command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
    done
    [ -x "$LAUNCHER" ] || { echo "skipped: at-spi2-core is missing"; exit 77; }
    command -v orca >/dev/null && /usr/bin/python3 -c 'import orca, pyatspi' 2>/dev/null ||
        { echo "skipped: orca is missing (scripts/deps.sh installs it)"; exit 77; }
    E2E_IN_DBUS_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$HERE/lib.sh"

SPEECH_LANGUAGE=${ORCA_SPEECH_LANGUAGE:-en}
ORCA_ON="Screen reader on."
if [ "$SPEECH_LANGUAGE" = de ]; then
    # As a German desktop sets it. Orca takes its role names from a C library's catalogue, which
    # stays English unless the locale exists.
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' ||
        { echo "skipped: the locale de_DE.UTF-8 is missing (scripts/deps.sh makes it)"; exit 77; }
    export LANGUAGE=de LANG=de_DE.UTF-8
    unset LC_ALL LC_MESSAGES
    ORCA_ON="Bildschirmleser an."
elif [ "$SPEECH_LANGUAGE" != en ]; then
    # The program in another language (ja, ko, zh_CN); Orca follows LANGUAGE for its own words as
    # well, wherever its catalogue has them, "Screen reader on." included.
    export LANGUAGE=$SPEECH_LANGUAGE LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
    ORCA_ON=$(/usr/bin/python3 -c 'import gettext, sys
print(gettext.translation("orca", fallback=True, languages=[sys.argv[1]]).gettext(sys.argv[2]))' \
        "$SPEECH_LANGUAGE" "$ORCA_ON")
else
    # English whatever the developer's own desktop speaks.
    export LANGUAGE=en LANG=C.UTF-8
    unset LC_ALL LC_MESSAGES
fi

# Nothing of the user's own settings is read or written, Orca's included.
export HOME=$E2E_DIR/home XDG_CONFIG_HOME=$E2E_DIR/home/.config
export XDG_DATA_HOME=$E2E_DIR/home/.local/share XDG_CACHE_HOME=$E2E_DIR/home/.cache
export XDG_RUNTIME_DIR=$E2E_DIR/run GSETTINGS_BACKEND=memory
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

start_atspi_bus
start_xvfb
start_openbox

# Orca's defaults, but for the speech server, and no braille or sounds.
PREFS=$E2E_DIR/orca
mkdir -p "$PREFS"
cat >"$PREFS/user-settings.conf" <<'EOF'
{"general": {"speechServerFactory": "orca_headless", "enableBraille": false,
             "enableSound": false},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"],
                          "speechServerFactory": "orca_headless",
                          "enableBraille": false, "enableSound": false}}}
EOF
ORCA_LOG=$E2E_DIR/orca-debug.log
/usr/bin/python3 "$HERE/orca_headless.py" "$PREFS" "$ORCA_LOG" >"$E2E_DIR/orca.out" 2>&1 &
ORCA_PID=$!
E2E_PIDS+=("$ORCA_PID")
# Orca may end itself with SIGKILL when its shutdown waits too long; that is no news.
disown "$ORCA_PID"
for _ in $(seq 600); do
    grep -qF "SPEECH OUTPUT: '$ORCA_ON'" "$ORCA_LOG" 2>/dev/null && break
    kill -0 "$ORCA_PID" 2>/dev/null || { tail -n 5 "$E2E_DIR/orca.out"; fail "Orca ended"; }
    sleep 0.1
done
grep -qF "SPEECH OUTPUT: '$ORCA_ON'" "$ORCA_LOG" || fail "Orca did not start"

if [ "${ORCA_DESKTOP_SCHEME:-}" = dark ]; then
    # A desktop that prefers dark, told by a settings portal on the session bus.
    : >"$E2E_DIR/portal.log"
    /usr/bin/python3 "$HERE/portal_standin.py" 1 0 >>"$E2E_DIR/portal.log" 2>&1 &
    E2E_PIDS+=($!)
    for _ in $(seq 100); do
        grep -q ready "$E2E_DIR/portal.log" && break
        sleep 0.05
    done
fi
start_app
activate_app
if [ "${ORCA_DESKTOP_SCHEME:-}" = dark ]; then
    shoot
    [ "$(count_colour 0 0 "$WIN_W" "$WIN_H" 212,208,200)" -lt 50 ] ||
        fail "the window is not dark on a dark desktop"
fi
# The keys must reach the cursor, not the cell under the pointer.
xdotool mousemove --sync 0 0

/usr/bin/python3 "$HERE/orca_speech.py" "$ORCA_LOG" "$SPEECH_LANGUAGE" || {
    cp "$ORCA_LOG" /tmp/e2e-orca_speech-$SPEECH_LANGUAGE-debug.log
    fail "what Orca says (its debug file is kept in /tmp/e2e-orca_speech-$SPEECH_LANGUAGE-debug.log)"
}
