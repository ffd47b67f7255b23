#!/usr/bin/env python3
"""Checks that the desktop entry and the metainfo file carry every language they ship.

Each language of translations/desktop/LINGUAS (and no .po file left out of it) must translate
every text of the two templates, finished and not fuzzy, and the merged files must hold that
language for each translatable key and element: a .po that msgfmt skips, a key or paragraph
added to a template but not to the .po files, or a LINGUAS without its language all show up
only here, as the merged files then fall back to English without a word.

    check_desktop.py DESKTOP-ENTRY METAINFO
"""

import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PO_DIR = SOURCE / "translations/desktop"
TEMPLATES = ["assets/org.example.zarvick.desktop.in", "assets/org.example.zarvick.metainfo.xml.in"]
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def main(desktop, metainfo):
    faults = []
    languages = [line.strip() for line in (PO_DIR / "LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    unlisted = sorted({p.stem for p in PO_DIR.glob("*.po")} - set(languages))
    if unlisted:
        faults.append(f"LINGUAS lacks {', '.join(unlisted)}")

    with tempfile.TemporaryDirectory() as tmp:
        pot = pathlib.Path(tmp) / "fresh.pot"
        subprocess.run(["xgettext", "-o", pot, *TEMPLATES], cwd=SOURCE, check=True)
        for lang in languages:
            po = PO_DIR / f"{lang}.po"
            # msgcmp counts fuzzy and untranslated messages as missing.
            for command in (["msgfmt", "--check", "-o", "/dev/null", po], ["msgcmp", po, pot]):
                run = subprocess.run(command, capture_output=True, text=True)
                if run.returncode:
                    faults.append(f"{po.name}: {run.stderr.strip()}")

    entry = dict(re.findall(r"^([^#=\s][^=]*)=(.*)$", pathlib.Path(desktop).read_text(), re.M))
    root = ET.parse(metainfo).getroot()
    for lang in languages:
        for key in DESKTOP_KEYS:
            if not entry.get(f"{key}[{lang}]"):
                faults.append(f"desktop entry: no {key}[{lang}]")
        keywords = entry.get(f"Keywords[{lang}]", "")
        if "sudoku" not in keywords.lower().split(";") or not keywords.endswith(";"):
            faults.append(f"desktop entry: Keywords[{lang}]={keywords!r} lacks sudoku; or the final ;")
        for path in ("summary", "description/p", "description/ul/li", "screenshots/screenshot/caption"):
            english = [e for e in root.findall(path) if LANG not in e.attrib]
            translated = [e for e in root.findall(path) if e.get(LANG) == lang]
            if len(translated) != len(english):
                faults.append(f"metainfo: {path} have {len(translated)} in {lang}, want {len(english)}")

    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
