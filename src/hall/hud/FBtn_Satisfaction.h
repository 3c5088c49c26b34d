#pragma once

#include "ui/hud/FuncButton.h"

// A badge for the customers' mood that shows whatever its template holds. No window has one at present.
class FBtn_Satisfaction : public FuncButton<FBtn_Satisfaction> {
  COMPONENT(FBtn_Satisfaction, FuncButton<FBtn_Satisfaction>, m_Tran_SatisfactionBad, m_Tran_SatisfactionGood,
            m_KVTxt_Affect)

 private:
  Ref<Node> m_Tran_SatisfactionBad, m_Tran_SatisfactionGood;
  Ref<KVText> m_KVTxt_Affect;
};
