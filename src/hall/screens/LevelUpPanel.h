#pragma once

#include "data/effects/Affect.h"
#include "hall/screens/LevelOffer.h"
#include "ui/screens/GroupBase.h"

class ConditionTemplete;
class GlidingBar;
class GoodsItemsGroup;
class PriceBtnTpl;
class PropertyChangeList;

// The lower part of the facility and assistant details: what a level adds, needs and costs, and the buttons that buy
// it.
class LevelUpPanel : public GroupBase {
  COMPONENT(LevelUpPanel, GroupBase, m_Effects, m_Tran_Conditions, m_ConditionPattern, m_Costs, m_Tran_Wait, m_WaitBar,
            m_KVTxt_Wait, m_UIBtn_SkipWait, m_Tran_Buy, m_PriceBtn, m_UIBtn_AdFill, m_KVTxt_AdFill, m_Tran_AreadyMax)

 public:
  // The effects of one kind from all levels up to the given one.
  using Totals = std::function<std::vector<Affect>(const std::string& type, int64_t level)>;
  // Language keys, which differ between the first level and later ones.
  struct Wording {
    const char *buy, *topUp, *ready;
  };

  static std::string LevelText(int64_t level, int64_t maxLevel);

  // `current` is null before the first level, and `next` at the top.
  void ShowEffects(int64_t level, const std::vector<Affect>* current, const std::vector<Affect>* next,
                   const Totals& totals);
  // A row for each unmet condition, or one that says all is ready. Without an offer these two hide their area.
  void ShowConditions(const std::optional<LevelOffer>& offer, const Wording& wording, const Action<>& afterJump);
  void ShowCosts(const std::optional<LevelOffer>& offer);
  void ShowButtons(const std::optional<LevelOffer>& offer, const Wording& wording, bool isWaiting);
  // Call it every second of a wait; `countdown` is the key of the text.
  void ShowWait(const char* countdown, int64_t secondsLeft, int64_t secondsInAll);
  void HideWait();

  Ref<UIButton> m_UIBtn_AdFill, m_UIBtn_SkipWait;

 private:
  Ref<PropertyChangeList> m_Effects;
  Ref<Node> m_Tran_Conditions, m_Tran_Wait, m_Tran_Buy, m_Tran_AreadyMax;
  Ref<ConditionTemplete> m_ConditionPattern;
  std::vector<Ref<ConditionTemplete>> m_ConditionRows;
  Ref<GoodsItemsGroup> m_Costs;
  Ref<GlidingBar> m_WaitBar;
  Ref<PriceBtnTpl> m_PriceBtn;
  Ref<KVText> m_KVTxt_Wait, m_KVTxt_AdFill;
};
