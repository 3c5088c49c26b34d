"""The agency's ten levels. Up to level 3 the first guide and the first route are enough: only the street and hall count."""

from features.tourgroups import RARITIES
from rows import INK

# agency score, guide score, sights score, summed partner levels allowed, tour group weights by rarity, news
LEVELS = [
    (0, 0, 0, 6, (100, 0, 0, 0), ["🛎️", "📄"]),
    (330, 90, 20, 6, (100, 0, 0, 0), ["📋", "🥐"]),
    (720, 90, 20, 6, (100, 0, 0, 0), ["🛍️", "🎒"]),
    (1700, 105, 75, 6, (80, 20, 0, 0), ["🚌", "💻"]),
    (2700, 400, 245, 15, (65, 30, 5, 0), ["🏪", "🤝"]),
    (3100, 580, 560, 32, (50, 35, 13, 2), ["🖥️", "🎓"]),
    (4000, 1150, 1100, 56, (40, 36, 20, 4), ["🏨", "🏪"]),
    (6300, 1900, 1900, 85, (30, 38, 26, 6), ["🌍", "🎓"]),
    (6900, 2900, 3000, 120, (22, 38, 31, 9), ["🌟", "🤝"]),
    (8400, 4200, 4300, 150, (15, 35, 36, 14), ["🏆", "🤝"]),
]
BADGE_COLOURS = ["#00a8b5"] * 3 + ["#5cbf4a"] * 2 + ["#3d9be0"] * 2 + ["#a468d8"] * 2 + ["#ff9f2e"]


def build(out):
    earlier_weights = (0,) * len(RARITIES)
    for level, (agency, guides, sights, partners, weights, news) in enumerate(LEVELS, start=1):
        row = f"AgencyLv_{level}"
        disc = f'<circle cx="48" cy="48" r="46" fill="{BADGE_COLOURS[level - 1]}" stroke="{INK}" stroke-width="3"/>'
        unlocks = [unlock("Normal", f"{row}_{n}", out.sprite("ui", f"{row}_{n}_Icon", emoji), f"{row}_{n}_Des", True)
                   for n, emoji in enumerate(news, start=1)]
        unlocks += [unlock("TGp", rarity[0], f"{rarity[0]}_Icon", f"{rarity[0]}_Group", not earlier)
                    for rarity, weight, earlier in zip(RARITIES, weights, earlier_weights) if weight]
        out.add("TravelAgencyLvCfgs", {
            "ID": row, "Lv": level, "IconRes": out.svg("ui", f"{row}_Icon", 96, 96, disc),
            "MainTAScore": agency, "TGScore": guides, "SpotScore": sights, "ServiceLimit": partners,
            "ADMustTGroupRID": RARITIES[-1][0], "Unlock": unlocks,
            "TGroupRW": [{"TGroupRID": rarity[0], "Weight": weight} for rarity, weight in zip(RARITIES, weights) if weight],
        })
        earlier_weights = weights


def unlock(kind, name, icon, description, is_new):
    return {"UnlockType": kind, "Title": f"{name}_Name", "DesID": description, "BgRes": "Goods_Row_Bg", "IconRes": icon,
            "IsShowNew": int(is_new)}
