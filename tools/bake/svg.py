"""Expands our additions to SVG (sprite sets, variants, shared definitions) into self-contained drawings."""

import copy
import re
from xml.etree import ElementTree

from .errors import BakeError
from .files import line_of, read_json, read_xml

NAMESPACE = "http://www.w3.org/2000/svg"
PLACEHOLDER = re.compile(r"\$\{([\w-]+)\}")
REFERENCE = re.compile(r"url\(#([^)]+)\)")


def render_text(svg):
    """The drawing as standard SVG."""
    svg.set("xmlns", NAMESPACE)
    return ElementTree.tostring(svg, encoding="utf-8")


class Library:
    """The definitions and palettes that every drawing may use."""

    def __init__(self, folder):
        palettes = folder / "palettes.json"
        self._palettes = read_json(palettes) if palettes.exists() else {}
        self._definitions = {}
        for source in sorted(folder.glob("*.svg")):
            for name, element in _definitions(_read(source)).items():
                if self._definitions.setdefault(name, element) is not element:
                    raise BakeError.at(source, f"#{name} is defined twice", line_of(source, f'id="{name}"'))

    def drawings(self, source):
        """Yields the name and the self-contained `svg` element of each sprite in the file."""
        root = _read(source)
        is_set = root.tag == "sprites"
        definitions = self._definitions | _definitions(root) if is_set else self._definitions
        for svg in root.findall("svg") if is_set else [root]:
            name = svg.attrib.pop("id", None) if is_set else source.stem
            if name is None:
                raise BakeError.at(source, "an <svg> in <sprites> has no id")
            for variant, values in self._variants(source, svg, name):
                yield variant, _complete(source, svg, definitions, values)

    def _variants(self, source, svg, name):
        variants = [{"name": f"{name}_{palette}", "palette": palette} for palette in svg.get("data-palettes", "").split()]
        for element in svg.findall("variant"):
            variants.append(element.attrib)
            svg.remove(element)
        for variant in variants or [{}]:
            palette = variant.get("palette")
            if palette and palette not in self._palettes:
                raise BakeError.at(source, f"there is no palette '{palette}'", line_of(source, palette))
            yield variant.get("name", name), self._palettes.get(palette, {}) | variant


def _read(source):
    """The file's tree without namespaces, so that authors may declare them or not."""
    root = read_xml(source)
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        element.attrib = {name.rpartition("}")[2]: value for name, value in element.items()}
    return root


def _definitions(root):
    return {element.get("id"): element for element in root.findall("defs/*[@id]")}


def _complete(source, svg, definitions, values):
    """A copy of the drawing with its placeholders filled and the definitions it refers to added."""
    svg = _filled(source, svg, values)
    defs = ElementTree.SubElement(svg, "defs")
    known, wanted = _ids(svg), _references(svg)
    while wanted:
        name = wanted.pop()
        if name in known:
            continue
        if name not in definitions:
            raise BakeError.at(source, f"#{name} is not defined", line_of(source, f"#{name}"))
        definition = _filled(source, definitions[name], values)
        definition.tail = None
        defs.append(definition)
        known |= _ids(definition)
        wanted += _references(definition)
    return svg


def _filled(source, tree, values):
    def value(match):
        if match[1] not in values:
            raise BakeError.at(source, f"{match[0]} has no value", line_of(source, match[0]))
        return values[match[1]]

    tree = copy.deepcopy(tree)
    for element in tree.iter():
        element.attrib = {name: PLACEHOLDER.sub(value, text) for name, text in element.items()}
        element.text = element.text and PLACEHOLDER.sub(value, element.text)
    return tree


def _ids(tree):
    return {element.get("id") for element in tree.iter()}


def _references(tree):
    names = []
    for element in tree.iter():
        for attribute, text in element.items():
            names += [text[1:]] if attribute == "href" and text.startswith("#") else REFERENCE.findall(text)
    return names
