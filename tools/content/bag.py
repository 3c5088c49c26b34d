"""Rows of the goods table."""

from rows import strings

# The frame and background tints of a goods slot.
PLAIN = ("#c9a46a", "#fff6e3")
GREEN = ("#5cbf4a", "#e3f5d8")
BLUE = ("#3d9be0", "#dcefff")
PURPLE = ("#a468d8", "#f0e2fb")
GOLD = ("#ff9f2e", "#ffedc9")


def add_goods(out, goods_id, emoji, kind, tint, text=None, **keys):
    """Adds a goods and its icon. Its name is "<id>_Name"; its other texts start with `text`, by default its id."""
    text = text or goods_id
    out.add("InBagItemCfgs", {
        "ID": goods_id, "NameID": f"{goods_id}_Name", "DescriptionID": f"{text}_Des",
        "AffectDescriptionID": f"{text}_Use", "AccessDescriptionID": f"{text}_Source",
        "ItemType": kind, "IsShowUI": int(kind != "Currency"), "PrefabName": "Goods_IconTag",
        "ABName": "ui", "IconResName": out.sprite("ui", f"{goods_id}_Icon", emoji),
        "BorderResName": "Goods_Row_Border", "BgResName": "Goods_Row_Bg", "BorderColor": tint[0], "BgColor": tint[1],
        **keys,
    })


def add_badge(out, goods_id, emoji, tint, text, *values):
    """Adds the fragments of a guide, which the player knows as badges."""
    add_goods(out, goods_id, emoji, "Debris", tint, text, TagResName="Goods_Badge_Tag", SingleValue=strings(*values))
