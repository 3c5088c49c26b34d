/*
 * Exercises what the agency owns: facilities bought level by level, the effects they give, the
 * money on their tills, assistants, and sales at a desk. Raising a level through UpLvEquip or
 * UpLvAssistant updates the saved entry, and the effects are then read from AffectUserData.
 * Deliveries and seniority compare server time with a stored end time, so tests skip time instead
 * of waiting. An entry that a look-up returns is the live one, and later changes show through it.
 */
#include "core/JsonUtil.h"
#include "core/TimeHelper.h"
#include "data/goods/Bag.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "progression/model/ActionCondDataHelper.h"
#include "support/EventLog.h"
#include "support/GameDataTest.h"

namespace {

using testing::ElementsAre;

class FacilityTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    // Desk levels 1 and 3 share an effect type and level 2 has another, which shows whether levels
    // replace each other or add up. The counter is owned from the start.
    ReplaceTable("ViewEquipCfgs", R"([
      {"ID": "counter", "ViewEquipType": "TravelHall", "DecType": "Counter", "IsDefault": 1, "EquipLVs": [
        {"ID": "counter1", "Level": 1, "Affects": [{"Type": "AddOnlineOrderLimit", "Value": ["100"]}]}]},
      {"ID": "desk", "ViewEquipType": "TravelHall", "DecType": "Desk1", "EquipLVs": [
        {"ID": "desk1", "Level": 1, "DeliverSecond": 300, "Affects": [{"Type": "AddMainTAScore", "Value": ["10"]}]},
        {"ID": "desk2", "Level": 2, "DeliverSecond": 60, "Affects": [{"Type": "AddLeafletLimit", "Value": ["2"]}]},
        {"ID": "desk3", "Level": 3, "Affects": [{"Type": "AddMainTAScore", "Value": ["5"]}]}]},
      {"ID": "sign", "ViewEquipType": "Outside", "DecType": "Sign", "EquipLVs": [{"ID": "sign1", "Level": 1}]}])");
    ReplaceTable("AssistantCfgs", R"([{"ID": "sam", "Job": "Salesman", "AssistantLVs": [
      {"Level": 1, "Seniority": 100, "Affects": [{"Type": "AddAssMoveSpeed", "Value": ["sam", "0.5"]}]},
      {"Level": 2, "Affects": [{"Type": "AddAssMoveSpeed", "Value": ["sam", "0.25"]}]}]}])");
    // The bag takes at most 100 coins.
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money", "TotalCount": 100}])");
  }

  static Shared<ViewEquipUserData> Facilities() { return GameDataMgr::_ViewEquipUserData(); }
  static Shared<AffectUserData> Effects() { return GameDataMgr::_AffectUserData(); }
};

TEST_F(FacilityTest, BuyingStartsADeliveryAndAppliesTheLevelsEffects) {
  EventLog events(MEventType::OnViewEquipDeliverStatusChangedArgs);
  const auto desk = Facilities()->GetEquipData("desk");
  Facilities()->UpLvEquip("desk", 1, true);

  // The effect counts from the purchase, not from the end of the delivery.
  EXPECT_EQ(Effects()->mainTAScore(), 10);
  EXPECT_EQ(desk->deliverEndTime(), TimeHelper::GetServerTime() + 300);
  EXPECT_TRUE(Facilities()->CheckEquipIsBuy("desk"));
  // Bought and present are different states: the first delivery has to end before the desk stands
  // in the scene.
  EXPECT_FALSE(Facilities()->CheckSceneIsHaveEquip("desk"));
  desk->ClearNew();
  // The mark is hidden while the delivery runs, whether or not it has been looked at.
  EXPECT_FALSE(desk->IsShowRedDot());

  Host::SkipTime(300);
  // An unknown ID in the list is passed over, and it raises no event either.
  Facilities()->OnDeliverEnd({"desk", "unknown"});
  EXPECT_TRUE(Facilities()->IsUsed("desk"));
  EXPECT_TRUE(desk->IsShowRedDot()) << "a mark cannot be cleared during the delivery";
  desk->ClearNew();
  EXPECT_FALSE(desk->IsShowRedDot());
  // One event for the start of the delivery and one for its end.
  EXPECT_THAT(events.texts, ElementsAre("desk", "desk"));

  Facilities()->UpLvEquip("desk", 2, true);
  // During an upgrade the old desk stays in the scene, although the facility does not count as
  // used until the new level arrives.
  EXPECT_TRUE(Facilities()->CheckSceneIsHaveEquip("desk"));
  EXPECT_FALSE(Facilities()->IsUsed("desk"));
  EXPECT_EQ(Effects()->addLeafletLimit(), 2);
  EXPECT_EQ(ActionCondDataHelper::totalUpLvEquipCount.Get(), 1);
}

TEST_F(FacilityTest, OnlyTheLevelReachedApplies) {
  Facilities()->UpLvEquip("desk", 9, true);
  // A level that the table does not have leaves the facility as it was.
  EXPECT_EQ(Facilities()->GetTargetEquipLv("desk"), 0);

  Facilities()->UpLvEquip("desk", 3, true);
  Facilities()->UpLvEquip("sign", 1, true);
  // Levels replace each other: 5 and not 10 + 5, and nothing remains of the skipped level 2.
  EXPECT_EQ(Effects()->mainTAScore(), 5);
  EXPECT_EQ(Effects()->addLeafletLimit(), 0);
  // The counter's level 1 is part of the sum, 3 + 1, and the sign brings it to 5.
  EXPECT_EQ(Facilities()->GetAllEquipLv({EViewEquipType::TravelHall}), 4);
  EXPECT_EQ(Facilities()->GetAllEquipLv({EViewEquipType::Outside, EViewEquipType::TravelHall}), 5);
}

TEST_F(FacilityTest, ADefaultFacilityIsGivenOnceAndLevelsSurviveARestart) {
  Facilities()->UpLvEquip("desk", 1, true);
  Facilities()->AddAward("desk", 40);
  SaveAndReload();
  EXPECT_EQ(Facilities()->GetTargetEquipLv("counter"), 1);
  // Effects are rebuilt on loading. Added to the old ones, they would give 200 here and 20 for the
  // score.
  EXPECT_EQ(Effects()->onlineOrderLimit(), 100);
  EXPECT_EQ(Effects()->mainTAScore(), 10);
  EXPECT_EQ(Facilities()->GetEquipData("desk")->moneyAmount(), 40);
}

TEST_F(FacilityTest, ALookUpCreatesTheEntryAndRenewsAStaleMark) {
  // An ID without a row gets no entry, whereas one with a row gets an entry at level 0.
  EXPECT_FALSE(Facilities()->GetEquipData("unknown"));
  EXPECT_EQ(JsonUtil::ToJson(Facilities()->GetEquipData("sign")),
            R"({"m_IsInDeliver":false,"m_Lv":0,"m_DeliverEndTime":0,"m_MoneyAmount":0,"m_ID":"sign","isNew":"0,1"})");

  Facilities()->UpLvEquip("desk", 3, true);
  // Pretends that level 2 was the last one looked at, so the look-up at level 3 has to set the
  // mark anew.
  Facilities()->GetEquipData("desk")->isNew = "2,0";
  SaveAndReload();
  EXPECT_EQ(Facilities()->GetEquipData("desk")->isNew, "3,1");
}

TEST_F(FacilityTest, MoneyThatTheBagRefusesStaysOnTheFacility) {
  Facilities()->AddAward("desk", 60);

  // Starts at -1 to show that the first call does write a 0. It takes nothing, as the second call
  // still finds all 60.
  int64_t amount = -1;
  EXPECT_TRUE(Facilities()->GetAward("desk", amount, true));
  EXPECT_EQ(amount, 0);
  EXPECT_TRUE(Facilities()->GetAward("desk", amount, false));
  EXPECT_EQ(amount, 60);
  EXPECT_EQ(Bag::Money()->Count(), 60);
  EXPECT_EQ(Facilities()->GetEquipData("desk")->moneyAmount(), 0);
  EXPECT_FALSE(Facilities()->GetAward("unknown", amount, false));
}

TEST_F(FacilityTest, TheTableFindsRowsByPlaceAndLevel) {
  const auto table = GameDataMgr::ViewEquipCfgs();
  EXPECT_EQ(table->ConvertSlotTypeToID("Desk1"), "desk");
  EXPECT_EQ(table->GetHallEquipLvByLvID("desk2")->Level, 2);
  EXPECT_EQ(table->GetConfig("desk")->GetMaxLv(), 3);
  // The target level is included, but level 2 has an effect of another type, so the count is 1 up
  // to level 2 and 2 up to level 3.
  EXPECT_EQ(table->GetConfig("desk")->GetBeforTargetAffects("AddMainTAScore", 2).size(), 1u);
  EXPECT_EQ(table->GetConfig("desk")->GetBeforTargetAffects("AddMainTAScore", 3).size(), 2u);

  // A place without a facility is reported by name and gives an empty ID.
  const ExpectedError error("Floor");
  EXPECT_EQ(table->ConvertSlotTypeToID("Floor"), "");
}

TEST_F(FacilityTest, EffectsNeverGoBelowZeroAndNewSeatsComeFilled) {
  Tune(R"({"NatuCusSignIntv": "8"})");
  Effects()->SetSubSignCusIntv(3);
  // The interval is the tuned one less the reduction, 8 - 3 = 5.
  EXPECT_EQ(Effects()->GetActualSignCusIntv(), 5);
  AffectUserData::devNatureSignCusComeCD = 0;
  // 0 - 3 would be negative, so the interval stops at 0.
  EXPECT_EQ(Effects()->GetActualSignCusIntv(), 0);

  Effects()->SetMainTAScore(-4);
  EXPECT_EQ(Effects()->mainTAScore(), 0);

  Effects()->SetVehicleCusNumLimit(2);
  // Raising the limit also fills the seats it adds.
  EXPECT_EQ(GameDataMgr::_BusTourGroupUserData()->inBusCusNum(), 2);
}

TEST_F(FacilityTest, AnAssistantsLevelsAddUpAndWaitForSeniority) {
  EventLog events(MEventType::OnAssistantLvChangeArgs);
  const auto staff = GameDataMgr::_AssistantUserData();
  const auto sam = staff->GetAssistantDatasByJob(EAssistantJob::Salesman).at(0);
  EXPECT_EQ(JsonUtil::ToJson(sam), R"({"id":"sam","lv":0,"seniorityEndTime":0,"isUnLockLook":0,"isLvNew":"0,1"})");
  EXPECT_THAT(events.texts, ElementsAre("sam")) << "the first look-up is announced like a level";
  // The look-up created an entry at level 0, which does not count as recruited.
  EXPECT_EQ(staff->GetRecruitAssAmount(), 0);

  staff->UpLvAssistant("sam", 1);
  EXPECT_EQ(staff->GetRecruitAssAmount(), 1);
  EXPECT_EQ(sam->seniorityEndTime, TimeHelper::GetServerTime() + 100);
  // The mark waits for the 100 seconds of seniority to pass. Level 2 has none, so its mark shows
  // at once.
  EXPECT_FALSE(sam->IsShowRedDot());

  staff->UpLvAssistant("sam", 2);
  EXPECT_TRUE(sam->IsShowRedDot());
  // Unlike those of a facility, an assistant's levels add up: 0.5 + 0.25. Both are exact in
  // binary, so a plain comparison holds.
  EXPECT_EQ(Effects()->GetAddAssMoveSpeed("sam"), 0.75f);
  EXPECT_EQ(Effects()->GetAddAssMoveSpeed("nobody"), 0);
}

TEST_F(FacilityTest, TheScoreNeededIsTheDistanceToTheNextAgencyLevel) {
  ReplaceTable("TravelAgencyLvCfgs", R"([{"ID": "a", "Lv": 1, "MainTAScore": 10},
                                    {"ID": "b", "Lv": 2, "MainTAScore": 100, "TGScore": 50, "SpotScore": 30}])");
  const auto need = [](int type) { return GameDataMgr::TravelAgencyLvCfgs()->GetNowLvNeedScore(type); };
  // Level 1 lacks the second and third score, which count as 0, giving 50 - 0 and 30 - 0 beside
  // 100 - 10. Type 4 does not exist and needs nothing. The extra parentheses keep the macro from
  // splitting the list at its commas.
  EXPECT_THAT((std::vector{need(1), need(2), need(3), need(4)}), ElementsAre(90, 50, 30, 0));
  GameDataMgr::_TALvUserData()->SetLv(2);
  // At the last level there is no next one to reach.
  EXPECT_EQ(need(1), 0);
}

// Adds a customer to the facility tables for sales. The base class has to fill its tables too, or
// there would be no desk to sell at.
class DeskSaleTest : public FacilityTest {
 protected:
  void SetUpTables() override {
    FacilityTest::SetUpTables();
    ReplaceTable("CustomerCfgs", R"([{"ID": "ann", "SignLikeability": 7, "CusRelationCfgs": [
      {"Lv": 1, "LikeabilityEnd": 100}]}])");
  }

  // Both records that a sale touches, as saved text, so a single changed field shows up in a
  // comparison.
  static std::string Saved() { return RecordJson("ViewEquipUserData") + RecordJson("CustomerUserData"); }
};

TEST_F(DeskSaleTest, APaymentGoesOnTheDesksTillAndARefusalChangesNothing) {
  Facilities()->UpLvEquip("desk", 1, true);
  const std::string before = Saved();
  // The customer is a valid one in both rows, so the refusal can come only from the desk or the
  // price.
  const std::tuple<const char*, int64_t, const char*> refusals[] = {{"unknown", 10, "no such desk"},
                                                                    {"desk", -5, "a negative price"}};
  for (const auto& [desk, price, why] : refusals) {
    const DeskSale sale = SellAtDesk(desk, "ann", price);
    EXPECT_FALSE(sale) << why;
    EXPECT_EQ(sale.taken, 0) << why;
    EXPECT_EQ(Saved(), before) << why;
  }

  // No time has been skipped, so the desk is still being delivered, and it can sell all the same.
  const DeskSale sale = SellAtDesk("desk", "ann", 30);
  EXPECT_TRUE(sale);
  EXPECT_EQ(sale.taken, 30);
  EXPECT_EQ(sale.likability, 7);
  EXPECT_EQ(GameDataMgr::_CustomerUserData()->GetCusLikability("ann"), 7);

  DoubleIncome()->AddDoubleGiftKeepTime(60);
  const DeskSale doubled = SellAtDesk("desk", "stranger", 30);
  EXPECT_TRUE(doubled.doubled);
  // Doubling changes what is taken, not the price: 30 becomes 60, and with the first sale the till
  // holds 30 + 60 = 90.
  EXPECT_EQ(doubled.price, 30);
  EXPECT_EQ(doubled.taken, 60);
  EXPECT_EQ(doubled.likability, 0) << "a customer without a row gains nothing";
  EXPECT_EQ(Facilities()->GetEquipData("desk")->moneyAmount(), 90);
  EXPECT_EQ(Bag::Money()->Count(), 0) << "the money waits on the till";
}

}  // namespace
