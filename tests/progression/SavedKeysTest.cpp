/*
 * Pins the member names under which player data is saved, type by type. ExpectKeys builds an empty
 * record, reads its field names by reflection and compares them with a list of words, adding the
 * names that come from the shared base types. The tests apply it to the hall, progression, shared
 * and daily records. When a member is added, its name has to be added here too, while a failure
 * after a rename means that existing saves no longer match.
 */
#include "data/daily/DailyUserData.h"
#include "data/draws/LotteryDailyUserDataArgs.h"
#include "data/draws/LuckyDrawUserData.h"
#include "data/goods/InBagItemUserData.h"
#include "data/player/PlayerUserData.h"
#include "data/player/TempUserData.h"
#include "data/shell/RedDotUserData.h"
#include "data/shop/DailyStoreDataArgs.h"
#include "data/shop/StoreUserData.h"
#include "data/souvenirs/SouvenirUserData.h"
#include "data/unlocks/SystemUnlockUserData.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/DailySpCusUserDataArgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelHallDailyUserDataArgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hall/model/ViewHallUserData.h"
#include "minigames/bustour/model/DailyBusTourGroupUserDataArgs.h"
#include "progression/model/SpecialMissionDailyUserDataArgs.h"
#include "progression/observers/ProgressBindings.h"
#include "support/TestSupport.h"
#include "tourguides/model/DailyDispatchUserDataArgs.h"
#include "worldmap/model/ServiceSkillUserData.h"

// The saved keys are the names of members, so renaming a member would silently lose what players have saved under it.
namespace {

// Takes the names as one string separated by spaces. T needs a default constructor, and only names
// are compared, so a changed field type or default value goes unnoticed here. Fields inside a
// nested record are not followed either, which is why containers and their entries are listed
// separately below.
template <class T>
void ExpectKeys(std::string keys) {
  // The base members are appended here so that the lists below name just what a type adds itself.
  // The leading space keeps the first of them apart from the caller's last word. NeedSaveFlag is a
  // key like the others.
  if (std::is_base_of_v<BaseUserData, T>) keys += " deviceId unionId tkID NeedSaveFlag";
  // A separate test and not an else, so a type with both bases gets both sets of names.
  if (std::is_base_of_v<BaseDailyUserDatas, T>) keys += " m_NextDayStamp";
  T saved;
  std::vector<std::string> names;
  for (const Field& field : ValueOf(saved).Fields()) names.emplace_back(field.name);
  // Order does not matter, so members may be moved around freely. A missing, extra or differently
  // spelled name fails, and the type's name is printed because many types share this one line.
  EXPECT_THAT(names, testing::UnorderedElementsAreArray(SplitWords(keys))) << ReadableTypeName(typeid(T));
}

TEST(SavedKeysTest, Hall) {
  // This long list is checked as a whole: the words are split again at the spaces, so the space at
  // the end of each partial string is needed. Without it, two names would merge into one unknown
  // key.
  ExpectKeys<AffectUserData>(
      "m_SubSignCusIntv m_MainTAScore m_PerMinOnlineOrder m_OnlineOrderLimit m_ConsumDrinkAward m_ConsumEquipAward "
      "m_ConsumFoodAward m_ConsumDrinkDur m_ConsumEquipDur m_ConsumFoodDur m_ConsumeSignDurD m_SecurityGuardAtk "
      "m_CounterIntv m_SubConsumDrinkDurPCT m_SubConsumEquipDurPCT m_SubConsumFoodDurPCT m_TourGroupMissionCount "
      "m_SubTourGroupDur m_SubSGSleepPCT m_AddNormalCusTAHallMoveSpeed m_SubCleanerGarbageDur m_SubPublicityIntv "
      "m_SubSpawnWanderCusIntv m_AddOutsideQueueLimit m_AddLeafletLimit m_AddTourGroupCanSelectMissionCount "
      "m_AssSignAddAwardPCTD m_AssAddMoveSpeedD m_SignCoinBuff m_ExploreGameTGExpDoublePCT m_HallDoubleDurExtend "
      "m_ExploreGameAddActionPointPCT m_OpenUpGameLoseToWinPCT m_SponsorMoneyPCT m_SpotRecommSuccMoneyPCT "
      "m_VehicleCusNumLimit m_BusTGroupSmallGameExtendPCT m_AddBusTGroupPowerPCT m_AddCusInBusPCT "
      "m_SpawnBusTGroupSpcuElimateElePCT m_DispatchTGExpExtraPCT m_EntrustedGoodFeelingExtraNum "
      "m_SubNatureConsumCusIntv m_AddSignSucCusConsumePCT m_SubPerExploreNeedPower m_AddBusTGroupStartTGDebris");
  ExpectKeys<ViewEquipUserData>("m_EquipDataL");
  ExpectKeys<TALvUserData>("m_Lv");
  ExpectKeys<AssistantUserData>("m_AssistantDataD");
  ExpectKeys<CustomerUserData>("m_CusUserD m_SpecCusUserD m_NewestCus");
  // The spelling counts as it stands, as in m_AreadyGetAwardLv. Tidying a name in the class would
  // change the key.
  ExpectKeys<CustomerUserDataArgs>("m_Id m_Likability m_IsUnlock m_IsGetAward m_AreadyGetAwardLv");
  ExpectKeys<SpecCusUserDataArgs>("m_Id m_IsUnlock");
  ExpectKeys<DailySpCusUserDataArgs>(
      "m_BuffSpCount m_DebuffSpCount m_LastBuffSpLeaveTime m_WaiteBuffSpCusIdL m_SpCusComeCount");
  ExpectKeys<ViewHallUserData>(
      "m_StoreOnlineOrder m_StoreOnlineOrderTimeStamps m_LastGetOnlineOrderTimeStamps m_CurSpeedPower "
      "m_LastSpeedPowerTime m_GarbageNum m_LastSpawnGarbageTime");
  // These two keys have no prefix, unlike those of the other hall records, and must stay that way.
  ExpectKeys<TravelHallDailyUserDataArgs>("remainADDoubleGiftTime adDoubleGiftEndTime");
}

TEST(SavedKeysTest, Progression) {
  ExpectKeys<AchievementUserData>("m_AchievementDatasD");
  ExpectKeys<AchievementUserDataArgs>("ID ProgressValue HasClaimAward HasMeetCondition");
  ExpectKeys<DailyMissionUserDataArgs>("_ExcuteMissions");
  // The same four names as for an achievement, plus m_AwardD. The award is stored with the
  // mission, which is how its amount can stay fixed after the draw.
  ExpectKeys<DailyMissionUserDatasArgs>("ID ProgressValue HasClaimAward HasMeetCondition m_AwardD");
  // The current mission is saved as an order number rather than an id, so changing Order in the
  // table affects which mission a saved game resumes at.
  ExpectKeys<TutorialMissionUserData>("CurrentMissionOrder ActionProgress");
  ExpectKeys<NewsTabloidUserData>("m_NewsTabloidUserDatasD");
  ExpectKeys<NewsTabloidUserDataArgs>("m_CfgID m_ProgressValue m_IsFullShowActionCond m_IsShow");
  ExpectKeys<MailBoxUserData>("m_MailL m_MailUserDatasD");
  // A mail has two ids: m_InsId tells apart two mails made from the same row, and m_CfgId names
  // the row.
  ExpectKeys<MailBoxUserDataArgs>(
      "m_InsId m_CfgId m_IsNew m_IsRead m_AwardIsGet m_IsSend m_SendTimeStamp m_DeleteTimeStamp m_AwardL");
  // Written m_CfgID here but m_CfgId in the mail above. The comparison is case-sensitive, so the
  // two cannot be unified without changing a key.
  ExpectKeys<MailUserDataArgs>("m_CfgID m_ProgressValue m_SendCount");
  ExpectKeys<StoryChatUserData>("m_StoryChatUserDataD m_WaiteStoryChatL m_NextChatTime");
  ExpectKeys<StoryChatUserDataArgs>("m_ID m_ProgressValue m_HasClaimAward m_HasSendMail m_HasMeetCondition");
  ExpectKeys<SpecialMissionDailyUserDataArgs>(
      "m_NextExpatriatesTime m_NextEntrustTime m_NextQTEMissionTime m_TodayEntrustShowCount m_TodayQTEMissionShowCount "
      "m_AreadyApearExpatriatesL m_ExcuteExpatriatesL m_ExcuteEntrustL");
  // End time and status are saved along with the job, so a running one can go on after a restart.
  ExpectKeys<ExpatriatesUserInfo>("m_EndTime m_MissionId m_CusId m_MissionCfgId m_Status m_AwardD");
  // The price and the reward are both part of the record, so an accepted entrust can be settled
  // without asking the table for them.
  ExpectKeys<EntrustUserInfo>("m_AcceptTime m_CusId m_MissionId m_MissionCfgId m_ConsumeD m_AwardD");
}

TEST(SavedKeysTest, SharedRecords) {
  // A single member holds the loose values of this record. The names used inside it are not
  // checked here, so renaming one of those would pass this test.
  ExpectKeys<TempUserData>("datas");
  ExpectKeys<PlayerUserData>("m_TravelAgencyName");
  ExpectKeys<InBagItemUserData>("Capacity Items");
  ExpectKeys<InBagItemUserDataArgs>("ID Amount BagItemType");
  ExpectKeys<SystemUnlockUserData>("unlockSystemIds");
  ExpectKeys<LuckyDrawUserData>("m_LuckyDrawUserDataD m_KeepRecruitBadTGCount");
  ExpectKeys<LuckyDrawUserDataArgs>("m_CfgID m_NotDrawCount m_NowWeight");
  // Prefixed and plain names are mixed across these records, so a new member's style gives no hint
  // about the old ones.
  ExpectKeys<StoreUserData>("lastGenDay excDailyData excGTData lastAdsDay adsGetDic");
  ExpectKeys<StoreUserDataExcArgs>("FID ID RemainingExcCount");
  ExpectKeys<SouvenirUserData>("m_SouvenirDataD");
  ExpectKeys<SouvenirUserDataArgs>("m_IsClaimsAward m_IsADShowCond");
  ExpectKeys<RedDotUserData>("_RedDotDic");
  ExpectKeys<ServiceSkillUserData>("m_ServiceLvDataD");
}

TEST(SavedKeysTest, DailyRecord) {
  // Each key is an underscore followed by the name of a daily record type. Renaming such a type
  // together with its member therefore changes the key, and that part of the day would not be
  // found in an old save.
  ExpectKeys<DailyUserData>(
      "_DailyMissionUserDataArgs _TravelHallDailyUserDataArgs _SpecialMissionDailyUserDataArgs "
      "_LotteryDailyUserDataArgs _DailySpCusUserDataArgs _DailyBusTourGroupUserDataArgs _DailyStoreDataArgs "
      "_DailyDispatchUserDataArgs");
  ExpectKeys<LotteryDailyUserDataArgs>("m_LotteryCount m_LastRecovADLotteryTime m_ADLotteryCount");
  ExpectKeys<DailyStoreDataArgs>("");
  ExpectKeys<DailyBusTourGroupUserDataArgs>("m_FreeChangeMapCount");
  ExpectKeys<DailyDispatchUserDataArgs>("m_ADRefreshCount");
}

}  // namespace
