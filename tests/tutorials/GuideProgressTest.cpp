/*
 * Checks how finished tutorials and steps are remembered, by the record that is saved and the
 * model it hands out, and which row of the report table belongs to a step.
 */
#include "core/JsonUtil.h"
#include "support/GameDataTest.h"
#include "tutorials/model/GuideReportCfgs.h"
#include "tutorials/model/GuideUserData.h"

namespace {

using GuideProgressTest = GameDataTest;

TEST_F(GuideProgressTest, TheRecordSeesTheModelOnlyOnceItIsSaved) {
  auto record = GameDataMgr::_GuideUserData();
  record->model()->SetGuideComplete("Guide01");
  EXPECT_FALSE(record->IsGuideComplete(GuideGroupType::Guide01));

  for (const char* step : {"cguide_1001", "", "cguide_1001"}) record->SetGuideIdComplete(step);
  // Writing the record out brings in the model's new entry. A step set twice is kept once, and the
  // empty id is kept as well.
  EXPECT_THAT(JsonUtil::ToJson(record),
              testing::HasSubstr(R"("_GuideCompleteDatas":[{"GuideType":"Guide01","LastGuideStepId":null,)"
                                 R"("IsComplete":true}],"_CompleteGuideIds":["cguide_1001",""])"));

  record->model()->SetLastGuideStep("Guide02", "cguide_2001");
  SaveAndReload();
  record = GameDataMgr::_GuideUserData();
  EXPECT_TRUE(record->model()->IsGuideComplete("Guide01"));
  EXPECT_TRUE(record->IsGuideIdComplete("cguide_1001"));
  EXPECT_EQ(record->model()->GetLastGuideStepId("Guide02"), "cguide_2001");

  // Guide02 came back from the save, so record and model hold the same entry and the change shows
  // without saving, unlike that of Guide01 above.
  record->model()->SetGuideComplete("Guide02");
  EXPECT_TRUE(record->IsGuideComplete(GuideGroupType::Guide02)) << "a saved entry is shared with the model";
}

TEST_F(GuideProgressTest, AStepIsReportedByItsFirstRow) {
  ReplaceTable("GuideReportCfgs",
               R"([{"ID": "own"}, {"ID": "first", "GuideCfgID": "step"}, {"ID": "b", "GuideCfgID": "step"}])");
  EXPECT_EQ(GameDataMgr::GuideReportCfgs()->GetReportCfgByGuideCfgID("step")->ID, "first");
  // The first row names no GuideCfgID, and an empty id must not match it.
  EXPECT_FALSE(GameDataMgr::GuideReportCfgs()->GetReportCfgByGuideCfgID(""));
}

}  // namespace
