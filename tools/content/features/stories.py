"""Street stories, the regulars' and routes' stories, the passengers' questions, letters and the newspaper."""

from dialogue import ME, THEM, add_chat, gift, letter, price
from features.world import route_id
from geography import AREAS
from rows import DIAMOND, LEAFLET, MONEY, NOTES, PAINT, TIMBER, action, goods, income

# id, who comes, what brings them, script
STREET_STORIES = [
    ("Story_Mayor", "Role_Mayor", action("TotalReceptionCusCount", 18),
     [THEM, THEM, [[gift(goods(MONEY, 200))], [gift(goods(LEAFLET, 8))], [price(goods(MONEY, 80)), gift(goods(DIAMOND, 12))]], THEM]),
    ("Story_Rose", "Role_Cus_2", action("TotalReceptionCusCount", 70),
     [THEM, [[letter("Mail_RoseSea")], [letter("Mail_RoseHills")]], THEM]),
    ("Story_Grey", "Role_TG9001", action("UpTALvToLv", 3),
     [THEM, THEM, [[gift(goods(DIAMOND, 10))], [gift(goods(PAINT, 2))]], ME]),
    ("Story_Aunt", "Role_Aunt", action("UpTALvToLv", 6),
     [THEM, ME, THEM, [[gift(goods(DIAMOND, 60))], [gift(goods(NOTES, 300))]], THEM]),
    ("Story_Director", "Role_TG9004", action("TotalSignSpotCount", 30),
     [THEM, THEM, [[gift(goods(DIAMOND, 200))], [gift(goods(DIAMOND, 200))]], THEM]),
]

# The regulars who tell a story when they become friends, and what they bring.
FRIENDS = {"Cus_1": goods(DIAMOND, 15), "Cus_2": goods(DIAMOND, 15), "Cus_3": goods(PAINT, 3), "Cus_4": income(10, 3000)}

# route: the guide who joins there. With the first guide and the free recruit, that is five before the tourney opens.
ROUTE_GUIDES = {6: "TG1002", 11: "TG2003", 16: "TG1003", 24: "TG3002"}

# id, sender, what sends it (nothing: a story does), seconds in the post, enclosed
MAILS = [
    ("Mail_Welcome", "Role_Aunt", action("TotalReceptionCusCount", 10), 0, [goods(MONEY, 100), goods(DIAMOND, 10)]),
    ("Mail_Level2", "Role_Aunt", action("UpTALvToLv", 2), 60, [goods(TIMBER, 2), goods(PAINT, 1)]),
    ("Mail_Tidy", "Role_Mayor", action("TotalCleanGarbageCount", 25), 30, [goods(DIAMOND, 10)]),
    ("Mail_Maps", "Role_Aunt", action("TotalSignSpotCount", 3), 120, [goods(NOTES, 60)]),
    ("Mail_Branch", "Role_Mayor", action("TotalBuildedTAStoreCount", 2), 60, [goods(DIAMOND, 30)]),
    ("Mail_Level10", "Role_Aunt", action("UpTALvToLv", 10), 60, [goods(DIAMOND, 300)]),
    ("Mail_RoseSea", "Role_Cus_2", {}, 240, [goods(DIAMOND, 10)]),
    ("Mail_RoseHills", "Role_Cus_2", {}, 240, [goods(TIMBER, 4)]),
]

NEWS = [
    action("TotalReceptionCusCount", 35), action("TotalFoodShopSaleCount", 10), action("TotalEarnMoney", 50_000),
    action("TotalSignSpotCount", 6), action("TotalStationGroupCount", 3), action("RecruitTGCount", 6),
    action("TotalBuildedTAStoreCount", 4), action("UpTALvToLv", 10),
]

# Questions that any stop can bring, beside the one about the stop's own country: enough that a ride seldom hears one
# twice. The bus tour's pool in GameSettings lists the same.
ANY_STOP_QUESTIONS = ["Lost", "Rain", "Photo", "Souvenir", "Lunch", "Shoes", "Language", "Sun", "Queue", "Map",
                      "Early", "Wash", "Children", "Wallet"]
PASSENGERS = 12

PRAISE_FOR_AN_ANSWER = {"CountType": "AAddBMultFindRoute", "Value": ["20", "4"]}


def build(out):
    for chat, role, trigger, script in STREET_STORIES:
        add_chat(out, chat, "StoryChat", role, script, **trigger)
    # Played from the customer's page; the tag only keeps them out of the street.
    for customer, present in FRIENDS.items():
        add_chat(out, f"Story_{customer}", "MainStory", f"Role_{customer}", [THEM, [[gift(present)], [gift(present)]]])
    for route, guide in ROUTE_GUIDES.items():
        chat = add_chat(out, f"Story_{guide}", "MainStory", f"Role_{guide}", [THEM, ME, THEM])
        out.add("RouteStoryCfgs", {"ID": f"RouteStory_{route}", "StoryChatID": chat, "RouteID": route_id(route), "AwardTGID": guide})
    for number, topic in enumerate([area.id for area in AREAS] + ANY_STOP_QUESTIONS, start=1):
        add_question(out, topic, f"Role_Cus_{(number - 1) % PASSENGERS + 1}")

    for mail, sender, trigger, delay, enclosed in MAILS:
        out.add("MailboxCfgs", {
            "ID": mail, "SendRoleID": sender, "StartDesID": f"Mail_{sender}_Greeting", "DescriptionID": f"{mail}_Body",
            "EndDesID": f"Mail_{sender}_Closing", "EndSign": f"{sender}_Name", "DelaySendTime": delay, "Limit": 1,
            **trigger, "Awards": enclosed,
        })
    for number, trigger in enumerate(NEWS, start=1):
        news = f"News_{number}"
        out.add("NewsTabloidCfgs", {
            "ID": news, "TitleDesID": f"{news}_Title", "SponserDesID": f"News_Sponsor_{number % 3 + 1}",
            "MainTextDesID": f"{news}_Body", "NeedNotAnyPop": 1, "NeedInTargetView": "View_Main", **trigger,
        })


def add_question(out, topic, passenger):
    """A passenger's question on a bus tour; the first option is the right one."""
    chat = add_chat(out, f"Question_{topic}", "TourGroup", passenger, [THEM, [[], []]])
    out.add("TGroupAnswerCfgs", {"ID": f"TGroupAnswer_{topic}", "StoryChatID": chat, "AwardAction": [
        {"ID": f"{chat}_Award", "StoryChatActionID": f"{chat}_2a", "GoodRateAward": [PRAISE_FOR_AN_ANSWER]},
    ]})
