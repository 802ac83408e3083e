#!/usr/bin/env python3
"""Every language the game speaks is spoken by its desktop files too.

For each translations/glimbo_XX.ts, the desktop entry must carry Name, GenericName, Comment and
Keywords in XX, and the AppStream metainfo its name and summary and every paragraph and list
item of each description in XX. A language added to the game but forgotten here would show the
player an English entry in their menu and software centre.
"""
import argparse
import configparser
import pathlib
import sys
import xml.etree.ElementTree as ET

LANG_ATTR = "{http://www.w3.org/XML/1998/namespace}lang"


def languages(translations):
    return sorted(p.stem.split("_", 1)[1] for p in translations.glob("glimbo_*.ts"))


def desktop_faults(path, langs):
    parser = configparser.RawConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    faults = []
    for key in ("Name", "GenericName", "Comment", "Keywords"):
        for lang in langs:
            value = entry.get(f"{key}[{lang}]", "").strip()
            if not value:
                faults.append(f"{path.name}: no {key}[{lang}]")
    return faults


def metainfo_faults(path, langs):
    root = ET.parse(path).getroot()
    faults = []
    for tag in ("name", "summary"):
        have = {e.get(LANG_ATTR) for e in root.findall(tag)}
        faults += [f"{path.name}: no <{tag} xml:lang=\"{l}\">" for l in langs if l not in have]
    # In a description, each English element is followed by its translations.
    for description in root.iter("description"):
        for parent in [description] + description.findall("ul") + description.findall("ol"):
            children = [c for c in parent if c.tag in ("p", "li")]
            for i, element in enumerate(children):
                if element.get(LANG_ATTR):
                    continue
                following = set()
                for other in children[i + 1:]:
                    if not other.get(LANG_ATTR):
                        break
                    if (other.text or "").strip():
                        following.add(other.get(LANG_ATTR))
                text = " ".join((element.text or "").split())[:50]
                faults += [f"{path.name}: \"{text}\" has no translation in {l}"
                           for l in langs if l not in following]
    return faults


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--translations", type=pathlib.Path, required=True)
    ap.add_argument("--desktop", type=pathlib.Path, required=True)
    ap.add_argument("--metainfo", type=pathlib.Path, required=True)
    args = ap.parse_args()
    langs = languages(args.translations)
    if not langs:
        print(f"no translations in {args.translations}")
        return 1
    faults = desktop_faults(args.desktop, langs) + metainfo_faults(args.metainfo, langs)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} missing of languages {', '.join(langs)}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
