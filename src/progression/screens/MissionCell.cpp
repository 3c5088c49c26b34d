/*
 * Fills the parts that mission cells share: a bar with its count, the claim state and a line of
 * awards.
 */
#include "progression/screens/MissionCell.h"

#include "core/ExtendMethods.h"
#include "engine/ui/Slider.h"
#include "progression/model/MissionProgress.h"
#include "progression/model/MissionRow.h"
#include "ui/Widgets.h"

REGISTER(MissionCell)

void MissionCell::ShowProgress(const MissionRow& row, const MissionProgress& progress, bool isComplete) {
  const int64_t target = row.GetTarget();
  // A target of zero or less counts as done, which also avoids dividing by zero; 3 of 4 gives
  // 0.75.
  m_Sld_Progress->SetValue(target > 0 ? static_cast<float>(progress.ProgressValue) / static_cast<float>(target) : 1);
  m_KVTxt_Progress->SetText(MString::Format(_ToLanguage("Common_1006_F2"), progress.ProgressValue, target));

  m_KVTxt_AreadyGet->SetActive(progress.HasClaimAward);
  m_UIBtn_Get->SetActive(isComplete && !progress.HasClaimAward);
  // An unfinished mission that can jump gets neither of the two buttons here.
  m_UIBtn_Ing->SetActive(!isComplete && !row.CheckCanJump());
}

void MissionCell::ShowAwards(const std::vector<GoodsItem>& awards) {
  std::string text;
  for (const GoodsItem& award : awards) {
    // The space only goes between awards.
    if (!text.empty()) text += ' ';
    text += MString::Format(_ToLanguage("Common_1013_F2"), award.GetIconResName(), award.GetGoodsCount());
  }
  m_ImgTxt_Award->SetText(MString::Format(_ToLanguage("Pop_Mission_1010_F1"), text));
}
