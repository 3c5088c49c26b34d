/*
 * Shows one channel record as an update window: a title, one row for each change, and a way to the
 * download page. OnOpen stores the record that RefreshUI draws and CloseUnlessForced consults.
 * Following the download button leaves a forced window open.
 */
#include "update/Pop_VersionUpdate.h"

#include "core/ExtendMethods.h"
#include "core/StringUtil.h"
#include "ui/Widgets.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "update/UpdateVersionHelper.h"

REGISTER(Pop_VersionUpdate)

void Pop_VersionUpdate::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Get, Bind(this, &Pop_VersionUpdate::OpenDownloadPage));
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_VersionUpdate::CloseUnlessForced));
}

void Pop_VersionUpdate::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_VersionUpdateOpenArgs>()) getVersionInfo = args->m_GetVersionInfo;
}

void Pop_VersionUpdate::RefreshUI(const OpenData&) {
  if (!getVersionInfo) return;
  m_UIBtn_Close->SetActive(!getVersionInfo->forced);
  // The text may carry a backslash and an "n" in place of a line break, so both forms split: "New
  // map\nFaster start" gives the title "New map" and one row.
  const auto lines = StringUtil::Split(StringUtil::Replace(getVersionInfo->content, "\\n", "\n"), '\n');
  m_KVTxt_Title->SetText(lines.front());
  // Drops the rows of the last refresh, which would otherwise show twice.
  DestroyClear(propertyChangeTempleteL);
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto row = propertyChangeTempleteL.emplace_back(Instantiate(m_CageInfo_Templete, m_Tran_ChangeInfo));
    row->SetActive(true);
    row->Init({.m_Title = lines[i]}).RefreshUI();
  }
}

void Pop_VersionUpdate::OpenDownloadPage() {
  UpdateVersionHelper::MovetoDownloadPage();
  CloseUnlessForced();
}

void Pop_VersionUpdate::CloseUnlessForced() {
  // With no record nothing is forced, and the window closes.
  if (!getVersionInfo || !getVersionInfo->forced) Close();
}
