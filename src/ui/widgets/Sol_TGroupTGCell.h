#pragma once

#include "ui/screens/UIBase.h"

struct TGCfgsItem;
class TGUserDataArgs;

// One guide's head: its rarity, level and whether it is free. Tapping it picks the guide, unless it is the slot that
// shows the pick. The guides' dispatch and the bus tour's set-up both list them; how a guide looks is the guides' own,
// which they fill in when the program loads.
class Sol_TGroupTGCell : public Component {
  COMPONENT(Sol_TGroupTGCell, Component, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_Highlight, m_KVTxt_Lv,
            m_KVImg_GreyMask, m_Tran_Rest, m_Tran_OnTour, m_UIBtn_CellBtn)

 public:
  // What a head shows of one guide.
  struct Face {
    Shared<TGUserDataArgs> record;
    std::string bgRes, borderRes, borderColor, iconRes;
    int64_t level = 0;
    bool isChosen = false, isResting = false, isOnTour = false;
  };
  // Fills in the guide's face, its saved record first; false when its rarity or its role is unknown, and the head
  // then stays as it was.
  static inline bool (*faceOf)(const Shared<TGCfgsItem>& guide, const Shared<TGCfgsItem>& chosen, Face& face) = nullptr;

  void Init(const Shared<TGCfgsItem>& _tgCfgsItem, const Shared<TGCfgsItem>& _curSelect, bool _isSelectCell);
  void RefreshUI();

  Shared<TGCfgsItem> tgCfg() const { return m_TGCfg; }
  Shared<TGUserDataArgs> tgUserData() const { return m_TGUserData; }
  bool isSelectCell() const { return m_IsSelectCell; }

  Ref<UIButton> m_UIBtn_CellBtn;
  Action<Ref<Sol_TGroupTGCell>> onTapped;

 private:
  void OnClick();

  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_Highlight, m_KVImg_GreyMask;
  Ref<KVText> m_KVTxt_Lv;
  Ref<Node> m_Tran_Rest, m_Tran_OnTour;
  Shared<TGCfgsItem> m_TGCfg, m_CurSelect;
  Shared<TGUserDataArgs> m_TGUserData;
  bool m_IsSelectCell = false;
};

// A row of up to five guide heads in a list of guides.
class Sol_TGroupTGHLayout : public Component {
  COMPONENT(Sol_TGroupTGHLayout, Component)

 public:
  void Init(const std::vector<Shared<TGCfgsItem>>& _tgCfgL, const Ref<Sol_TGroupTGCell>& _sol,
            const Shared<TGCfgsItem>& _curSelectTG, const Action<Ref<Sol_TGroupTGCell>>& onTapped);

  std::vector<Ref<Sol_TGroupTGCell>> m_SolTGroupTgCellL;

 private:
  Shared<TGCfgsItem> m_CurSelectTG;
  std::vector<Shared<TGCfgsItem>> m_TGCfgL;
};
