#pragma once

#include "data/goods/GoodsItem.h"
#include "progression/model/MissionOfferArgs.h"
#include "progression/screens/MissionOfferPop.h"

// Fills a row with a special mission's awards. An entrust also shows the likability that the agency's partners add.
void ShowSpecialMissionAwards(GoodsItemsGroup& row, std::vector<GoodsItem> awards, bool isEntrust);

// A visitor's timed job, or a customer's request for goods, which can be met on the spot when the bag holds them.
class Pop_SpMissionGet : public MissionOfferPopOf<Pop_SpMissionGet> {
  COMPONENT(Pop_SpMissionGet, MissionOfferPop, m_Tran_Timer, m_KVTxt_Timer, m_Tran_Consume, m_Costs, m_KVTxt_Count,
            m_UIBtn_Complete)

 public:
  // Takes a Pop_SpMissionGetOpenArgs.
  static Ref<Pop_SpMissionGet> Open(const OpenData& data = {});
  Ref<Pop_SpMissionGet> SetCompleteButtonClick(Answer answer) { return Store(m_OnComplete, std::move(answer)); }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_Complete;

 private:
  Pop_SpMissionGetOpenArgs m_Offer;
  Action<> m_OnComplete;
  Ref<Node> m_Tran_Timer, m_Tran_Consume;
  Ref<KVText> m_KVTxt_Timer, m_KVTxt_Count;
  Ref<GoodsItemsGroup> m_Costs;
};
