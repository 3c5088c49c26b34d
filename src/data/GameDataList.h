#pragma once

// clang-format off

// Every table, in load order. A table's after-load hook sees the tables above it and none below.
#define GAME_TABLES(X) \
  X(QTELiveEquipCfgs) \
  X(QTELiveRoomCfgs) \
  X(QTEShopItemCfgs) \
  X(QTEShopCabinetCfgs) \
  X(QTEFoodCfgs) \
  X(QTEFoodPacCfgs) \
  X(TGroupAnswerCfgs) \
  X(QTEMissionCfgs) \
  X(SpecialMissionCfgs) \
  X(AchievementCfgs) \
  X(TutorialMissionCfgs) \
  X(DMTypeCfgs) \
  X(StoryChatCfgs) \
  X(NickNameCfgs) \
  X(ShopAdsAwardCfgs) \
  X(ShopExcCfgs) \
  X(SupportLanguageCfgs) \
  X(LanguageCfgs) \
  X(TourneyCfgs) \
  X(TourneyTAStoreCfgs) \
  X(TourneySkillCfgs) \
  X(NewsTabloidCfgs) \
  X(LuckyDrawCfgs) \
  X(NPCEventCfgs) \
  X(ExploreMapCfg) \
  X(GuideReportCfgs) \
  X(GuideLanguages) \
  X(GuideCfgs) \
  X(TravelAgencyLvCfgs) \
  X(SpawnAreaCfgs) \
  X(TAStoreCfgs) \
  X(RouteStoryCfgs) \
  X(SpotServiceCfgs) \
  X(ServiceSkillTypeCfgs) \
  X(ServiceSkillCfgs) \
  X(MoreGameUrlCfgs) \
  X(LocalNotificationCfgs) \
  X(TGroupRCfgs) \
  X(TGroupCfgs) \
  X(GameSettings) \
  X(InBagItemCfgs) \
  X(SystemUnlockCfgs) \
  X(RedDotExCfgs) \
  X(SouvenirCfgs) \
  X(TGRarityCfgs) \
  X(TGCfgs) \
  X(AssistantCfgs) \
  X(CostumeCfgs) \
  X(SpecCustomerCfgs) \
  X(RoleCfgs) \
  X(CustomerCfgs) \
  X(ExpatriatesCfgs) \
  X(ViewEquipCfgs) \
  X(StationAwardPreviewPools) \
  X(TGThemeCfg) \
  X(TGShopCfgs) \
  X(MailboxCfgs)

// Every saved record, in load order: its class and its storage key.
#define GAME_RECORDS(X) \
  X(GuideUserData, GuideUserData) \
  X(TempUserData, TempUserData) \
  X(InBagItemUserData, InBagItemUserData) \
  X(AchievementUserData, AchievementUserData) \
  X(DailyUserData, DailyUserData) \
  X(SystemUnlockUserData, SystemUnlockUserData) \
  X(RouteUserData, RouteUserData) \
  X(ViewHallUserData, ViewHallUserData) \
  X(AssistantUserData, AssistantUserData) \
  X(TGUserData, TGUserData) \
  X(TutorialMissionUserData, TutorialMissionUserData) \
  X(CustomerUserData, CustomerUserData) \
  X(LuckyDrawUserData, LuckyDrawUserData) \
  X(AffectUserData, AffectUserData) \
  X(MailBoxUserData, MailBoxUserData) \
  X(StoryChatUserData, StoryChatUserData) \
  X(SouvenirUserData, SouvenirUserData) \
  X(PlayerUserData, PlayerUserData) \
  X(TALvUserData, TALvUserData) \
  X(ViewEquipUserData, ViewEquipUserData) \
  X(StoreUserData, StoreUserData) \
  X(ServiceSkillUserData, ServiceSkillUserData) \
  X(BusTourGroupUserData, BusTourGroupUserData) \
  X(DailyTGroupUserDataArgs, TGroupDispatchUserData) \
  X(NewsTabloidUserData, NewsTabloidUserData) \
  X(TourneyUserData, TourneyUserData) \
  X(RedDotUserData, RedDotUserData)

// clang-format on
