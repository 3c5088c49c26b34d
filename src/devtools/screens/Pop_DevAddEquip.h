#pragma once

#include "hall/model/ViewEquipCfgs.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class InputField;
class KVText;
class UIButton;

// One facility: its level and a forced purchase or level-up.
class Sol_DevAddEquipCell : public SolBase {
  COMPONENT(Sol_DevAddEquipCell, SolBase, m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_UIBtn_Add)

 public:
  void Init(const std::string& id, Action<Sol_DevAddEquipCell&> onTouch);

  std::string m_ID;
  bool canUp = false;
  int64_t targetLv = 0;

 private:
  Ref<KVText> m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt;
  Ref<UIButton> m_UIBtn_Add;
};

// Sets the facilities of the hall or of the street to any level, for trying things out. Takes a Common_StringArgs
// holding "TravelHall" or "Outside".
class Pop_DevAddEquip : public PopBase {
  COMPONENT(Pop_DevAddEquip, PopBase, m_UIBtn_Close, m_TV_Content, m_Inpt_EquipLv, m_KVTxt_AllEquipLv, m_KVTxt_Title,
            m_UIBtn_SetAllEquipLv)

 public:
  static Ref<Pop_DevAddEquip> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  // The level that the whole list is set to, kept within each facility's own levels.
  static int64_t ClampedLevel(const ViewEquipCfgsItem* row, int64_t level);

 private:
  void OnTouch(Sol_DevAddEquipCell& cell);
  void SetAll();
  void OnLevelTyped(const std::string& text);

  std::vector<std::string> ids;
  EViewEquipType equipType = EViewEquipType::Outside;
  int64_t m_AllEquipLv = 1;
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_SetAllEquipLv;
  Ref<TableView> m_TV_Content;
  Ref<InputField> m_Inpt_EquipLv;
  Ref<KVText> m_KVTxt_AllEquipLv, m_KVTxt_Title;
};
