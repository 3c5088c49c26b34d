#pragma once

#include "core/GameBase.h"

class Animator;
class WorldText;

// The money that lies on a desk or a shop, and the "+50" that rises from it at each sale.
class EarnPointBubble : public GameBase {
  COMPONENT(EarnPointBubble, GameBase, m_EarnAnim, m_AmountTxt, m_GainTxt, m_DoubleGainTxt)

 public:
  void Init(std::function<int64_t()> getAwardNum);
  // Shows while there is money. `num` is a gain to announce, before any doubling.
  void RefreshEarnPoint(bool isDouble = false, int64_t num = 0);
  void OnPauseToggle() override {}

 private:
  Ref<Animator> m_EarnAnim;
  Ref<WorldText> m_AmountTxt, m_GainTxt, m_DoubleGainTxt;
  std::function<int64_t()> m_GetAwardNum;
};
