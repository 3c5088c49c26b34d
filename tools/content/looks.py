"""Turns each content/equip/*.looks drawing into a facility's three icons and scene models. See docs/art.md."""

import copy
from xml.etree import ElementTree

from output import ContentError

LOOKS = (1, 2, 3)
ICON_SIZE = 160
PEN = 'stroke="#4a3428" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" fill="none"'


def build(out, folder):
    for path in sorted(folder.glob("*.looks")):
        try:
            drawing = ElementTree.parse(path).getroot()
            for look in LOOKS:
                add_look(out, path.stem, look, resolved(drawing, look))
        except (ElementTree.ParseError, IndexError, KeyError, ValueError) as error:
            raise ContentError(f"{path}: {error!r}") from error


def add_look(out, name, look, drawing):
    left, top, width, height = numbers(drawing.attrib["box"])
    pivot = f"{-left / width:.4f} {(top + height) / height:.4f}"
    layers = [(layer.attrib["z"], list(layer)) for layer in drawing.findall("Layer")]
    layers.append(("0", [shape for shape in drawing if shape.tag not in ("Layer", "AgencyName")]))

    renderers = ""
    for number, (depth, shapes) in enumerate(layers):
        sprite = out.svg("equip", f"{name}_{look}_Layer{number}", width, height, placed(shapes, left, top), pivot)
        renderers += f'<SpriteRenderer sprite="{sprite}" z="{depth}"/>'
    renderers += "".join(agency_name(spot) for spot in drawing.findall("AgencyName"))
    out.template("equip", f"{name}_Model_{look}", f"<Node>{renderers}</Node>")
    add_icon(out, f"{name}_Icon_{look}", drawing, [shape for _, shapes in layers for shape in shapes])


def agency_name(spot):
    """The player's agency name, set in the scene over the drawing, so that it follows the name and the language."""
    x, y, width, height = numbers(spot.attrib["box"])
    return (f'<WorldText component="AgencySign" pos="{x / 100:.2f} {-y / 100:.2f}" size="{width / 100:.2f} '
            f'{height / 100:.2f}" fontSize="{spot.attrib["font-size"]}" minFontSize="14" bestFit="true" heavy="true" '
            f'color="{long_colour(spot.get("fill", "#fff"))}" {outline(spot)}/>')


def long_colour(colour):
    """Scene components take six digits: #abc is #aabbcc."""
    return "#" + "".join(digit * 2 for digit in colour[1:]) if len(colour) == 4 else colour


def outline(spot):
    stroke = spot.get("stroke", "#4a3428")
    return 'outline="0"' if stroke == "none" else f'outline="{spot.get("stroke-width", "3")}" outlineColor="{long_colour(stroke)}"'


def add_icon(out, name, drawing, shapes):
    """Fits the drawing, or the part of it that "icon" names, into a square."""
    left, top, width, height = numbers(drawing.get("icon", drawing.get("box")))
    side = max(width, height)
    picture = placed(shapes, left - (side - width) / 2, top - (side - height) / 2, ICON_SIZE / side)
    out.svg("equip", name, ICON_SIZE, ICON_SIZE, picture)


def placed(shapes, left, top, scale=1):
    markup = "".join(ElementTree.tostring(shape, encoding="unicode") for shape in shapes)
    return f'<g transform="scale({scale:.4f}) translate({-left} {-top})" {PEN}>{markup}</g>'


def resolved(element, look):
    """A copy of the element as it is in one look, with its repeats written out."""
    result = ElementTree.Element(element.tag, {key: choice(value, look) for key, value in element.items() if key != "look"})
    result.text = choice((element.text or "").strip(), look)
    result.extend(resolved(child, look) for child in element if str(look) in child.get("look", str(look)).split())
    return repeated(result) if element.tag == "Repeat" else result


def repeated(repeat):
    step_x, step_y = numbers(repeat.attrib["step"])
    row = ElementTree.Element("g")
    for i in range(int(repeat.attrib["count"])):
        ElementTree.SubElement(row, "g", transform=f"translate({i * step_x} {i * step_y})").extend(copy.deepcopy(list(repeat)))
    return row


def choice(value, look):
    return value.split("|")[look - 1] if "|" in value else value


def numbers(text):
    return [int(word) for word in text.split()]
