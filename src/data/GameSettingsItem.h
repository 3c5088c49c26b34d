#pragma once

#include "data/TextList.h"

// The global tuning values. Fractions are held as text and read with ToFloat; lists are read with the checked helpers
// of TextList.h. Intv, Dur and CD are seconds; Prob and PCT are percent, but SignSucCusConsumePCT is in 1/10000.
// A Range is [min, max]; Chat and Pool lists hold language keys.
struct GameSettingsItem {
  // App shell and time away.
  int64_t KeepBackGroundRestart = 0;
  int64_t OfflineNatuCusSignIntv = 0;
  int64_t OfflineNatuCusSignLimitQPCT = 0;
  int64_t OfflineRecvExplorePowerIntv = 0;
  std::string OfflineInBusCusIntv;
  int64_t OfflineInBusCusLimit = 0;
  TextList LoadTips;
  int64_t NewsTabloidTotalCount = 0;

  // Street customers and leaflets.
  std::string NormalCusMoveSpeed;
  std::string NormalCusEntryTravelHallSpeed;
  std::string StoryChatCusMoveSpeed;
  std::string CusGoStationSpeed;
  std::string NatuCusSignIntv;
  std::string NatuCusCostIntv;
  std::string NotInSceneNatureSignCusComeTimeScale;
  std::string NotInSceneCusSignTimeScale;
  TextList WanderCusIntv;
  int64_t LauncherSpawnWanderCusNum = 0;
  int64_t WanderCusAccProb = 0;
  int64_t PerSolicitNum = 0;
  std::string ReceIntv;
  TextList Dontagree_natural;
  TextList Fullqueue;
  int64_t CusTotalLimit = 0;
  int64_t AddFlyerIntv = 0;
  int64_t PerAddFlyerNum = 0;
  int64_t ADAddFlyerNum = 0;
  int64_t FlyerADAddLimit = 0;

  // Hall: counter, desks, recommendations and shops.
  std::string CounterDealCusDur;
  std::string AssDealCusPrepareDur;
  TextList SignConsuPointWeight;
  int64_t SignSucCusConsumePCT = 0;
  TextList CusRelationComeWeight;
  int64_t ReqNotSignSpotIntv = 0;
  int64_t ReqNotSignSpotPCT = 0;
  TextList NotSignSpotChats;
  int64_t SignQuesProb = 0;
  int64_t SignQuesProbLimit = 0;
  int64_t RECOMMIntv = 0;
  std::string RECOMMTotalDur;
  TextList RECOMMStepDur;
  TextList RECOMMStepExplorePowrBuff;
  TextList RECOMMStepGoodfeelingBuff;
  TextList WrongSpot;
  TextList CloseSpot;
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

  // Hall: garbage, staff and special customers.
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

  // Hall speed, double income and online orders.
  int64_t TravelHallSpeed = 0;
  int64_t HallSpeedMax = 0;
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

  // Special missions, story chats and mail.
  TextList ExpatriatesIntv;
  TextList EntrustIntv;
  TextList QTEMissionIntv;
  int64_t ExpatriatesLimit = 0;
  int64_t EntrustLimit = 0;
  int64_t EntrustBubbleLimit = 0;
  int64_t QTEMissionBubbleLimit = 0;
  std::string SpMissionWaiteDur;
  std::string SpMissionDenChatDur;
  std::string QTEMissionRoleID;
  int64_t StoryChatCD = 0;
  int64_t MailKeepTime = 0;

  // Tour guides and tour groups.
  TextList DefaultTG;
  std::string TGScoreRate;
  int64_t TGRecruitNum = 0;
  TextList SoloRecruitTGAndPrice;
  int64_t TGRecruitMoreNum = 0;
  int64_t TGXRecruitCanBest = 0;
  int64_t SoloRecruitWeightLimit = 0;
  int64_t MoreRecruitWeightLimit = 0;
  int64_t TGTourMissionCD = 0;
  int64_t TGTourMissionLimit = 0;
  int64_t TGTourMissionTime = 0;
  int64_t TGTourMissionADRefreshLimit = 0;
  TextList PopTGGroupListJump;
  int64_t TourGpADSpeedTime = 0;
  int64_t ExploreADSpeedTime = 0;
  std::string IIFEEndTourGpDiamond;
  std::string IIFEEndExploreCDDiamond;

  // World map, routes and explore.
  TextList DefaultBuildTAStore;
  TextList DefaultSignRoute;
  int64_t GetServiceBasePrice = 0;
  int64_t GetServiceIncreasePrice = 0;
  int64_t DefaultExplorePowerLimit = 0;
  int64_t DefaultExplorePowerConsume = 0;
  int64_t KeepCountMustServiceExplore = 0;
  int64_t KeepCountMustSpotExplore = 0;
  int64_t ExploreFinalNotFragFindSpotLE = 0;
  int64_t OpenUpGameCD = 0;
  TextList OpenUpGameChats1;
  TextList OpenUpGameChats2;
  TextList OpenUpGameChats3;
  std::string WMDefaultScale;
  std::string WMMinScale;
  std::string WMMaxScale;
  std::string WMTAStoreShowDetailScale;
  std::string WMShowServiceScale;
  std::string WMShowTGHeadScale;
  std::string WMFocusServiceScale;
  std::string WMFocusTAStoreScale;

  // Lottery.
  TextList LotteryNeedTickets;
  int64_t ADLotteryLimit = 0;
  int64_t ADLotteryRecovIntv = 0;

  // Mini-games, started from the bus tour (BusTGroup) or from a mission (QTEMission).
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
  TextList FoodGameDurRange;
  TextList FoodGameScrollSpeed;
  TextList FoodGameFoodIntv;
  TextList FoodGameFoodPoolSize;
  TextList FoodGameCommonFoodPool;
  TextList FoodGameFalseChat;
  std::string LiveGameBusTGroupAwardRatio;
  std::string LiveGameBusTGroupPunishRatio;
  std::string LiveGameQTEMissionAwardRatio;
  std::string LiveGameQTEMissionPunishRatio;
  int64_t LiveGameCusPatient = 0;
  TextList LiveGameTGChat;
  TextList LiveGameCusLeaveChat;
  TextList LiveGameDurRange;
  std::string ShopGameBusTGroupAwardRatio;
  std::string ShopGameQTEMissionAwardRatio;
  TextList ShopGameCusChat;
  TextList ShopGameDurRange;
  std::string ShopGameMaxMoveSpeed;

  // Bus tour.
  int64_t BusTGroupBasePower = 0;
  int64_t BusTGroupMinPower = 0;
  int64_t BusTGroupOneLineFreeChangeMap = 0;
  int64_t BusTGroupOneLineChangeMapPrice = 0;
  int64_t BusTGroupADAddPower = 0;
  TextList BusTGroupStationDebris;
  std::string BusTGroupEliminateGoodRateRatio;
  std::string BusTGroupRemainPowerConvert;
  std::string BusTGroupGoodRateConvertToContract;
  std::string BusTGroupCusChatBubbleDur;
  int64_t BusTGroupOutStationCusChatPCT = 0;
  int64_t BusTGroupOutStationTGChatPCT = 0;
  int64_t BusTGroupElimateCusChatPCT = 0;
  int64_t BusTGroupElimateTGChatPCT = 0;
  TextList BusTGroupElimateCusChatPools;
  TextList BusTGroupElimateTGChatPools;
  TextList BusTGroupInStationCusChatPools;
  TextList BusTGroupInStationTGChatPools;
  TextList BusTourGroupAnswerCfgPools;

  // Tourney.
  int64_t TourneyRoundCD = 0;
  int64_t TourneyEliminateIntv = 0;
  TextList TourneySkillElemSpawnNeedEliminate;
  int64_t TourneySkillElemLimit = 0;
  int64_t TourneySpawnEleConnectLimit = 0;
  int64_t TourneyNotStationCardWaite = 0;

  // Kept in the file; no rule depends on them.
  TextList OpenNotificationAward;
  int64_t EntryOutSideWanderCusNum = 0;
  int64_t HallSpeedPerSecUse = 0;
  int64_t ObstacFailLosePower = 0;
  int64_t TGQTEAPLimit = 0;
  int64_t TGSprintGrid = 0;
  int64_t TGChatIntv = 0;
  int64_t TGChatPercent = 0;
  int64_t TGPerPowerGoIndex = 0;
  int64_t TGADAddPower = 0;
  int64_t TGGamePlayLimit = 0;
  int64_t TGPlayRecovIntv = 0;
  int64_t TGReduceCusPay = 0;
  int64_t TGIncreaseCusPay = 0;
  int64_t TGTourCD = 0;
  int64_t TGTourResumeDamp = 0;
  int64_t TGTourBoutique = 0;
  int64_t TGTourBoutiqueAdd = 0;
  int64_t TGTourAdSubTime = 0;
  int64_t TGTourPower = 0;
  int64_t TGTourAdAddPower = 0;
  int64_t OpenUpGameNeedPower = 0;
  int64_t PowerADAddLimit = 0;
  int64_t SpotScoreToTargetPctShow = 0;
  std::string DefaultCounterDealIntv;
  std::string TGMoveSpeed;
  std::string TGSprintSpeed;
  std::string TGChatBubbleDur;
  std::string SGChaseSpeed;
  std::string SGDefaultSpeed;
  std::string ShopGameBusTGroupPunishRatio;
  std::string ShopGameQTEMissionPunishRatio;
  TextList Dontagree_sceneryspot;
  TextList Dontagree_facility;
  TextList TGTouristChatPool;
  TextList FirstGetService;
  TextList TGTourResumeNum;
  TextList ShopGameTGChat;

  FIELDS(KeepBackGroundRestart, OfflineNatuCusSignIntv, OfflineNatuCusSignLimitQPCT, OfflineRecvExplorePowerIntv,
         OfflineInBusCusIntv, OfflineInBusCusLimit, LoadTips, NewsTabloidTotalCount, NormalCusMoveSpeed,
         NormalCusEntryTravelHallSpeed, StoryChatCusMoveSpeed, CusGoStationSpeed, NatuCusSignIntv, NatuCusCostIntv,
         NotInSceneNatureSignCusComeTimeScale, NotInSceneCusSignTimeScale, WanderCusIntv, LauncherSpawnWanderCusNum,
         WanderCusAccProb, PerSolicitNum, ReceIntv, Dontagree_natural, Fullqueue, CusTotalLimit, AddFlyerIntv,
         PerAddFlyerNum, ADAddFlyerNum, FlyerADAddLimit, CounterDealCusDur, AssDealCusPrepareDur, SignConsuPointWeight,
         SignSucCusConsumePCT, CusRelationComeWeight, ReqNotSignSpotIntv, ReqNotSignSpotPCT, NotSignSpotChats,
         SignQuesProb, SignQuesProbLimit, RECOMMIntv, RECOMMTotalDur, RECOMMStepDur, RECOMMStepExplorePowrBuff,
         RECOMMStepGoodfeelingBuff, WrongSpot, CloseSpot, ADDoubleGiftSignSpeedBuffer, AdDoubleSignMinTime,
         ADDoubleGiftMoveSpeedBuffer, CusSignSucChatProb, HallCusChatLimit, CusTicketNum, CashierClaimDur,
         DealNotSignUseCount, SalesmanWalking, SalesmanChatIntv, GarbageIntv, GarbageOfflineLimit, GarbageLimit,
         PerCusGarbageRange, CleanerGarbageDur, PubSolicitIntv, PerPubSolicitNum, SGAtkIntv, SGSleepPCTIntv,
         Behav6RecruitCusChats, Behav7RecruitChats, DebuffCusPerHPAddExplorePower, SpCusBuffComeIntv,
         SpCusDebuffComeIntv, TravelHallSpeed, HallSpeedMax, HallSpeedAddIntv, HallSpeedPerAddNum, HallDoubleDur,
         HallDoubleDailyCount, HallDoubleStorageTime, ADDSTipCD, ADDSTipShowDur, ADDSTipShowQueueCount,
         HallOnlineOrderShow, HallOnlineOrderDoubleGet, ExpatriatesIntv, EntrustIntv, QTEMissionIntv, ExpatriatesLimit,
         EntrustLimit, EntrustBubbleLimit, QTEMissionBubbleLimit, SpMissionWaiteDur, SpMissionDenChatDur,
         QTEMissionRoleID, StoryChatCD, MailKeepTime, DefaultTG, TGScoreRate, TGRecruitNum, SoloRecruitTGAndPrice,
         TGRecruitMoreNum, TGXRecruitCanBest, SoloRecruitWeightLimit, MoreRecruitWeightLimit, TGTourMissionCD,
         TGTourMissionLimit, TGTourMissionTime, TGTourMissionADRefreshLimit, PopTGGroupListJump, TourGpADSpeedTime,
         ExploreADSpeedTime, IIFEEndTourGpDiamond, IIFEEndExploreCDDiamond, DefaultBuildTAStore, DefaultSignRoute,
         GetServiceBasePrice, GetServiceIncreasePrice, DefaultExplorePowerLimit, DefaultExplorePowerConsume,
         KeepCountMustServiceExplore, KeepCountMustSpotExplore, ExploreFinalNotFragFindSpotLE, OpenUpGameCD,
         OpenUpGameChats1, OpenUpGameChats2, OpenUpGameChats3, WMDefaultScale, WMMinScale, WMMaxScale,
         WMTAStoreShowDetailScale, WMShowServiceScale, WMShowTGHeadScale, WMFocusServiceScale, WMFocusTAStoreScale,
         LotteryNeedTickets, ADLotteryLimit, ADLotteryRecovIntv, SingGameDurRange, SingGameSymbolRange,
         SingGameSymbolSpace, SingGameFirstSymbolOffset, SingGameContinueStartAndEnd, SingGameContinueSingle,
         SingGameStartAndEndLengthRange, SingGameSingLength, SingGameSingPerfectRange, SingGameSingGoodRange,
         SingGameSingMissRange, SingGameStartAndEndPerfectRange, SingGameStartAndEndGoodRange,
         SingGameStartAndEndMissRange, SingGameBusTGroupMissAwardRatio, SingGameBusTGroupGoodAwardRatio,
         SingGameBusTGroupPerfectAwardRatio, SingGameQTEMissionMissAwardRatio, SingGameQTEMissionGoodAwardRatio,
         SingGameQTEMissionPerfectAwardRatio, SingGameStartChat, SingGameEndChat, SingGameMissRoleBoring,
         SingGameGoodRoleAddScore, SingGamePerfectRoleAddScore, FoodGameDurRange, FoodGameScrollSpeed, FoodGameFoodIntv,
         FoodGameFoodPoolSize, FoodGameCommonFoodPool, FoodGameFalseChat, LiveGameBusTGroupAwardRatio,
         LiveGameBusTGroupPunishRatio, LiveGameQTEMissionAwardRatio, LiveGameQTEMissionPunishRatio, LiveGameCusPatient,
         LiveGameTGChat, LiveGameCusLeaveChat, LiveGameDurRange, ShopGameBusTGroupAwardRatio,
         ShopGameQTEMissionAwardRatio, ShopGameCusChat, ShopGameDurRange, ShopGameMaxMoveSpeed, BusTGroupBasePower,
         BusTGroupMinPower, BusTGroupOneLineFreeChangeMap, BusTGroupOneLineChangeMapPrice, BusTGroupADAddPower,
         BusTGroupStationDebris, BusTGroupEliminateGoodRateRatio, BusTGroupRemainPowerConvert,
         BusTGroupGoodRateConvertToContract, BusTGroupCusChatBubbleDur, BusTGroupOutStationCusChatPCT,
         BusTGroupOutStationTGChatPCT, BusTGroupElimateCusChatPCT, BusTGroupElimateTGChatPCT,
         BusTGroupElimateCusChatPools, BusTGroupElimateTGChatPools, BusTGroupInStationCusChatPools,
         BusTGroupInStationTGChatPools, BusTourGroupAnswerCfgPools, TourneyRoundCD, TourneyEliminateIntv,
         TourneySkillElemSpawnNeedEliminate, TourneySkillElemLimit, TourneySpawnEleConnectLimit,
         TourneyNotStationCardWaite, OpenNotificationAward, EntryOutSideWanderCusNum, HallSpeedPerSecUse,
         ObstacFailLosePower, TGQTEAPLimit, TGSprintGrid, TGChatIntv, TGChatPercent, TGPerPowerGoIndex, TGADAddPower,
         TGGamePlayLimit, TGPlayRecovIntv, TGReduceCusPay, TGIncreaseCusPay, TGTourCD, TGTourResumeDamp, TGTourBoutique,
         TGTourBoutiqueAdd, TGTourAdSubTime, TGTourPower, TGTourAdAddPower, OpenUpGameNeedPower, PowerADAddLimit,
         SpotScoreToTargetPctShow, DefaultCounterDealIntv, TGMoveSpeed, TGSprintSpeed, TGChatBubbleDur, SGChaseSpeed,
         SGDefaultSpeed, ShopGameBusTGroupPunishRatio, ShopGameQTEMissionPunishRatio, Dontagree_sceneryspot,
         Dontagree_facility, TGTouristChatPool, FirstGetService, TGTourResumeNum, ShopGameTGChat)
};
