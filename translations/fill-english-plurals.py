#!/usr/bin/env python3
"""Fills the English singular and plural of every numerus text in plurals_en.ts that has none yet:
"%n poll(s)" reads "%n poll" for one and "%n polls" for more. A text already filled is kept."""
import re
import sys
import xml.etree.ElementTree as ET

# Verbs that follow a "(s)" noun and change with it (the plural form is the source's).
SINGULAR_VERBS = {' and stay here': ' and stays here'}


def forms(source):
    singular = re.sub(r'\((?:e?s)\)', '', source)
    plural = re.sub(r'\((e?s)\)', r'\1', source)
    for many, one in SINGULAR_VERBS.items():
        singular = singular.replace(many, one)
    return singular, plural


def main(path):
    tree = ET.parse(path)
    for message in tree.iter('message'):
        if message.get('numerus') != 'yes':
            continue
        translation = message.find('translation')
        filled = [f.text for f in translation.findall('numerusform') if f.text]
        if len(filled) == 2 and translation.get('type') != 'unfinished':
            continue
        for f in list(translation):
            translation.remove(f)
        for text in forms(message.find('source').text):
            ET.SubElement(translation, 'numerusform').text = text
        translation.attrib.pop('type', None)
    tree.write(path, encoding='utf-8', xml_declaration=True)


if __name__ == '__main__':
    main(sys.argv[1])
