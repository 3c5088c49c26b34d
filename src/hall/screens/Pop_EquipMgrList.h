#pragma once

#include "hall/model/ViewEquipCfgs.h"
#include "hall/screens/LevelCard.h"
#include "ui/screens/PopBase.h"

class TableBtnsGroup;
struct OnCommonStringArgs;

struct Pop_EquipMgrListOpenArgs {
  EViewEquipType m_OpenTab = EViewEquipType::Outside;
};

// The card of one facility.
class Sol_EquipMgrListCell : public LevelCard {
  COMPONENT(Sol_EquipMgrListCell, LevelCard)

 public:
  void Init(const Shared<ViewEquipCfgsItem>& row);
  void OnEnabled() override;
  void OnDisabled() override;

  Shared<ViewEquipCfgsItem> equipCfg;

 private:
  void RefreshUI();
  void OnDeliveryChanged(const OnCommonStringArgs& facility);
};

// Lists the facilities of the hall or of the street. A tap leads to the details, and closing those leads back.
class Pop_EquipMgrList : public PopBase, public TableViewSource {
  COMPONENT(Pop_EquipMgrList, PopBase, m_UIBtn_Close, m_Tabs, m_TV_List)

 public:
  // Takes a Pop_EquipMgrListOpenArgs.
  static Ref<Pop_EquipMgrList> Open(const OpenData& data = {});

  Ref<Pop_EquipMgrList> ScrollToLastClosedPos();
  // Empty unless the facility's card is in sight.
  Ref<Sol_EquipMgrListCell> FindCell(const std::string& facilityId) const;

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

  EViewEquipType openTab = EViewEquipType::Outside;
  Ref<UIButton> m_UIBtn_Close;

 private:
  int GetCellCount(TableView&) override { return static_cast<int>(m_TargetEquipCfgL.size()); }
  void SetCellData(TableView&, TableViewCell& cell) override;
  void OnCellTapped(TableView&, TableViewCell& cell) override;

  void SwitchTab(int index);
  std::string ScrollKey() const;
  void KeepScrollPosition() const;

  Ref<TableBtnsGroup> m_Tabs;
  Ref<TableView> m_TV_List;
  std::vector<Shared<ViewEquipCfgsItem>> m_TargetEquipCfgL;
};
