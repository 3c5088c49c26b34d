/*
 * Declares the language page and its table cell. The page is its own table source: it answers the
 * count, fills cells and handles taps, all from one list of config rows.
 */
#pragma once

#include "phone/PhonePage.h"
#include "ui/screens/SolBase.h"

struct SupportLanguageCfgsItem;

// One language; the current one is tinted.
class Sol_PhoneLanCell : public SolBase {
  COMPONENT(Sol_PhoneLanCell, SolBase, m_KVTxt_Name, m_BtnImg, m_UIBtn, m_SelectColor, m_NotSelectColor)

 public:
  void Init(const Shared<SupportLanguageCfgsItem>& row);

  // Public because the page reads the ID from it on a tap.
  Shared<SupportLanguageCfgsItem> supportLanguageCfgsItem;

 private:
  Ref<KVText> m_KVTxt_Name;
  Ref<KVImage> m_BtnImg;
  Ref<UIButton> m_UIBtn;
  Color m_SelectColor, m_NotSelectColor;
};

// The page that changes the language.
class Group_Language : public PhonePage, public TableViewSource {
  COMPONENT(Group_Language, PhonePage, m_RTran_Language, m_UIBtn_CloseGroup, m_UIBtn_Close, m_TV_Content)

 public:
  void OnCreated() override;
  void RefreshUI() override;

  int GetCellCount(TableView&) override { return static_cast<int>(m_SupportLanCfgL.size()); }
  void SetCellData(TableView&, TableViewCell& cell) override;
  void OnCellTapped(TableView&, TableViewCell& cell) override;

  // The rectangle that the settings page zooms open.
  Ref<Node> m_RTran_Language;

 private:
  Ref<UIButton> m_UIBtn_CloseGroup, m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  // Filled by RefreshUI; until then the table has no cells. A cell's index is its position here.
  std::vector<Shared<SupportLanguageCfgsItem>> m_SupportLanCfgL;
};
