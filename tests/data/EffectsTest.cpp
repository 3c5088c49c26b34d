/*
 * Checks that effects given as text change the stored totals and are worded correctly for display.
 * Tests that touch totals load the AffectUserData record from JSON, run TriggerAffect, then read
 * the record back. The formatting test loads no record and passes its effect lists straight to
 * ConvertToString.
 */
#include "core/MEventCentre.h"
#include "data/effects/AffectHelper.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "support/GameDataTest.h"

namespace {

using EffectsTest = GameDataTest;
using testing::HasSubstr;

Affect Effect(const std::string& type, const TextList& values) { return {"", type, values}; }

TEST_F(EffectsTest, EveryKindHasAFieldAndTextsOfItsOwn) {
  std::set<std::string> records;
  for (const EAffectType type : EnumValues<EAffectType>()) {
    // Starting at 9 leaves a subtracting kind room to move; from 0, a total that stops at zero
    // would match the baseline.
    FillRecord("AffectUserData", R"({"m_CounterIntv": 9})");
    // The untouched record goes into the set too, so a kind that changes nothing fails the insert
    // below, as does one that writes the same field as an earlier kind.
    records.insert(RecordJson("AffectUserData"));
    const Affect effect = Effect(EnumName(type), {"3", "3"});
    AffectHelper::TriggerAffect(effect);
    EXPECT_TRUE(records.insert(RecordJson("AffectUserData")).second) << effect.Type;
    EXPECT_THAT(AffectHelper::ConvertToTitleString(effect.Type), testing::Not(HasSubstr("AffectText")));
    EXPECT_THAT(AffectHelper::ConvertToString(effect.Type, {effect}, EAffectLanType::Pre, ""), HasSubstr("3"))
        << effect.Type;
  }
}

TEST_F(EffectsTest, AmountsAddUpAndStopAtZero) {
  FillRecord("AffectUserData", R"({"m_CounterIntv": 2, "m_MainTAScore": 30})");
  // Static storage lets the captureless lambda write here and stays valid after the test body
  // returns.
  static OnMainTAScoreChangedArgs score;
  MEventCentre::AddListener<OnMainTAScoreChangedArgs>(MEventType::OnMainTAScoreChangedArgs,
                                                      [](const auto& change) { score = change; });
  AffectUserData::isDevTravelLV = true;
  AffectHelper::TriggerAffect({Effect("SubCounterDealDur", {"3"}), Effect("NULL", {}),
                               Effect("AddMainTAScore", {"-100"}), Effect("SubSignCusIntv", {"1.5"}),
                               Effect("0", {"1"}), Effect("AddAssMoveSpeed", {"Ann", "0.5"}),
                               Effect("AddAssMoveSpeed", {"Ann", "0.25"})});
  const auto totals = GameDataMgr::_AffectUserData();
  // 2 - 3 stops at 0, and likewise 30 - 100 for the score, whose event reports the clamped value.
  EXPECT_EQ(totals->counterIntv(), 0);
  EXPECT_EQ(totals->subSignCusIntv(), 2.5f);
  EXPECT_EQ(totals->GetAddAssMoveSpeed("Ann"), 0.75f);
  EXPECT_EQ(std::pair(score.pre, score.now), (std::pair<int64_t, int64_t>(30, 0)));
}

TEST_F(EffectsTest, MalformedEffectsAreSkipped) {
  const ExpectedError unknown("没有全局效果类型:Nope"), number("还未处理该类型的效果:45"), values("参数数量不正确");
  FillRecord("AffectUserData", "{}");
  // The valid effect comes last, so its total of 4 shows that the bad entries before it don't end
  // the batch.
  AffectHelper::TriggerAffect(
      {Effect("Nope", {"1"}), Effect("45", {"1"}), Effect("AddAssMoveSpeed", {"1"}), Effect("AddLeafletLimit", {"4"})});
  EXPECT_EQ(values.Count(), 3);
  EXPECT_EQ(GameDataMgr::_AffectUserData()->addLeafletLimit(), 4);
  EXPECT_EQ(AffectHelper::ConvertToTitleString("Nope"), "");
}

TEST_F(EffectsTest, TotalsAreWrittenByKind) {
  // Columns are type, values, number of copies and expected text. Three copies of 50 sum to 150,
  // shown as 1.50%, while a single 50 has no leading zero. Seconds drop trailing zeros, so 1.5
  // twice gives 3s. With a name in front, the amount is the second value. For the queue limit, 1.5
  // counts as 0 rather than being rounded, and an empty list still gives +0.
  const std::tuple<std::string, TextList, int, std::string> cases[] = {
      {"AddSignSucCusConsumePCT", {"50"}, 3, "+1.50%"},
      {"AddSignSucCusConsumePCT", {"50"}, 1, "+.50%"},
      {"AddNormalCusHallMoveSpeed", {"0.25"}, 2, "+0.50"},
      {"SubSignCusIntv", {"0.1"}, 3, "-0.3s"},
      {"SubSignCusIntv", {"1.5"}, 2, "-3s"},
      {"AddAssConsumSignDur", {"Ann", "0.5"}, 3, "-1.5s"},
      {"AddOutsideQueueLimit", {"1.5"}, 2, "+0"},
      {"AddOutsideQueueLimit", {"2"}, 0, "+0"},
  };
  for (const auto& [type, values, count, line] : cases) {
    const std::vector<Affect> effects(count, Effect(type, values));
    EXPECT_EQ(AffectHelper::ConvertToString(type, effects, EAffectLanType::Last, "#00a8b5"),
              "<color=#00a8b5>" + line + "</color>");
  }
  EXPECT_EQ(AffectHelper::ConvertToString("SubSignCusIntv", {}, EAffectLanType{2}, ""), "");
}

}  // namespace
