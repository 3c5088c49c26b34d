"""The regions, countries and sights. Every country has as many sights as a store has routes."""

from dataclasses import dataclass

MAP_UNITS_PER_DEGREE = 20

NATURE, CULTURE, FUN = "Natural", "Humanity", "Amusement"


@dataclass
class Area:
    id: str
    language: str  # the device language whose speakers start here
    longitude: float
    latitude: float
    food_pack: str
    service_icons: str  # food, lodging, transport, entertainment, shopping
    places: list  # id, kind, emoji, scenery

    def coord(self, east=0, north=0):
        """A position on the world map, in hundredths of a world unit from longitude and latitude 0."""
        return [str(round(self.longitude * MAP_UNITS_PER_DEGREE + east)),
                str(round(self.latitude * MAP_UNITS_PER_DEGREE + north))]


REGIONS = {
    "Asia": [
        Area("China", "ChineseSimplified", 106, 33, "FoodPack_1004", "🥟 🏮 🚄 🐉 🍵", [
            ("GreatWall", CULTURE, "=Sight_GreatWall", "Ancient"), ("PandaBase", FUN, "🐼", "Forest"), ("LiRiver", NATURE, "🛶", "Mountain"),
            ("Bund", FUN, "🌃", "City"), ("WestLake", NATURE, "🪷", "Forest")]),
        Area("Japan", "Japanese", 138, 36, "FoodPack_1005", "🍣 ♨️ 🚅 🎤 🎎", [
            ("Fuji", NATURE, "🗻", "Snow"), ("Inari", CULTURE, "⛩️", "Ancient"), ("Dotonbori", FUN, "🐙", "Funfair"),
            ("Nara", NATURE, "🦌", "Forest"), ("Himeji", CULTURE, "🏯", "Ancient")]),
    ],
    "Europe": [
        Area("France", "French", 1, 47, "FoodPack_1006", "🥖 🛏️ 🚲 🎪 👒", [
            ("Eiffel", CULTURE, "🗼", "City"), ("Provence", NATURE, "💐", "Forest"), ("SaintMichel", CULTURE, "🏰", "Coast"),
            ("MontBlanc", NATURE, "🏔️", "Snow"), ("Nice", FUN, "⛱️", "Coast")]),
        Area("Italy", "Italian", 14, 42, "FoodPack_1007", "🍕 🏡 🛵 🎭 👞", [
            ("Colosseum", CULTURE, "🏟️", "Ancient"), ("Venice", FUN, "🎭", "Coast"), ("Amalfi", NATURE, "🍋", "Coast"),
            ("Florence", CULTURE, "🖼️", "City"), ("Etna", NATURE, "🌋", "Mountain")]),
    ],
    "Americas": [
        Area("USA", "English", -99, 39, "FoodPack_1008", "🍔 🏨 🚕 🎢 🧢", [
            ("Liberty", CULTURE, "🗽", "City"), ("GrandCanyon", NATURE, "🏜️", "Desert"), ("Waikiki", FUN, "🏄", "Coast"),
            ("Yellowstone", NATURE, "🐻", "Forest"), ("NewOrleans", FUN, "🎷", "Funfair")]),
        Area("Peru", "Spanish", -75, -10, "FoodPack_1004", "🌽 🛖 🚂 🪘 🧣", [
            ("MachuPicchu", CULTURE, "🦙", "Mountain"), ("Titicaca", NATURE, "⛵", "Coast"), ("Huacachina", FUN, "🌴", "Desert"),
            ("Vinicunca", NATURE, "🌈", "Mountain"), ("Nazca", CULTURE, "🐒", "Desert")]),
    ],
}

AREAS = [area for areas in REGIONS.values() for area in areas]
