"""Merges the features' texts into one dictionary a language, and the boot texts into one of their own."""

import re
from xml.etree import ElementTree

from .errors import BakeError
from .files import line_of, read_json
from .job import Job

LANGUAGES = {"en": "English", "pt": "PortugueseBrazil"}


def dictionaries(folder):
    texts, homes, jobs = {}, {}, []
    for source in sorted(folder.glob("*.json")):
        entries = read_json(source)
        if not isinstance(entries, dict):
            raise BakeError.at(source, "expected an object of keys", 1)
        for key, entry in entries.items():
            problem = f"is already in {homes[key].name}" if key in homes else _problem(entry)
            if problem:
                raise BakeError.at(source, f'"{key}" {problem}', line_of(source, f'"{key}"'))
            texts[key], homes[key] = entry, source
        if source.stem == "boot":
            jobs.append(Job.of_bytes("Assets/Boot/Dictionary.xml", source, _to_xml(entries, LANGUAGES)))
    for code, language in LANGUAGES.items():
        target = f"Assets/Game/Localization/{language}/Dictionaries/Default.xml"
        jobs.append(Job.of_bytes(target, folder, _to_xml(texts, [code])))
    return jobs


def _problem(entry):
    for code in LANGUAGES:
        if not isinstance(entry, dict) or not isinstance(entry.get(code), str):
            return f'has no "{code}" text'
    if len({frozenset(re.findall(r"\{(\d+)", entry[code])) for code in LANGUAGES}) > 1:
        return "does not use the same {n} arguments in every language"
    return None


def _to_xml(texts, codes):
    root = ElementTree.Element("Dictionaries")
    for code in codes:
        dictionary = ElementTree.SubElement(root, "Dictionary", Language=LANGUAGES[code])
        for key, entry in texts.items():
            ElementTree.SubElement(dictionary, "String", Key=key, Value=entry[code])
    ElementTree.indent(root)
    return ElementTree.tostring(root, encoding="utf-8", xml_declaration=True) + b"\n"
