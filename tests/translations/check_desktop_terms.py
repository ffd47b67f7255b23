#!/usr/bin/env python3
"""Checks that the desktop entry and the software-centre texts speak the program's own words.

For each language of translations/desktop/, every Sudoku word of its glossary
(translations/glossary_LANG.md) whose English stands in a msgid must stand in the msgstr as the
glossary gives it: a player who met "plateau" in the program should not meet "grille" for the
same board in the software centre. A glossary row lists its English words and their
translations ("row / column / block" | "ligne / colonne / bloc"); a translation may list forms
("case, les cases") and any one of them will do. Words are compared by their stems, the last one
to three letters cut off a longer word, since a sentence may decline or inflect them ("клетку",
"caselle"); Chinese words are compared whole, Japanese ones without the kana that end them,
Korean ones by their first two syllables. An English word with a capital (a button: "Easy",
"Redo") is matched with its capital only, so that "a blank board" is not the button Blank.

A word that a language rightly says otherwise in one text is listed in
translations/desktop/term-exceptions.txt as
"LANG<tab>English word<tab>start of the msgid<tab>reason", LANG "*" for every language.

    check_desktop_terms.py [--self-test]
"""

import ast
import pathlib
import re
import sys
import tempfile

SOURCE = pathlib.Path(__file__).resolve().parents[2]
TRANSLATIONS = SOURCE / "translations"


def forms(cell):
    """The forms a glossary cell allows, its notes in brackets and after ";" or ":" dropped."""
    cell = re.sub(r"\([^)]*\)", "", cell)
    cell = re.split(r"[;:]", cell)[0]
    return [f.strip().strip('"“”') for f in re.split(r",| / ", cell) if f.strip().strip('"“”')]


def glossary(path):
    """(English word, [allowed forms]) for each word of a glossary's table."""
    words = []
    for line in path.read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or cells[0] in ("English", "") or set(cells[0]) <= set("-"):
            continue
        english = re.sub(r"\([^)]*\)", "", cells[0]).strip()
        for separator in (" / ", ", "):
            names = [e.strip() for e in english.split(separator)]
            if len(names) > 1:
                translated = cells[1].split(separator)
                if len(translated) == len(names):
                    words += [(n, forms(t)) for n, t in zip(names, translated)]
                    break
        else:
            words.append((english, forms(cells[1])))
    return [(english, allowed) for english, allowed in words if english and allowed]


def stem(word):
    if any("\u3040" <= ch <= "\u9fff" for ch in word):
        # A Japanese verb or adjective inflects in the kana that end it: 戻す, 戻し, 戻され.
        kana = re.sub(r"[\u3040-\u309f]+$", "", word)
        return kana or word
    if any("\uac00" <= ch <= "\ud7a3" for ch in word):
        # Korean ends a word in its endings and particles: 되살리기, 되살립니다, 후보가.
        return word[:2] if len(word) >= 3 else word
    if not word.isalpha():
        return word
    cut = 3 if len(word) >= 9 else 2 if len(word) >= 6 else 1 if len(word) >= 4 else 0
    return word[: len(word) - cut]


def says(text, form):
    """Whether text holds form, each of its words perhaps declined."""
    pattern = r"\W+".join(re.escape(stem(w)) + r"\w*" for w in re.findall(r"\w+", form))
    return re.search(pattern, text, re.IGNORECASE) is not None


def messages(path):
    """(msgid, msgstr) of a .po file, the header left out."""
    found, current, key = [], {}, None
    for line in path.read_text(encoding="utf-8").splitlines() + [""]:
        if line.startswith(("msgid ", "msgstr ")):
            key, _, rest = line.partition(" ")
            if key == "msgid" and current:
                found.append(current)
                current = {}
            current[key] = ast.literal_eval(rest)  # a C string literal, as gettext writes it
        elif line.startswith('"') and key:
            current[key] += ast.literal_eval(line)
    if current:
        found.append(current)
    return [(m["msgid"], m.get("msgstr", "")) for m in found if m.get("msgid")]


def problems(po, words, exceptions):
    found = []
    for msgid, msgstr in messages(po):
        taken = []  # spans of msgid already matched by a longer word
        for english, allowed in sorted(words, key=lambda w: -len(w[0])):
            flags = 0 if english[0].isupper() else re.IGNORECASE
            for match in re.finditer(r"\b" + re.escape(english) + r"(s|es|d|ed)?\b", msgid, flags):
                if any(a < match.end() and match.start() < b for a, b in taken):
                    continue
                taken.append(match.span())
                if any(says(msgstr, f) for f in allowed):
                    continue
                if any(msgid.startswith(start) for start in exceptions.get(english, [])):
                    continue
                found.append(f'{po.name}: "{msgid[:50]}": "{english}" is not said as '
                             f'{" or ".join(allowed)}')
    return found


def read_exceptions(path, lang):
    table = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            parts = line.split("\t")
            if len(parts) == 4 and parts[0] in (lang, "*") and parts[3].strip():
                table.setdefault(parts[1], []).append(parts[2])
    return table


def self_test():
    table = ("| English | French | note |\n|---|---|---|\n| cell | case, les cases | |\n"
             "| row / column / block | ligne / colonne / bloc | |\n| board | plateau | |\n"
             "| Undo / Redo | Annuler / refaire (\"Rien à refaire\") | |\n"
             "| Blank, Easy | Vide, Facile | |\n")
    po = ('msgid "Every empty cell of a row"\nmsgstr "Chaque case vide d’une ligne"\n\n'
          'msgid "Undo and Redo"\nmsgstr "Annuler et rétablir"\n\n'
          'msgid "A blank board"\nmsgstr "Une grille vide"\n\n'
          'msgid "The Easy puzzle"\nmsgstr "La grille « Facile »"\n\n'
          'msgid "Cells and blocks"\nmsgstr "Des cases et des blocs"\n')
    want = {'"Redo" is not said as refaire', '"board" is not said as plateau'}
    with tempfile.TemporaryDirectory() as tmp:
        (pathlib.Path(tmp) / "g.md").write_text(table, encoding="utf-8")
        (pathlib.Path(tmp) / "fr.po").write_text(po, encoding="utf-8")
        have = problems(pathlib.Path(tmp) / "fr.po", glossary(pathlib.Path(tmp) / "g.md"), {})
        allowed = problems(pathlib.Path(tmp) / "fr.po", glossary(pathlib.Path(tmp) / "g.md"),
                           {"board": ["A blank"]})
    ok = {h.split('": ', 1)[1] for h in have} == want and len(allowed) == 1
    if not ok:
        print(f"have {have} and, board allowed, {allowed}; want {sorted(want)}")
    return 0 if ok else 1


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    faults = []
    languages = [line.strip() for line in (TRANSLATIONS / "desktop/LINGUAS").read_text().splitlines()
                 if line.strip() and not line.startswith("#")]
    for lang in languages:
        table = TRANSLATIONS / f"glossary_{lang}.md"
        if not table.exists():
            faults.append(f"{lang}: no glossary {table.name}")
            continue
        exceptions = read_exceptions(TRANSLATIONS / "desktop/term-exceptions.txt", lang)
        faults += problems(TRANSLATIONS / f"desktop/{lang}.po", glossary(table), exceptions)
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
