#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class Pop_SpotServiceMenue;
class SpotServicePoint;
class TAStorePoint;

// A store that provides the partner, drawn over its pin; a tap goes on to the store.
class Sol_SpotServiceMenueTACell : public SolBase {
  COMPONENT(Sol_SpotServiceMenueTACell, SolBase, m_UIBtn_TA, m_Tran_TABuildContent, m_Tran_Bg, m_KVTxt_Name,
            m_ImgTxt_SpotCount)

 public:
  void Init(const Ref<Pop_SpotServiceMenue>& pop, const Ref<TAStorePoint>& store, const Ref<SpotServicePoint>& service);
  void OnDisabled() override;

 private:
  void GoToStore();

  Ref<UIButton> m_UIBtn_TA;
  Ref<Node> m_Tran_TABuildContent, m_Tran_Bg;
  Ref<KVText> m_KVTxt_Name;
  Ref<CustomImageText> m_ImgTxt_SpotCount;
  Ref<Pop_SpotServiceMenue> m_Pop;
  Ref<TAStorePoint> m_TAStorePoint;
  Ref<SpotServicePoint> m_SpotServicePoint;
  Ref<Node> m_TABuildGo;
};

// Over the map, when a partner's pin is tapped: the partner, the store that provides it, and a line between them.
class Pop_SpotServiceMenue : public PopBase {
  COMPONENT(Pop_SpotServiceMenue, PopBase, m_KVImg_ServiceBg, m_KVImg_ServiceIcon, m_KVTxt_Name, m_Tran_TAContent,
            m_Sol_SpotServiceMenueTACell, m_Tran_ConnectLineContent, m_KVImg_ConnecLine, m_UIBtn_Close)

 public:
  // Takes a Pop_SpotServiceMenueOpenArgs.
  static Ref<Pop_SpotServiceMenue> Open();

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;
  void OnRecycled() override;

  Pop_SpotServiceMenue& SetOnCloseCall(Action<const Ref<Pop_SpotServiceMenue>&> onCloseCall);
  // Zooms the map back to where it was before the pin was tapped.
  void RestoreMapScale(bool showMask);

  std::vector<Ref<Sol_SpotServiceMenueTACell>> m_TACell;

 private:
  void RefreshSpotServiceUI();
  void RefreshTAStoreUI();
  void RefreshConnectLineUI();
  void CloseByButton();

  Ref<KVImage> m_KVImg_ServiceBg, m_KVImg_ServiceIcon, m_KVImg_ConnecLine;
  Ref<KVText> m_KVTxt_Name;
  Ref<Node> m_Tran_TAContent, m_Tran_ConnectLineContent;
  Ref<Sol_SpotServiceMenueTACell> m_Sol_SpotServiceMenueTACell;
  Ref<UIButton> m_UIBtn_Close;

  Ref<SpotServicePoint> m_SpotServicePoint;
  std::vector<Ref<TAStorePoint>> m_TAStorePointL;
  std::vector<Ref<KVImage>> m_ConnectLineL;
  bool m_CloseShowRestoreMask = false;
  bool m_IsMapRestored = false;
  Action<const Ref<Pop_SpotServiceMenue>&> m_OnCloseCall;
};
