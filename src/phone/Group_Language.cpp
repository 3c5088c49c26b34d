/*
 * Fills a table with the supported languages and switches to the one tapped. A cell keeps its
 * config row, and the page reads that row back on a tap to find the language.
 */
#include "phone/Group_Language.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/language/LanguageCfgs.h"
#include "data/language/LanguageMgr.h"
#include "ui/Widgets.h"

REGISTER(Sol_PhoneLanCell)
REGISTER(Group_Language)

void Sol_PhoneLanCell::Init(const Shared<SupportLanguageCfgsItem>& row) {
  supportLanguageCfgsItem = row;
  m_KVTxt_Name->SetText(_ToLanguage(row->SettingShowMsg));
  // The row's ID has to match the enumerator's name exactly, or the current language is not
  // tinted.
  m_BtnImg->color = EnumName(LanguageMgr::Instance()->Language) == row->ID ? m_SelectColor : m_NotSelectColor;
  SetOnClick(m_UIBtn, Bind(this, &Sol_PhoneLanCell::ReportTap));
}

void Group_Language::OnCreated() {
  SetOnClick(m_UIBtn_CloseGroup, Bind(this, &Group_Language::BackToSettings));
  HideOnClick(m_UIBtn_Close);
}

void Group_Language::RefreshUI() {
  // Cells index into this copy, so it is taken before the table reloads.
  m_SupportLanCfgL = GameDataMgr::SupportLanguageCfgs()->GetListCopy();
  m_TV_Content->SetSource(this);
  m_TV_Content->Reload();
}

void Group_Language::SetCellData(TableView&, TableViewCell& cell) {
  cell.GetComponent<Sol_PhoneLanCell>()->Init(m_SupportLanCfgL.at(cell.Index()));
}

void Group_Language::OnCellTapped(TableView&, TableViewCell& cell) {
  const auto language =
      ParseEnum<MultiLanguageType>(cell.GetComponent<Sol_PhoneLanCell>()->supportLanguageCfgsItem->ID);
  // An ID that names no enumerator changes nothing.
  if (!language) return;
  LanguageMgr::Instance()->ChangeLanguage(*language);
  // Reloading runs Init on the cells again, which moves the tint and renews the names.
  m_TV_Content->Reload();
}
