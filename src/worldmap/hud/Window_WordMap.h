#pragma once

#include "ui/screens/WindowBase.h"

// The HUD over the world map: the agency's name, how many spots are signed and how far the services have come, the
// way back, and the map's buttons, which run themselves.
class Window_WordMap : public WindowBase {
  COMPONENT(Window_WordMap, WindowBase, m_KVTxt_TAName, m_KVTxt_SpotInfo, m_KVTxt_SpotService, m_UIBtn_Back,
            m_Tran_TopHighLight, m_Tran_TAStoreInfo, m_Tran_SpotServiceTip, m_UIBtn_Help)

 public:
  static Ref<Window_WordMap> Open();

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  Ref<UIButton> m_UIBtn_Back, m_UIBtn_Help;
  Ref<Node> m_Tran_TopHighLight, m_Tran_TAStoreInfo, m_Tran_SpotServiceTip;

 private:
  void RefreshTAStoreInfoUI();
  void Back();

  Ref<KVText> m_KVTxt_TAName, m_KVTxt_SpotInfo, m_KVTxt_SpotService;
};
