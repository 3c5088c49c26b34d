"""Short forms of the small records that many tables share."""

import math

MONEY = "goods_money"
DIAMOND = "goods_diamond"
LEAFLET = "goods_leaflet"
TICKET = "goods_ticket"
CONTRACT = "goods_contract"
ENERGY = "goods_explore"
NOTES = "goods_guide_EXP"
FLAG = "goods_guide_flag"
POPULARITY = "goods_Popularity"
TIMBER = "goods_timber"
PAINT = "goods_paint"

INK = "#4a3428"


def nice(amount):
    """Rounds to two significant digits, so that prices read well."""
    whole = max(1, round(amount))
    return round(whole, 1 - int(math.log10(whole)))


def strings(*values):
    return [str(value) for value in values]


def goods(goods_id, count):
    return {"GoodsID": goods_id, "GoodsCount": count}


def formula_goods(goods_id, count_type, *arguments):
    return {"GoodsID": goods_id, "CountType": count_type, "Value": strings(*arguments)}


def income(minutes, at_least):
    """Money worth some minutes of online orders: an award that grows with the agency."""
    return formula_goods(MONEY, "OfflineMultiple", minutes, at_least)


def effect(kind, *values):
    return {"Type": kind, "Value": strings(*values)}


def jump(kind, *values):
    return {"JumpType": kind, "JumpValue": strings(*values)}


def action(kind, *values):
    return {"ActionType": kind, "Value": strings(*values)}


def condition(kind, *values):
    return {"Type": kind, "Value": strings(*values)}


def agency_level(level):
    return condition("NeedTravelAgencyLv", level) | jump("JumpToAgentLvL")


def signed_routes(count):
    return condition("NeedSignSpotCount", count) | jump("JumpToSignSpot")


def facility_level(facility_id, level=1):
    if facility_id.startswith("Hall_"):
        return condition("NeedHallEquipLv", facility_id, level) | jump("JumpToHallEquipDetail", facility_id)
    return condition("NeedOutsideEquipLv", facility_id, level) | jump("JumpToOutsideEquipDetail", facility_id)


def world_map_open():
    return facility_level("Hall_Bookcase")


def from_agency_level(level):
    """A condition list, empty for the level that everybody starts at."""
    return [agency_level(level)] if level > 1 else []


def panel(width, height, radius, fill, stroke="none", stroke_width=3):
    """The SVG shape of a rounded rectangle that fills its picture."""
    inset = stroke_width / 2
    return (
        f'<rect x="{inset}" y="{inset}" width="{width - stroke_width}" height="{height - stroke_width}" '
        f'rx="{radius}" fill="{fill}" stroke="{stroke}" stroke-width="{stroke_width}"/>'
    )
