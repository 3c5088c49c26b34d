#pragma once

#include "ui/screens/SolBase.h"

struct TravelAgencyLvUnlockCfg;

// One thing that an agency level brings.
class Sol_TravelLvUnlockCell : public SolBase {
  COMPONENT(Sol_TravelLvUnlockCell, SolBase, m_KVImg_Bg, m_KVImg_Icon, m_KVTxt_Tag, m_KVTxt_Des, m_KVImg_New,
            m_TitleText)

 public:
  using Cells = std::vector<Ref<Sol_TravelLvUnlockCell>>;

  // Shows a copy of `pattern` for each row, reusing those in `cells`.
  static void ShowAll(const Ref<Sol_TravelLvUnlockCell>& pattern, Cells& cells,
                      const std::vector<Shared<TravelAgencyLvUnlockCfg>>& rows);

  void Init(const TravelAgencyLvUnlockCfg& unlockItem);

 private:
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon, m_KVImg_New;
  Ref<KVText> m_KVTxt_Tag;
  OptionalRef<KVText> m_KVTxt_Des, m_TitleText;
};
