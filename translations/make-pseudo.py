#!/usr/bin/env python3
"""Makes a pseudo-translation from any quorvex_<lang>.ts: every source text, accented, lengthened by
about 40 % and framed by right-to-left marks, so that a window shows where it cuts or overlaps a text
that is longer than the English one. Placeholders (%1, %n, %L2), markup, entities and the "&" of a
keyboard shortcut are kept as they are.

Usage: make-pseudo.py SOURCE.ts OUTPUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçđéƒĝĥîĵķļḿñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĻḾÑÖÞǪŔŠŢÛṼŴẊÝŽ")
KEEP = re.compile(r"(<[^>]*>|&[A-Za-z]+;|&#\d+;|%L?\d+|%n|&(?=\S)|\n)")
PAD = "ŵĝĥŵĝĥẋẏ"
RLM = "\u200f"


DATE_FORMAT = re.compile(r"^(?=.*(yy|MM|dd|HH))(?=.*[:./-])[yMdHhmsAap:./ -]+$")


def pseudo(text):
    # Blank texts and date formats (a date edit's display format) stay as they are.
    if not text.strip() or DATE_FORMAT.match(text):
        return text
    parts = KEEP.split(text)
    letters = sum(len(p) for i, p in enumerate(parts) if i % 2 == 0)
    out = "".join(p if i % 2 else p.translate(ACCENTED) for i, p in enumerate(parts))
    pad = math.ceil(letters * 0.4)
    filler = (PAD * (pad // len(PAD) + 1))[:pad]
    return RLM + out + (" " + filler if pad else "") + RLM


def full_text(element):
    """An element's text with lupdate's <byte value="xd"/> for characters XML cannot carry."""
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            text += chr(int(child.get("value").lstrip("x"), 16))
        text += child.tail or ""
    return text


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    for message in root.iter("message"):
        source_element = message.find("source")
        text = full_text(source_element) if source_element is not None else ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        translation.text = None
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
