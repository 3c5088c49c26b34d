/*
 * Holds the hall's settings as plain data, with no logic of its own. Single figures kept as text
 * and lists of text have to be converted by the code that reads them, while whole numbers can be
 * used directly. Until the values are filled in, the numbers are 0 and the texts and lists are
 * empty. The member names double as the keys of the settings row, and the FIELDS list at the end
 * names them once more, so a renamed or added setting has to be changed in each of these places.
 */
#pragma once

#include "data/GameSettings.h"

// The tuning of the street and the hall: their customers, leaflets, desks, recommendations, staff, speed and double
// income, the hall's keys of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<HallTuning>()->NormalCusMoveSpeed`.
struct HallTuning {
  // Street customers and leaflets.
  std::string NormalCusMoveSpeed;
  std::string NormalCusEntryTravelHallSpeed;
  std::string StoryChatCusMoveSpeed;
  std::string CusGoStationSpeed;
  std::string NatuCusSignIntv;
  std::string NatuCusCostIntv;
  std::string NotInSceneNatureSignCusComeTimeScale;
  std::string NotInSceneCusSignTimeScale;
  // A list starts with no elements, so its size has to be known before an element is taken by
  // index.
  TextList WanderCusIntv;
  int64_t LauncherSpawnWanderCusNum = 0;
  int64_t WanderCusAccProb = 0;
  int64_t PerSolicitNum = 0;
  std::string ReceIntv;
  TextList Dontagree_natural;
  TextList Fullqueue;
  int64_t CusTotalLimit = 0;
  // Starts at 0, and dividing a whole number by 0 is undefined in C++. Code that divides elapsed
  // time by this interval needs it to be above 0 first.
  int64_t AddFlyerIntv = 0;
  int64_t PerAddFlyerNum = 0;
  int64_t ADAddFlyerNum = 0;
  int64_t FlyerADAddLimit = 0;

  // Counter, desks, recommendations and shops.
  std::string CounterDealCusDur;
  std::string AssDealCusPrepareDur;
  TextList SignConsuPointWeight;
  int64_t SignSucCusConsumePCT = 0;
  TextList CusRelationComeWeight;
  int64_t ReqNotSignSpotIntv = 0;
  int64_t ReqNotSignSpotPCT = 0;
  TextList NotSignSpotChats;
  int64_t SignQuesProbLimit = 0;
  std::string RECOMMTotalDur;
  TextList RECOMMStepDur;
  // The spelling belongs to the key. Changing it here alone would part the member from its value
  // in the settings row.
  TextList RECOMMStepExplorePowrBuff;
  TextList RECOMMStepGoodfeelingBuff;
  TextList WrongSpot;
  TextList CloseSpot;
  // The prefix is AD here but Ad in AdDoubleSignMinTime; names are case-sensitive, so each has to
  // be written as it stands.
  std::string ADDoubleGiftSignSpeedBuffer;
  std::string AdDoubleSignMinTime;
  std::string ADDoubleGiftMoveSpeedBuffer;
  int64_t CusSignSucChatProb = 0;
  int64_t HallCusChatLimit = 0;
  int64_t CusTicketNum = 0;
  std::string CashierClaimDur;
  int64_t DealNotSignUseCount = 0;
  TextList SalesmanWalking;
  std::string SalesmanChatIntv;

  // Garbage, staff and special customers.
  TextList GarbageIntv;
  int64_t GarbageOfflineLimit = 0;
  int64_t GarbageLimit = 0;
  TextList PerCusGarbageRange;
  std::string CleanerGarbageDur;
  int64_t PubSolicitIntv = 0;
  int64_t PerPubSolicitNum = 0;
  std::string SGAtkIntv;
  int64_t SGSleepPCTIntv = 0;
  TextList Behav6RecruitCusChats;
  TextList Behav7RecruitChats;
  int64_t DebuffCusPerHPAddExplorePower = 0;
  TextList SpCusBuffComeIntv;
  TextList SpCusDebuffComeIntv;

  // Speed, double income and online orders.
  int64_t TravelHallSpeed = 0;
  int64_t HallSpeedMax = 0;
  // As with the leaflet interval, 0 is the value before the settings are read and cannot serve as
  // a divisor.
  int64_t HallSpeedAddIntv = 0;
  int64_t HallSpeedPerAddNum = 0;
  int64_t HallDoubleDur = 0;
  int64_t HallDoubleDailyCount = 0;
  int64_t HallDoubleStorageTime = 0;
  std::string ADDSTipCD;
  std::string ADDSTipShowDur;
  int64_t ADDSTipShowQueueCount = 0;
  int64_t HallOnlineOrderShow = 0;
  int64_t HallOnlineOrderDoubleGet = 0;

  // Lists the members again in the order of their declaration. A new setting has to be entered
  // here too, because a member left out still compiles but stays unknown to whatever works through
  // FIELDS.
  FIELDS(NormalCusMoveSpeed, NormalCusEntryTravelHallSpeed, StoryChatCusMoveSpeed, CusGoStationSpeed, NatuCusSignIntv,
         NatuCusCostIntv, NotInSceneNatureSignCusComeTimeScale, NotInSceneCusSignTimeScale, WanderCusIntv,
         LauncherSpawnWanderCusNum, WanderCusAccProb, PerSolicitNum, ReceIntv, Dontagree_natural, Fullqueue,
         CusTotalLimit, AddFlyerIntv, PerAddFlyerNum, ADAddFlyerNum, FlyerADAddLimit, CounterDealCusDur,
         AssDealCusPrepareDur, SignConsuPointWeight, SignSucCusConsumePCT, CusRelationComeWeight, ReqNotSignSpotIntv,
         ReqNotSignSpotPCT, NotSignSpotChats, SignQuesProbLimit, RECOMMTotalDur, RECOMMStepDur,
         RECOMMStepExplorePowrBuff, RECOMMStepGoodfeelingBuff, WrongSpot, CloseSpot, ADDoubleGiftSignSpeedBuffer,
         AdDoubleSignMinTime, ADDoubleGiftMoveSpeedBuffer, CusSignSucChatProb, HallCusChatLimit, CusTicketNum,
         CashierClaimDur, DealNotSignUseCount, SalesmanWalking, SalesmanChatIntv, GarbageIntv, GarbageOfflineLimit,
         GarbageLimit, PerCusGarbageRange, CleanerGarbageDur, PubSolicitIntv, PerPubSolicitNum, SGAtkIntv,
         SGSleepPCTIntv, Behav6RecruitCusChats, Behav7RecruitChats, DebuffCusPerHPAddExplorePower, SpCusBuffComeIntv,
         SpCusDebuffComeIntv, TravelHallSpeed, HallSpeedMax, HallSpeedAddIntv, HallSpeedPerAddNum, HallDoubleDur,
         HallDoubleDailyCount, HallDoubleStorageTime, ADDSTipCD, ADDSTipShowDur, ADDSTipShowQueueCount,
         HallOnlineOrderShow, HallOnlineOrderDoubleGet)
};
