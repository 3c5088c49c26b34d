"""Timed tour groups: four rarities, offered in every country."""

from features.goods import souvenir
from geography import AREAS
from rows import DIAMOND, FLAG, NOTES, PAINT, TIMBER, formula_goods, goods, strings

# id, rank, icon, seconds on tour, chance to find a partner, souvenirs, other extras
RARITIES = [
    ("TourGroupRarity_1001", 1, "🥉", 300, 0, (1, 2, 3, 4), [goods(TIMBER, 2), goods(PAINT, 1)]),
    ("TourGroupRarity_1002", 2, "🥈", 900, 3, (3, 4, 5, 6), [goods(TIMBER, 3), goods(PAINT, 2)]),
    ("TourGroupRarity_1003", 3, "🥇", 1800, 8, (7, 8, 9, 10), [goods(FLAG, 1), goods(DIAMOND, 10)]),
    ("TourGroupRarity_1004", 5, "👑", 3600, 15, (9, 10, 11, 12), [goods(FLAG, 2), goods(DIAMOND, 20)]),
]


def build(out):
    for rarity, rank, emoji, seconds, partner_chance, souvenirs, extras in RARITIES:
        out.add("TGroupRCfgs", {
            "ID": rarity, "Lv": rank, "NameID": f"{rarity}_Name", "IconRes": out.sprite("ui", f"{rarity}_Icon", emoji),
            "TGroupDur": seconds, "NeedTGLv": 1, "FindSpotServicePCT": partner_chance,
            "PopuCountRange": strings(8 * rank, 12 * rank),
            "MainAward": [formula_goods(NOTES, "AAddBMultFindRoute", 15 * rank, 2 * rank) | {"Weight": 1}],
            "OtherAward": [goods(souvenir(number), 1) | {"Weight": 1} for number in souvenirs]
            + [extra | {"Weight": 3} for extra in extras],
        })
        for area in AREAS:
            out.add("TGroupCfgs", {
                "ID": f"TourGroup_{1001 + len(out.tables['TGroupCfgs'])}", "SecondAreaID": f"Area_{area.id}", "TGroupRID": rarity,
                "NameID": f"{rarity}_Group", "DesID": f"Area_{area.id}_Des",
                "GetAwardDesPools": [f"TourGroup_Back_{n}" for n in (1, 2, 3)],
            })
