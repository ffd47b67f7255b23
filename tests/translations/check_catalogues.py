#!/usr/bin/env python3
"""Checks the program's catalogues (translations/zarvick_*.ts) before they ship.

A catalogue fails on a message left unfinished or empty, on a counted message whose plural forms
are not exactly the ones its language has (or one that drops %n), and on a translation whose
%1..%9 are not those of its source, on digits other than 0 to 9 (full-width or of another script):
numbers stay Western in every language, and on a line break the source does not have: the program
breaks lines by the language's rules wherever the text lands, and a break placed for one font
falls mid-line in another, where Orca pauses too.

A text that is only a count and the thing counted ("%n cells", "1 cell", "no cells") or a number
word ("two") fails as well: it can only be a piece that another sentence fills in, and the counted
noun takes its case, its counter or the sentence's negation from that sentence ("nie pasuje do
żadnego pola", "81格"), which no translation of the piece alone can give. Each sentence that
counts carries its count itself, with texts of its own for none and one. And a sentence that
names a button of the main window in quotation marks ('Easy') must name it as the button's own
caption is translated, so that the player finds the button the Help and About texts speak of. With --lupdate and the folders that hold the program's texts,
each catalogue is first brought up to date in a copy, so that a text added to the program and
missing from a catalogue fails as unfinished.

    check_catalogues.py [--lupdate PATH --source DIR...] CATALOGUE...
    check_catalogues.py --self-test
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# How many plural forms each language has, in the order Qt's catalogue tools list them. A language
# is added here with its catalogue.
PLURAL_FORMS = {
    "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "nl": 2,
    "pl": 3, "ru": 3, "uk": 3, "cs": 3,
    "zh_CN": 1, "ja": 1, "ko": 1,
}

ARGUMENT = re.compile(r"%([1-9])")
COUNT_PIECE = re.compile(r"(%n|[0-9]+|no|two|three|four|five|six|seven|eight|nine)( [a-z]+)?")


def arguments(text):
    return set(ARGUMENT.findall(text or ""))


def translation_text(message):
    translation = message.find("translation")
    return "".join(translation.itertext()) if translation is not None else ""


def problems(path):
    """Each fault of one catalogue, as 'context: "source": what is wrong'."""
    found = []
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    named = re.fullmatch(r"zarvick_(.+)\.ts", os.path.basename(path))
    if named and named.group(1) != language:
        found.append(f'language "{language}" but the file is named for "{named.group(1)}"')
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        found.append(f'language "{language}" has no plural form count in PLURAL_FORMS')
    buttons = {m.findtext("source"): m.findtext("translation")
               for c in root.iter("context") if c.findtext("name") == "TForm1"
               for m in c.iter("message")}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f'{name}: "{source}"'
            for button in re.findall(r"'([^']+)'", source):
                caption = buttons.get(button)
                if caption and translation_text(message).find(caption) < 0:
                    found.append(f'{where}: names the button {button} otherwise than "{caption}"')
            if COUNT_PIECE.fullmatch(source):
                found.append(f"{where}: a count to be filled into another sentence")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                found.append(f"{where}: {kind}")
                continue
            if message.get("numerus") == "yes":
                texts = [f.text or "" for f in translation.iter("numerusform")]
                if forms is not None and len(texts) != forms:
                    found.append(f"{where}: {len(texts)} plural forms, {language} has {forms}")
                if any("%n" not in t for t in texts):
                    found.append(f"{where}: a plural form without %n")
            else:
                texts = [translation.text or ""]
            for text in texts:
                if not text.strip():
                    found.append(f"{where}: empty translation")
                elif any(c.isdigit() and not "0" <= c <= "9" for c in text):
                    found.append(f'{where}: "{text}" has digits other than 0 to 9')
                elif text.count("\n") > source.count("\n"):
                    found.append(f'{where}: "{text}" breaks a line the source does not')
                elif arguments(text) != arguments(source):
                    found.append(f'{where}: "{text}" has %{sorted(arguments(text))}, '
                                 f"the source %{sorted(arguments(source))}")
    return found


def updated_copy(path, lupdate, sources, directory):
    copy = os.path.join(directory, os.path.basename(path))
    shutil.copyfile(path, copy)
    subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", *sources,
                    "-ts", copy], check=True, stdout=subprocess.DEVNULL)
    return copy


def self_test():
    """Each kind of fault in a small catalogue is reported, and a good catalogue passes."""
    def catalogue(message, language="de"):
        return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS>'
                f'<TS version="2.1" language="{language}"><context><name>C</name>'
                f"{message}</context></TS>")
    good = ('<message><source>Row %1, column %2</source>'
            '<translation>Zeile %1, Spalte %2</translation></message>'
            '<message numerus="yes"><source>Row %1 holds %n cells.</source><translation>'
            '<numerusform>Zeile %1 enthält %n Feld.</numerusform>'
            '<numerusform>Zeile %1 enthält %n Felder.</numerusform></translation></message>')
    cases = {
        "good": (catalogue(good), None),
        "unfinished": (catalogue('<message><source>Undo</source>'
                                 '<translation type="unfinished">Zurück</translation></message>'),
                       "unfinished"),
        "empty": (catalogue('<message><source>Undo</source><translation></translation>'
                            '</message>'), "empty translation"),
        "argument lost": (catalogue('<message><source>Row %1, column %2</source>'
                                    '<translation>Zeile %1</translation></message>'), "has %"),
        "argument renumbered": (catalogue('<message><source>Row %1</source>'
                                          '<translation>Zeile %2</translation></message>'),
                                "has %"),
        "plural form missing": (catalogue('<message numerus="yes"><source>%n cells</source>'
                                          '<translation><numerusform>%n клетка</numerusform>'
                                          '<numerusform>%n клетки</numerusform></translation>'
                                          '</message>', "ru"), "2 plural forms, ru has 3"),
        "plural form empty": (catalogue('<message numerus="yes"><source>%n cells</source>'
                                        '<translation><numerusform>%n Feld</numerusform>'
                                        '<numerusform></numerusform></translation></message>'),
                              "empty translation"),
        "plural without count": (catalogue('<message numerus="yes"><source>%n cells</source>'
                                           '<translation><numerusform>ein Feld</numerusform>'
                                           '<numerusform>%n Felder</numerusform></translation>'
                                           '</message>'), "without %n"),
        "line broken by hand": (catalogue('<message><source>Click on a small number.</source>'
                                          '<translation>小さな数字を\nクリック。</translation>'
                                          '</message>', "ja"), "breaks a line"),
        "counted piece": (catalogue('<message numerus="yes"><source>%n cells</source>'
                                    '<translation><numerusform>%n Feld</numerusform>'
                                    '<numerusform>%n Felder</numerusform></translation>'
                                    '</message>'), "a count to be filled"),
        "number word": (catalogue('<message><source>two</source>'
                                  '<translation>zweimal</translation></message>'),
                        "a count to be filled"),
        "button named otherwise": (catalogue('<message><source>Click on &apos;Easy&apos;.</source>'
                                             '<translation>Klicken Sie auf „Einfach“.</translation>'
                                             '</message></context><context><name>TForm1</name>'
                                             '<message><source>Easy</source>'
                                             '<translation>Leicht</translation></message>'),
                                   "names the button Easy otherwise"),
        "unknown language": (catalogue(good, "xx"), "no plural form count"),
        "full-width digits": (catalogue('<message><source>Block 3</source>'
                                        '<translation>第３宫</translation></message>', "zh_CN"),
                              "digits other than 0 to 9"),
    }
    failed = 0
    with tempfile.TemporaryDirectory() as directory:
        for what, (text, want) in cases.items():
            language = re.search(r'language="([^"]+)"', text).group(1)
            path = os.path.join(directory, f"zarvick_{language}.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            have = problems(path)
            ok = not have if want is None else any(want in p for p in have)
            if not ok:
                failed += 1
                print(f"{what}: have {have}, want {want or 'no problem'}")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--self-test", action="store_true")
    parser.add_argument("--lupdate")
    parser.add_argument("--source", action="append", default=[])
    parser.add_argument("catalogues", nargs="*")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.catalogues:
        print("no catalogue given")
        return 1
    failed = 0
    with tempfile.TemporaryDirectory() as directory:
        for path in args.catalogues:
            checked = updated_copy(path, args.lupdate, args.source, directory) \
                if args.lupdate else path
            for problem in problems(checked):
                failed += 1
                print(f"{os.path.basename(path)}: {problem}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
