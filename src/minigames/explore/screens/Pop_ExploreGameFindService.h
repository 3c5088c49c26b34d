/*
 * Declares the popup that reports one service and the routes raised with it. Open passes the
 * arguments, OnOpen stores them, and RefreshUI draws from the stored members, ignoring its own
 * parameter. The cell types are only declared here, so code that uses their members includes their
 * headers.
 */
#pragma once

#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "ui/screens/PopBase.h"

class Sol_ExploreGameBagService;
class Sol_ExploreGameStarSpotCell;

// Announces a spot service just signed or raised a level, with the signed spots that rose with it.
class Pop_ExploreGameFindService : public PopBase {
  COMPONENT(Pop_ExploreGameFindService, PopBase, m_UIBtn_Continue, m_Tran_Result, m_Tran_TitleFindService,
            m_Tran_TitleUpLvService, m_KVTxt_ResultTitle, m_Tran_ServicePart, m_Sol_ExploreGameBagService, m_Tran_Spot,
            m_Sol_ExploreGameStarSpotCell)

 public:
  using CloseCall = Action<Ref<Pop_ExploreGameFindService>>;
  static Ref<Pop_ExploreGameFindService> Open(const Pop_ExploreGameFindServiceOpenArgs& args);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnInAnimEnd() override;
  void OnClosed() override;
  // The callback is dropped once it has run, so set it anew for each opening; setting another
  // replaces the one waiting.
  Pop_ExploreGameFindService& SetOnCloseCallBack(CloseCall callback);

  // Null, like the record below, when the popup was opened without its arguments.
  Shared<const SpotServiceCfgsItem> m_SpotServiceCfg;
  Shared<SpotServiceUserDataArgs> m_SpotServiceData;
  // May contain null or unsigned routes; RefreshUI filters them out.
  std::vector<Shared<const TravelRouteCfgsItem>> m_UpLvRouteL;
  Ref<UIButton> m_UIBtn_Continue;

 private:
  Ref<Node> m_Tran_Result, m_Tran_TitleFindService, m_Tran_TitleUpLvService, m_Tran_ServicePart, m_Tran_Spot;
  Ref<KVText> m_KVTxt_ResultTitle;
  Ref<Sol_ExploreGameBagService> m_Sol_ExploreGameBagService;
  Ref<Sol_ExploreGameStarSpotCell> m_Sol_ExploreGameStarSpotCell;
  std::vector<Ref<Sol_ExploreGameStarSpotCell>> m_SpotCells;
  CloseCall m_OnClose;
};
