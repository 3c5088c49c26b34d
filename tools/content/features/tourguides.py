"""Tour guides, their rivals, their badges and the recruiting draws."""

from bag import BLUE, GOLD, GREEN, PURPLE, add_badge
from cast import add_role, role_id
from rows import agency_level, goods, nice, panel

TOP_LEVEL = 20
GROWTH_PER_LEVEL = 0.2
BADGES_TO_RECRUIT = 10
BADGES_AT_LEVEL = {6: 10, 11: 20, 16: 40}
AGENCY_LEVEL_AT_LEVEL = {6: 4, 11: 6, 16: 8}

# quality: tint, the sum of the properties at level 1, bonus on a tour group's awards in percent, chance in a draw
QUALITIES = {1: (GREEN, 75, 0, 50), 2: (BLUE, 90, 10, 33), 3: (PURPLE, 120, 25, 14), 4: (GOLD, 165, 50, 3)}

# Shares of knowledge, eloquence and stamina.
SCHOLAR, TALKER, HIKER, ALL_ROUND = (0.40, 0.32, 0.28), (0.28, 0.44, 0.28), (0.28, 0.28, 0.44), (1 / 3,) * 3

# The first digit of an id is the guide's quality. Id, talents, badge, head, hair, colour, legs.
GUIDES = [
    ("TG1001", HIKER, "🥾", "Grin_Tan", "Hair_Spiky_Brown", "Green", "Bare"),
    ("TG1002", TALKER, "🦜", "Freckles_Light", "Hair_Pigtails_Ginger", "Yellow", "Blue"),
    ("TG1003", SCHOLAR, "🐛", "Glasses_Brown", "Hair_Side_Black", "Grey", "Navy"),
    ("TG1004", ALL_ROUND, "🥪", "Smile_Dark", "Hat_Cap_Green_Black", "Orange", "Brown"),
    ("TG2001", SCHOLAR, "🌻", "Lashes_Light", "Hair_Ponytail_Brown", "Teal", "Navy"),
    ("TG2002", HIKER, "🚲", "Smile_Brown", "Hat_Bandana_Blue_Black", "Blue", "Bare"),
    ("TG2003", TALKER, "🎤", "Grin_Dark", "Hair_Curly_Black", "Pink", "White"),
    ("TG2004", SCHOLAR, "🦉", "Glasses_Light", "Hair_Bun_Black", "Navy", "Grey"),
    ("TG2005", ALL_ROUND, "☂️", "Moustache_Light", "Hat_Bucket_Grey_Ginger", "Brown", "Green"),
    ("TG3001", HIKER, "🏔️", "Beard_Tan", "Hat_Beanie_Red_Brown", "Red", "Black"),
    ("TG3002", TALKER, "🎻", "Lashes_Tan", "Hat_Beret_Purple_Black", "Purple", "Black"),
    ("TG3003", SCHOLAR, "🦴", "Glasses_Dark", "Hat_Safari_Brown_Grey", "White", "Brown"),
    ("TG3004", ALL_ROUND, "🐬", "Freckles_Tan", "Hair_Long_Blue", "Blue", "White"),
    ("TG4001", HIKER, "⚓", "Beard_Light", "Hat_Police_White_Grey", "Navy", "White"),
    ("TG4002", SCHOLAR, "🌠", "Lashes_Brown", "Hat_Safari_Yellow_Pink", "Yellow", "Purple"),
]

# The competition: one guide of each quality, who cannot be recruited.
RIVALS = {
    1: ("Sly_Light", "Hair_Side_Blond"), 2: ("Shades_Tan", "Hair_Bob_Black"),
    3: ("Moustache_Brown", "Hat_Fedora_Grey_Black"), 4: ("Sly_Tan", "Hat_Top_Black_Grey"),
}


def badge(guide_id):
    return f"goods_guide_{guide_id}"


def blank_badge(quality):
    return f"goods_guide_OmnipotentTG{quality}"


def rival_id(quality):
    return f"TG900{quality}"


def guides_of(quality):
    return [guide[0] for guide in GUIDES if int(guide[0][2]) == quality]


def score(quality, level):
    return QUALITIES[quality][1] * (1 + GROWTH_PER_LEVEL * (level - 1))


def build(out):
    out.svg("ui", "TG_Row_Border", 160, 200, panel(160, 200, 18, "none", "#fff", 6))
    for quality in QUALITIES:
        add_rarity(out, quality)

    for guide_id, talents, emoji, head, hair, colour, legs in GUIDES:
        quality = int(guide_id[2])
        add_role(out, guide_id, head, hair, f"Guide_{colour}", legs, f"Flag_{colour}")
        # A badge wears its guide's portrait, as the draws show it.
        add_badge(out, badge(guide_id), f"={role_id(guide_id)}_Icon", QUALITIES[quality][0], "GuideBadge", guide_id)
        levels = [level_row(guide_id, quality, talents, level) | training(guide_id, level) for level in all_levels()]
        add_guide(out, guide_id, quality, ["ShowInTGMap", "CanRecruit"], levels)

    for quality, (head, hair) in RIVALS.items():
        guide_id = rival_id(quality)
        add_role(out, guide_id, head, hair, "Guide_Black", "Grey", "Flag_Black")
        add_guide(out, guide_id, quality, ["OpenUp"], [level_row(guide_id, quality, ALL_ROUND, n) for n in all_levels()])

    add_draws(out)


def all_levels():
    return range(1, TOP_LEVEL + 1)


def add_rarity(out, quality):
    tint, _, bonus, _ = QUALITIES[quality]
    rarity = f"TGRarity_100{quality}"
    out.add("TGRarityCfgs", {
        "ID": rarity, "Quality": quality, "NameID": f"{rarity}_Name", "Color": tint[0], "TGroupAwardBuffPCT": bonus,
        "TGBorderRes": "TG_Row_Border",
        "TGHeadBgRes": out.svg("ui", f"{rarity}_HeadBg", 96, 96, panel(96, 96, 18, tint[1])),
        "TGBgRes": out.svg("ui", f"{rarity}_Bg", 160, 200, panel(160, 200, 18, tint[1])),
    })
    emoji = {1: "💚", 2: "💙", 3: "💜", 4: "🧡"}[quality]
    add_badge(out, blank_badge(quality), emoji, tint, "BlankBadge", quality, role_id("Blank"))


def add_guide(out, guide_id, quality, tags, levels):
    out.add("TGCfgs", {
        "ID": guide_id, "RoleID": role_id(guide_id), "Tags": tags, "RarityID": f"TGRarity_100{quality}", "TGLevel": levels,
    })


def level_row(guide_id, quality, talents, level):
    properties = {f"Property{n}": round(score(quality, level) * share) for n, share in enumerate(talents, start=1)}
    return {"ID": f"{guide_id}_{level}", "Level": level, **properties}


def training(guide_id, level):
    if level == 1:
        return {"UpLvConsume": [goods(badge(guide_id), BADGES_TO_RECRUIT)]}
    return {
        "ExpCount": nice(4 * level**1.5), "VideoFixCoin": 70,
        "UpLvConsume": [goods(badge(guide_id), BADGES_AT_LEVEL[level])] if level in BADGES_AT_LEVEL else [],
        "UpLvCond": [agency_level(AGENCY_LEVEL_AT_LEVEL[level])] if level in AGENCY_LEVEL_AT_LEVEL else [],
    }


def add_draws(out):
    """A pool per quality. Legends are also the pity pool, so drawing one early restarts the count."""
    for kind in ("TGSolo", "TGMore"):
        for quality, (_, _, _, chance) in QUALITIES.items():
            add_pool(out, kind, quality, chance * 10, blanks=quality < 4)
    add_pool(out, "TGFinal", 4, 1000, blanks=False)


def add_pool(out, kind, quality, weight, blanks):
    prizes = [(guide_id, badge(guide_id), BADGES_TO_RECRUIT) for guide_id in guides_of(quality)]
    if blanks:
        prizes.append((f"Blank{quality}", blank_badge(quality), 5))
    out.add("LuckyDrawCfgs", {
        "ID": f"{kind}_Quality{quality}", "Type": kind, "Weight": weight, "PerIncWeight": 0, "KeepTime": 0,
        "Award": [{"ID": f"{kind}_{name}", "Type": "Goods", "Weight": 10, **goods(goods_id, count)}
                  for name, goods_id, count in prizes],
    })
