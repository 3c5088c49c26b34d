#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/SolBase.h"

class Slider;
struct MissionProgress;
struct MissionRow;

// What the cells of achievements and daily missions share: progress, awards, and the button that claims them.
class MissionCell : public SolBase {
  COMPONENT(MissionCell, SolBase, m_KVTxt_Name, m_Sld_Progress, m_KVTxt_Progress, m_ImgTxt_Award, m_KVTxt_AreadyGet,
            m_UIBtn_Get, m_UIBtn_Ing)

 protected:
  void ShowProgress(const MissionRow& row, const MissionProgress& progress, bool isComplete);
  void ShowAwards(const std::vector<GoodsItem>& awards);

  Ref<KVText> m_KVTxt_Name;
  Ref<UIButton> m_UIBtn_Get;

 private:
  Ref<Slider> m_Sld_Progress;
  Ref<KVText> m_KVTxt_Progress;
  Ref<CustomImageText> m_ImgTxt_Award;
  Ref<Node> m_KVTxt_AreadyGet, m_UIBtn_Ing;
};
