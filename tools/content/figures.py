"""Draws the parts of the cut-out figure that the costumes name, and the portraits that the roles name."""

from xml.etree import ElementTree

from output import ContentError

BUNDLE = "character"
SHADE = 0.8


def _darker(color):
    return "#" + "".join(f"{int(int(color[i:i + 2], 16) * SHADE):02x}" for i in (1, 3, 5))


class Wardrobe:
    def __init__(self, path):
        self.path = path
        self.root = ElementTree.parse(path).getroot()
        self.palettes = {palette.get("name"): palette.attrib for palette in self.root.iter("Palette")}
        self.drawings = {drawing.get("name"): drawing for drawing in self.root.iterfind(".//*[@name]")}
        self.parts = {part.get("name"): group.attrib | part.attrib for group in self.root.iter("Group") for part in group}

    def cut(self, name):
        """The size and shapes of a part such as "Hat_Cap_Red_Blond", drawn round its joint."""
        for style, part in self.parts.items():
            palettes = part.get("colors", "").split()
            chosen_style, *choices = name.rsplit("_", len(palettes))
            colors = {palette: self.palettes[palette].get(choice) for palette, choice in zip(palettes, choices)}
            if chosen_style != style or len(colors) != len(palettes) or not all(colors.values()):
                continue
            shapes = self._shapes(style)
            for palette, color in colors.items():
                shapes = shapes.replace(f"${palette}-dark", _darker(color)).replace(f"${palette}", color)
            return [int(side) for side in part["box"].split()], f'<g style="{self.root.get("style")}">{shapes}</g>'
        raise ContentError(f'{self.path}: a costume names "{name}", which is no part in any colours')

    def _shapes(self, name):
        return "".join(
            self._shapes(shape.get("shape")) if shape.tag == "Use" else ElementTree.tostring(shape, encoding="unicode")
            for shape in self.drawings[name]
        )


def _moved(shapes, transform):
    return f'<g transform="{transform}">{shapes}</g>'


def _draw_portraits(out, wardrobe, role, outfit):
    for portrait in wardrobe.root.iter("Portrait"):
        name = role.get(portrait.get("column"))
        if not name:
            continue
        worn = [(outfit.get(slot.get("type")), slot.get("at")) for slot in portrait]
        shapes = "".join(_moved(wardrobe.cut(part)[1], at) for part, at in worn if part)
        left, top, side = (int(number) for number in portrait.get("view").split())
        size = int(portrait.get("size"))
        out.svg(BUNDLE, name, size, size, _moved(shapes, f"scale({size / side:.4f}) translate({-left} {-top})"))


def build(out, wardrobe_path):
    wardrobe = Wardrobe(wardrobe_path)
    costumes = {
        row["ID"]: {part["Type"]: part["Res"] for part in row["CostumeInfo"]} for row in out.tables.get("CostumeCfgs", [])
    }
    for name in sorted({part for outfit in costumes.values() for part in outfit.values() if part}):
        (width, height), shapes = wardrobe.cut(name)
        out.svg(BUNDLE, name, width, height, _moved(shapes, f"translate({width / 2} {height / 2})"))

    for role in out.tables.get("RoleCfgs", []):
        outfit = {slot: part for id_ in role.get("CostumeIDs", []) for slot, part in costumes.get(id_, {}).items()}
        if outfit:
            _draw_portraits(out, wardrobe, role, outfit)
