#!/usr/bin/env python3
# Writes the English catalogue of the Qt-free texts (src/model/text_catalogue.h) from a Qt
# Linguist .ts file: one C++ source with every message, sorted as TextIn searches it.
#   python3 cmake/english_catalogue.py translations/tredbox_en.ts OUTPUT.cpp
# A translation marked unfinished counts as missing (as lrelease counts it); vanished and
# obsolete messages are left out.
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return '"' + escaped + '"'


def messages(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    if root.tag != "TS":
        sys.exit(f"{ts_file}: not a Qt Linguist file (no <TS> root)")
    found = {}
    for context in root.findall("context"):
        name = context.findtext("name", default="")
        for message in context.findall("message"):
            source = message.findtext("source", default="")
            disambiguation = message.findtext("comment", default="")
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind in ("vanished", "obsolete"):
                continue
            english = "" if kind == "unfinished" or translation is None else (translation.text or "")
            key = (name, source, disambiguation)
            if key in found:
                sys.exit(f"{ts_file}: the message {key!r} stands twice")
            found[key] = english
    return found


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: english_catalogue.py TS_FILE OUTPUT_CPP")
    ts_file, output = sys.argv[1], sys.argv[2]
    found = messages(ts_file)
    ordered = sorted(found.items(), key=lambda item: tuple(part.encode("utf-8") for part in item[0]))
    lines = [
        "// Made by cmake/english_catalogue.py from translations/tredbox_en.ts; do not edit.",
        '#include "model/text_catalogue.h"',
        "",
        "#include <array>",
        "",
        "namespace tredbox {",
        "",
        "namespace {",
        f"constexpr std::array<CatalogueEntry, {len(ordered)}> kEnglish = {{{{",
    ]
    for (context, source, disambiguation), english in ordered:
        lines.append(f"    {{{literal(context)}, {literal(source)}, {literal(disambiguation)}, {literal(english)}}},")
    lines += [
        "}};",
        "}  // namespace",
        "",
        "std::span<const CatalogueEntry> EnglishCatalogue() { return kEnglish; }",
        "",
        "}  // namespace tredbox",
        "",
    ]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8", newline="\n") as written:
        written.write(text)


main()
