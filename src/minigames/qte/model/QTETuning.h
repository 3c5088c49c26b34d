/*
 * Carries the settings of four timed games as plain data, with no logic of its own. Ranges, chat
 * lines and other lists are text lists, ratios and the shop's speed are single texts, and the rest
 * are whole numbers. Texts are converted where they are used: the shop popup passes its duration
 * range to InitBaseData and turns its speed into a float at each call.
 */
#pragma once

#include "data/GameSettings.h"

// The tuning of the timed games, started from the bus tour (BusTGroup) or from a mission (QTEMission): their keys
// of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<QTETuning>()->SingGameDurRange`.
struct QTETuning {
  // Singing.
  TextList SingGameDurRange;
  TextList SingGameSymbolRange;
  int64_t SingGameSymbolSpace = 0;
  int64_t SingGameFirstSymbolOffset = 0;
  int64_t SingGameContinueStartAndEnd = 0;
  int64_t SingGameContinueSingle = 0;
  TextList SingGameStartAndEndLengthRange;
  int64_t SingGameSingLength = 0;
  TextList SingGameSingPerfectRange;
  TextList SingGameSingGoodRange;
  TextList SingGameSingMissRange;
  TextList SingGameStartAndEndPerfectRange;
  TextList SingGameStartAndEndGoodRange;
  TextList SingGameStartAndEndMissRange;
  // Three grades for each of two starting points. The singing screen's open arguments hold only
  // three ratios, so the starting point has to be settled before the screen opens.
  std::string SingGameBusTGroupMissAwardRatio;
  std::string SingGameBusTGroupGoodAwardRatio;
  std::string SingGameBusTGroupPerfectAwardRatio;
  std::string SingGameQTEMissionMissAwardRatio;
  std::string SingGameQTEMissionGoodAwardRatio;
  std::string SingGameQTEMissionPerfectAwardRatio;
  TextList SingGameStartChat;
  TextList SingGameEndChat;
  int64_t SingGameMissRoleBoring = 0;
  int64_t SingGameGoodRoleAddScore = 0;
  int64_t SingGamePerfectRoleAddScore = 0;

  // Food.
  TextList FoodGameDurRange;
  TextList FoodGameScrollSpeed;
  TextList FoodGameFoodIntv;
  TextList FoodGameFoodPoolSize;
  TextList FoodGameCommonFoodPool;
  TextList FoodGameFalseChat;

  // Hotel rooms.
  std::string LiveGameBusTGroupAwardRatio;
  // The hotel's open arguments take a single award and punish ratio, so only one of the two pairs
  // reaches a run.
  std::string LiveGameBusTGroupPunishRatio;
  std::string LiveGameQTEMissionAwardRatio;
  std::string LiveGameQTEMissionPunishRatio;
  int64_t LiveGameCusPatient = 0;
  TextList LiveGameTGChat;
  TextList LiveGameCusLeaveChat;
  TextList LiveGameDurRange;

  // Shop.
  std::string ShopGameBusTGroupAwardRatio;
  std::string ShopGameQTEMissionAwardRatio;
  TextList ShopGameCusChat;
  // The first text is the shortest run in seconds, the second an upper bound that is not itself
  // drawn; extra time comes on top.
  TextList ShopGameDurRange;
  // Given to the player and the customers alike.
  std::string ShopGameMaxMoveSpeed;

  // Names every member above; a new setting belongs in both places.
  FIELDS(SingGameDurRange, SingGameSymbolRange, SingGameSymbolSpace, SingGameFirstSymbolOffset,
         SingGameContinueStartAndEnd, SingGameContinueSingle, SingGameStartAndEndLengthRange, SingGameSingLength,
         SingGameSingPerfectRange, SingGameSingGoodRange, SingGameSingMissRange, SingGameStartAndEndPerfectRange,
         SingGameStartAndEndGoodRange, SingGameStartAndEndMissRange, SingGameBusTGroupMissAwardRatio,
         SingGameBusTGroupGoodAwardRatio, SingGameBusTGroupPerfectAwardRatio, SingGameQTEMissionMissAwardRatio,
         SingGameQTEMissionGoodAwardRatio, SingGameQTEMissionPerfectAwardRatio, SingGameStartChat, SingGameEndChat,
         SingGameMissRoleBoring, SingGameGoodRoleAddScore, SingGamePerfectRoleAddScore, FoodGameDurRange,
         FoodGameScrollSpeed, FoodGameFoodIntv, FoodGameFoodPoolSize, FoodGameCommonFoodPool, FoodGameFalseChat,
         LiveGameBusTGroupAwardRatio, LiveGameBusTGroupPunishRatio, LiveGameQTEMissionAwardRatio,
         LiveGameQTEMissionPunishRatio, LiveGameCusPatient, LiveGameTGChat, LiveGameCusLeaveChat, LiveGameDurRange,
         ShopGameBusTGroupAwardRatio, ShopGameQTEMissionAwardRatio, ShopGameCusChat, ShopGameDurRange,
         ShopGameMaxMoveSpeed)
};
