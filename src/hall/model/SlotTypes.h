#pragma once

// The places of the street. A facility row names its place by the member name.
ENUM(ESlotViewMain, SpawnCharacter, TravelDoor, TravelWall1, Road, AdsBoard, Sunshade, Sign, OutsideCarpet, TravelWall2,
     Vehicle, Station, Publicity, Lottery, Mailbox)

// The places of the hall.
ENUM(ESlotViewHall, Counter, Entry, Desk1, Desk2, Desk3, Desk4, Desk5, Desk6, Plant, Trash, Aircon, DrinkShop, FoodShop,
     EquipShop, Floor, Carpet, Bookcase, OtherPoints, Garbage, Balloon)
