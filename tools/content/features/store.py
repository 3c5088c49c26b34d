"""The store's daily offers and gift ladder, the station's lucky machine and the head hunter's finds."""

from features.goods import souvenir
from features.tourguides import badge, blank_badge, guides_of
from rows import (CONTRACT, DIAMOND, FLAG, LEAFLET, MONEY, NOTES, PAINT, POPULARITY, TICKET, TIMBER, goods, income,
                  strings)

FREE = ("", 0)
ALWAYS = ("",)
EXPLORING = ("NeedSignSpotCount", 2)
DISPATCHING = ("NeedSignSpotCount", 7)

# One offer of each slot is drawn per day: goods, price, times a day, when it may be drawn.
DAILY_SLOTS = [
    [(goods(DIAMOND, 10), FREE, 2, ALWAYS)],
    [(income(3, 800), FREE, 2, ALWAYS)],
    [(goods(TIMBER, 2), (MONEY, 900), 10, ALWAYS)],
    [(goods(PAINT, 1), (MONEY, 700), 10, ALWAYS)],
    [(goods(LEAFLET, 10), (DIAMOND, 5), 3, ALWAYS), (goods(NOTES, 60), (DIAMOND, 20), 3, EXPLORING)],
    [(income(8, 3000), (DIAMOND, 30), 3, ALWAYS), (goods(CONTRACT, 20), (DIAMOND, 30), 3, DISPATCHING)],
]
GUIDE_SLOTS = [
    [(goods(badge(guide), 5), (POPULARITY, 40), 2, ALWAYS) for guide in guides_of(1) + guides_of(2)],
    [(goods(badge(guide), 5), (POPULARITY, 120), 2, ALWAYS) for guide in guides_of(3)],
    [(goods(blank_badge(quality), 5), (FLAG, quality * 2 - 2), 2, ALWAYS) for quality in (2, 3, 4)],
]

# ads watched today, goods, amount
GIFT_LADDER = [(1, LEAFLET, 10), (3, DIAMOND, 15), (5, TIMBER, 4), (8, PAINT, 4), (12, NOTES, 100), (16, DIAMOND, 50)]

# pool weight, weight gained by a run of misses, prizes
LUCKY_MACHINE = [
    (700, 0, [income(3, 200), goods(LEAFLET, 6), goods(TIMBER, 2), goods(PAINT, 1), goods(NOTES, 20)]),
    (260, 20, [income(10, 800), goods(DIAMOND, 10), goods(CONTRACT, 10), goods(blank_badge(2), 2)]),
    (40, 20, [goods(DIAMOND, 50), goods(blank_badge(3), 3), goods(souvenir(11), 1)]),
]
HEAD_HUNTER = [goods(NOTES, 40), goods(DIAMOND, 20), goods(blank_badge(1), 5), goods(TICKET, 5)]


def build(out):
    add_slots(out, "DailyCash", DAILY_SLOTS)
    add_slots(out, "TourGuid", GUIDE_SLOTS)
    for step, (ads, goods_id, amount) in enumerate(GIFT_LADDER, start=1):
        out.add("ShopAdsAwardCfgs", {
            "ID": f"ShopGift_{step}", "NameID": f"{goods_id}_Name", "NeedAdCount": ads, "GoodsID": goods_id, "Value": amount,
        })

    for number, (weight, gain, prizes) in enumerate(LUCKY_MACHINE, start=1):
        add_pool(out, "StationLottery", number, weight, gain, prizes)
    best_first = [prize["GoodsID"] for _, _, prizes in reversed(LUCKY_MACHINE) for prize in prizes]
    for number, goods_id in enumerate(dict.fromkeys(best_first), start=1):
        out.add("StationAwardPreviewPools", {"ID": f"LotteryPreview_{number}", "GoodsID": goods_id})
    add_pool(out, "HeadHunter", 1, 100, 0, HEAD_HUNTER)


def add_slots(out, kind, slots):
    for slot, offers in enumerate(slots, start=1):
        row = f"{kind}_{slot}"
        out.add("ShopExcCfgs", {"ID": row, "Type": kind, "ItemPool": [{
            "ID": f"{row}_{number}", "UseGoodsID": price[0], "UsePrice": price[1], "DailyMax": per_day,
            "InType": when[0], "InValue": strings(*when[1:]), "Weight": 10, "ExcGoods": [wares],
        } for number, (wares, price, per_day, when) in enumerate(offers, start=1)]})


def add_pool(out, kind, number, weight, gain, prizes):
    pool = f"{kind}_{number}"
    out.add("LuckyDrawCfgs", {
        "ID": pool, "Type": kind, "Weight": weight, "PerIncWeight": gain, "KeepTime": 2,
        "Award": [{"ID": f"{pool}_{n}", "Type": "Goods", "Weight": 10, **prize} for n, prize in enumerate(prizes, start=1)],
    })
