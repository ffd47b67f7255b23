"""Plays the program with the keyboard while Orca runs, and checks what Orca says at each step:
its SPEECH OUTPUT lines, in order, leaving out the echo of the keys pressed.

Run by orca_speech.sh inside its private session, once Orca and the program have started, with
the language the desktop is set to (English when none is given); a language without a table of
its own is only written down.
usage: orca_speech.py ORCA-DEBUG-FILE [LANGUAGE]
"""
import re
import subprocess
import sys
import time

TIMEOUT = 25  # seconds for Orca to say what a step wants
QUIET = 1.5  # then this long without events, keys or speech, for anything said too much

TITLE = "Zarvick V0.9 (c) 2026 The Zarvick developers"
ABOUT = ("About dialog Zarvick, Version 0.9 (c) 2026 The Zarvick developers Helps solve Sudoku "
         "puzzles. Click on 'Easy' to begin.")

# (what the player does, the keys, what Orca says). The Easy puzzle's row 3 is
# . . . 6 . . 1 3 2, and row 1, column 1 holds a 5.
STEPS = [
    ("the start", [], ["Screen reader on.", TITLE + " frame.", "Undo push button."]),
    ("Tab to Easy", ["Tab"] * 4,
     ["Hints panel.", "Check for Stragglers push button.", "Check for Remaining push button.",
      "New panel.", "Blank push button.", "Easy push button."]),
    ("Space on Easy", ["space"], ["Easy puzzle, 26 givens."]),
    ("the first arrow", ["Right"], ["Row 1, column 1: 5."]),
    ("Right", ["Right"], ["Row 1, column 2: empty, candidates 1 2 3 4 9."]),
    ("Down", ["Down"], ["Row 2, column 2: empty, candidates 1 2 3 4 9."]),
    ("Down", ["Down"], ["Row 3, column 2: empty, candidates 4 9."]),
    ("5, excluded, at an empty cell", ["5"],
     ["Row 3, column 2: 5; 5 was excluded here by row 1, column 1."]),
    ("Right", ["Right"], ["Row 3, column 3: empty, candidates 4 7 8."]),
    ("Ctrl+4", ["ctrl+4"], ["Row 3, column 3: empty, candidates 7 8, struck out 4."]),
    ("Ctrl+Z", ["ctrl+z"],
     ["Undone in the log only: 4 stays struck out at row 3, column 3; Ctrl+4 restores it."]),
    ("Ctrl+Z", ["ctrl+z"], ["Row 3, column 2: empty, candidates 4 9."]),
    ("End", ["End"], ["Row 3, column 9: 2."]),
    ("Delete at a given", ["Delete"], ["Row 3, column 9: empty, candidates 2 4 7 9."]),
    ("Ctrl+Z", ["ctrl+z"], ["Row 3, column 9: 2."]),
    ("Home", ["Home"], ["Row 3, column 1: empty, candidates 4 8 9."]),
    ("the digit filter on 5", ["alt+5"], ["Filter 5: 29 cells can take 5."]),
    ("Shift+Ctrl+Right to the next cell that can take 5", ["shift+ctrl+Right"],
     ["Row 3, column 5: empty, candidates 4 5 7 9."]),
    ("where 5 can go", ["alt+w"],
     ["5 in row 3: columns 5 and 6; in column 5: rows 2, 3, 5, 6, 7, 8 and 9; in block 2: "
      "row 2 column 4, row 2 column 5, row 2 column 6, row 3 column 5 and row 3 column 6."]),
    ("the filter off", ["alt+5"], ["Filter off."]),
    ("Home", ["Home"], ["Row 3, column 1: empty, candidates 4 8 9."]),
    ("Where Am I", ["KP_Enter"],
     ["table.", "table cell.", "Row 3, column 1: empty, candidates 4 8 9."]),
    ("another window", "away", ["Another window", "Back push button."]),
    ("back", "back", [TITLE, "Row 3, column 1: empty, candidates 4 8 9."]),
    ("the colour pair orange and purple", ["b"],
     ["Colours orange and purple; Shift and a click lays orange, Shift and a right click "
      "purple."]),
    ("a colour on 4", ["ctrl+alt+4"], ["4 coloured orange in row 3, column 1."]),
    ("the partner colour on 9", ["ctrl+alt+shift+9"], ["9 coloured purple in row 3, column 1."]),
    ("Right", ["Right"], ["Row 3, column 2: empty, candidates 4 9."]),
    ("Left, a cell with colours", ["Left"],
     ["Row 3, column 1: empty, candidates 4 8 9; 4 orange, 9 purple."]),
    ("where the colours stand", ["alt+c"],
     ["Orange: 4 at row 3 column 1. Purple: 9 at row 3 column 1."]),
    ("the colour on 4 again", ["ctrl+alt+4"], ["Colour removed."]),
    ("every colour off", ["ctrl+alt+0"], ["Colours cleared."]),
    ("Escape", ["Escape"], ["New panel.", "Easy push button."]),
    ("Shift+Tab to Check for Stragglers", ["shift+Tab"] * 3,
     ["Blank push button.", "Hints panel.", "Check for Remaining push button.",
      "Check for Stragglers push button."]),
    ("a hint", ["space"], ["Row 4, column 3: 4; Row 7, column 7: 5; Row 7, column 9: 1."]),
    ("Tab to About", ["Tab"] * 6,
     ["Check for Remaining push button.", "New panel.", "Blank push button.",
      "Easy push button.", "Medium push button.", "Hard push button.", "About panel.",
      "About push button."]),
    ("About", ["space"], [ABOUT, "OK push button."]),
]

# The same steps on a German desktop: the program's words from its German catalogue, Orca's own
# (role names, its start message) from Orca's and the accessibility toolkit's German catalogues.
TITLE_DE = "Zarvick V0.9 (c) 2026 Die Zarvick-Entwickler"
ABOUT_DE = ("Info Dialog Zarvick, Version 0.9 (c) 2026 Die Zarvick-Entwickler Hilft bei Sudokus. "
            "Start mit ‚Leicht‘.")
GERMAN = [
    ("the start", ["Bildschirmleser an.", TITLE_DE + " Rahmen.", "Zurück Druckknopf."]),
    ("Tab to Easy",
     ["Hinweise Panel.", "Nackte Einer Druckknopf.", "Versteckte Einer Druckknopf.", "Neu Panel.",
      "Leer Druckknopf.", "Leicht Druckknopf."]),
    ("Space on Easy", ["Rätsel Leicht, 26 Vorgaben."]),
    ("the first arrow", ["Zeile 1, Spalte 1: 5."]),
    ("Right", ["Zeile 1, Spalte 2: leer, Kandidaten 1 2 3 4 9."]),
    ("Down", ["Zeile 2, Spalte 2: leer, Kandidaten 1 2 3 4 9."]),
    ("Down", ["Zeile 3, Spalte 2: leer, Kandidaten 4 9."]),
    ("5, excluded, at an empty cell",
     ["Zeile 3, Spalte 2: 5; die 5 ist hier durch Zeile 1, Spalte 1 ausgeschlossen."]),
    ("Right", ["Zeile 3, Spalte 3: leer, Kandidaten 4 7 8."]),
    ("Ctrl+4", ["Zeile 3, Spalte 3: leer, Kandidaten 7 8, gestrichen 4."]),
    ("Ctrl+Z",
     ["Nur im Protokoll zurückgenommen: die 4 bleibt in Zeile 3, Spalte 3 gestrichen; "
      "Strg+4 holt sie zurück."]),
    ("Ctrl+Z", ["Zeile 3, Spalte 2: leer, Kandidaten 4 9."]),
    ("End", ["Zeile 3, Spalte 9: 2."]),
    ("Delete at a given", ["Zeile 3, Spalte 9: leer, Kandidaten 2 4 7 9."]),
    ("Ctrl+Z", ["Zeile 3, Spalte 9: 2."]),
    ("Home", ["Zeile 3, Spalte 1: leer, Kandidaten 4 8 9."]),
    ("the digit filter on 5", ["Filter 5: die 5 passt in 29 Felder."]),
    ("Shift+Ctrl+Right to the next cell that can take 5",
     ["Zeile 3, Spalte 5: leer, Kandidaten 4 5 7 9."]),
    ("where 5 can go",
     ["Die 5 in Zeile 3: Spalten 5 und 6; in Spalte 5: Zeilen 2, 3, 5, 6, 7, 8 und 9; in Block 2: "
      "Zeile 2 Spalte 4, Zeile 2 Spalte 5, Zeile 2 Spalte 6, Zeile 3 Spalte 5 und Zeile 3 "
      "Spalte 6."]),
    ("the filter off", ["Filter aus."]),
    ("Home", ["Zeile 3, Spalte 1: leer, Kandidaten 4 8 9."]),
    ("Where Am I", ["Tabelle.", "Tabellenzelle.", "Zeile 3, Spalte 1: leer, Kandidaten 4 8 9."]),
    ("another window", ["Another window", "Back Druckknopf."]),
    ("back", [TITLE_DE, "Zeile 3, Spalte 1: leer, Kandidaten 4 8 9."]),
    ("the colour pair orange and purple",
     ["Farben Orange und Lila; Umschalt und ein Klick legt Orange, Umschalt und ein Rechtsklick "
      "Lila."]),
    ("a colour on 4", ["4 in Zeile 3, Spalte 1 orange gefärbt."]),
    ("the partner colour on 9", ["9 in Zeile 3, Spalte 1 lila gefärbt."]),
    ("Right", ["Zeile 3, Spalte 2: leer, Kandidaten 4 9."]),
    ("Left, a cell with colours", ["Zeile 3, Spalte 1: leer, Kandidaten 4 8 9; 4 orange, 9 lila."]),
    ("where the colours stand", ["Orange: 4 in Zeile 3 Spalte 1. Lila: 9 in Zeile 3 Spalte 1."]),
    ("the colour on 4 again", ["Farbe entfernt."]),
    ("every colour off", ["Farben gelöscht."]),
    ("Escape", ["Neu Panel.", "Leicht Druckknopf."]),
    ("Shift+Tab to Check for Stragglers",
     ["Leer Druckknopf.", "Hinweise Panel.", "Versteckte Einer Druckknopf.",
      "Nackte Einer Druckknopf."]),
    ("a hint", ["Zeile 4, Spalte 3: 4; Zeile 7, Spalte 7: 5; Zeile 7, Spalte 9: 1."]),
    ("Tab to About",
     ["Versteckte Einer Druckknopf.", "Neu Panel.", "Leer Druckknopf.", "Leicht Druckknopf.",
      "Mittel Druckknopf.", "Schwer Druckknopf.", "Info Panel.", "Info Druckknopf."]),
    ("About", [ABOUT_DE, "OK Druckknopf."]),
]
EXPECTED = {"en": [(label, want) for label, _, want in STEPS], "de": GERMAN}

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'( voice=\w+)?\s*(\[?\{.*\}\]?|ACSS\(.*)?\s*$")
BUSY = ("EVENT MANAGER: Dequeued", "KEYBOARD_EVENT", "SPEECH OUTPUT")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def speech(lines):
    """What Orca said, without the echo of the keys: Orca logs that it presents a key just
    before it echoes it."""
    said, echo = [], False
    for line in lines:
        if "DEFAULT: Presenting keyboard event" in line:
            echo = True
            continue
        found = SPEECH.search(line)
        if found:
            if not echo:
                said.append(found.group(1))
            echo = False
    return said


def hear(log, want, label, lines):
    """Waits for Orca to say what the step wants, then for Orca to be quiet, and compares; with
    nothing wanted, only waits for Orca to be quiet. Gives what Orca logged in the step."""
    deadline = time.monotonic() + TIMEOUT
    while want is not None and speech(lines) != want and time.monotonic() < deadline:
        time.sleep(0.1)
        lines += log.read().splitlines()
    quiet_since = time.monotonic()
    while time.monotonic() - quiet_since < QUIET and time.monotonic() < deadline + QUIET:
        time.sleep(0.1)
        fresh = log.read().splitlines()
        lines += fresh
        if any(b in line for line in fresh for b in BUSY):
            quiet_since = time.monotonic()
    have = speech(lines)
    if want is not None and have != want:
        fail(f"{label}: Orca said {have}, want {want}")
    return lines


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.split()


def another_window():
    """A window of another program, with a button, for the player to switch to and back."""
    import gi
    gi.require_version("Gtk", "3.0")
    from gi.repository import Gtk
    window = Gtk.Window(title="Another window")
    window.add(Gtk.Button(label="Back"))
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


def main():
    if sys.argv[1] == "--another-window":
        return another_window()
    log = open(sys.argv[1], encoding="utf-8", errors="replace")
    language = sys.argv[2] if len(sys.argv) > 2 else "en"
    # A language without a table is heard and written down for a person to read, not checked.
    expected = EXPECTED.get(language) or [(label, None) for label, _, _ in STEPS]
    # A step added to one language's table and not the other's would leave the rest misaligned.
    if [label for label, _ in expected] != [label for label, _, _ in STEPS]:
        fail("the table of what Orca says does not follow the steps")
    window = xdotool("search", "--onlyvisible", "--name", "^Zarvick V")[0]
    other = None
    try:
        for (label, keys, _), (_, want) in zip(STEPS, expected):
            lines = []
            if keys == "away":
                other = subprocess.Popen([sys.executable, __file__, "--another-window"])
            elif keys == "back":
                xdotool("windowactivate", "--sync", window)
            else:
                # Each key is heard out before the next, as a player listens.
                for i, key in enumerate(keys):
                    if i > 0:
                        lines = hear(log, None, label, lines)
                    xdotool("key", key)
            lines = hear(log, want, label, lines)
            print(f"{label}: {speech(lines) if want is None else want}")
    finally:
        if other is not None:
            other.kill()
    print("e2e orca_speech: ok" if language in EXPECTED else "e2e orca_speech: recorded")


main()
