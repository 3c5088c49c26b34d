"""Currencies, materials and souvenirs."""

from bag import BLUE, GOLD, GREEN, PLAIN, PURPLE, add_goods
from rows import CONTRACT, DIAMOND, ENERGY, FLAG, LEAFLET, MONEY, NOTES, PAINT, POPULARITY, TICKET, TIMBER, panel

# emoji, tint, money paid once for finding it
SOUVENIRS = [
    ("🧲", GREEN, 2000), ("🐚", GREEN, 2000), ("🔑", GREEN, 3000), ("🍵", GREEN, 3000),
    ("🏮", BLUE, 10000), ("🎏", BLUE, 10000), ("🧶", BLUE, 15000), ("🤠", BLUE, 15000),
    ("🎭", PURPLE, 60000), ("🏺", PURPLE, 60000), ("🔮", GOLD, 250000), ("🧭", GOLD, 250000),
]


def souvenir(number):
    return f"goods_souvenir_{number}"


def build(out):
    out.svg("ui", "Goods_Row_Bg", 96, 96, panel(96, 96, 18, "#fff"))
    out.svg("ui", "Goods_Row_Border", 96, 96, panel(96, 96, 18, "none", "#fff", 5))
    out.sprite("ui", "Goods_Badge_Tag", "🧩")

    add_goods(out, MONEY, "🪙", "Currency", GOLD, DefaultAmount=150)
    add_goods(out, DIAMOND, "💎", "Currency", BLUE, DefaultAmount=20)
    add_goods(out, LEAFLET, "📄", "Consumables", PLAIN, DefaultAmount=10, MaxNumber=10)
    add_goods(out, TIMBER, "🪵", "Materials", PLAIN)
    add_goods(out, PAINT, "🎨", "Materials", PLAIN)
    add_goods(out, TICKET, "🎟️", "Consumables", GREEN)
    add_goods(out, CONTRACT, "📜", "Materials", PURPLE)
    add_goods(out, NOTES, "📗", "Materials", GREEN)
    add_goods(out, FLAG, "🚩", "Prop", PURPLE)
    add_goods(out, POPULARITY, "📣", "Prop", BLUE)
    add_goods(out, ENERGY, "⚡", "Currency", GREEN)
    add_goods(out, "goods_goodfeeling", "💗", "Currency", PLAIN)
    add_goods(out, "goods_BusTGroup_Power", "⛽", "Currency", PLAIN)
    add_goods(out, "goods_BusTGroup_GoodRate", "👍", "Currency", PLAIN)

    for number, (emoji, tint, money) in enumerate(SOUVENIRS, start=1):
        goods_id = souvenir(number)
        source = "Souvenir_Source_Rare" if tint in (PURPLE, GOLD) else "Souvenir_Source"
        add_goods(out, goods_id, emoji, "Souvenir", tint, AffectDescriptionID="Souvenir_Use", AccessDescriptionID=source)
        out.add("SouvenirCfgs", {"ID": f"Souvenir_{number}", "GoodsId": goods_id, "IsShowGetCond": 1, "AwardMoney": money})
