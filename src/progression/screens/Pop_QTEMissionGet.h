#pragma once

#include "data/goods/GoodsItem.h"
#include "progression/model/MissionOfferArgs.h"
#include "progression/screens/MissionOfferPop.h"

// A visitor's plea for help with a timed game.
class Pop_QTEMissionGet : public MissionOfferPopOf<Pop_QTEMissionGet> {
  COMPONENT(Pop_QTEMissionGet, MissionOfferPop, m_KVImg_Illustration)

 public:
  // Takes a Pop_QTEMissionGetOpenArgs.
  static Ref<Pop_QTEMissionGet> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Pop_QTEMissionGetOpenArgs m_Offer;
  Ref<KVImage> m_KVImg_Illustration;
};
