/*
 * Ties the offer's arguments to the window that shows them. The opener wraps a channel record in
 * the argument struct, and the window shares that record for as long as it holds it, because both
 * the content and the right to close depend on it.
 */
#pragma once

#include "ui/screens/PopBase.h"

class PropertyChangeTemplete;
struct ChannelVersionInfo;

struct Pop_VersionUpdateOpenArgs {
  Shared<ChannelVersionInfo> m_GetVersionInfo;
};

// Offers a newer version and lists its changes. A forced one cannot be closed.
class Pop_VersionUpdate : public PopBase {
  COMPONENT(Pop_VersionUpdate, PopBase, m_UIBtn_Get, m_UIBtn_Close, m_KVTxt_Title, m_CageInfo_Templete,
            m_Tran_ChangeInfo)

 public:
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void OpenDownloadPage();
  void CloseUnlessForced();

  Ref<UIButton> m_UIBtn_Get, m_UIBtn_Close;
  Ref<KVText> m_KVTxt_Title;
  Ref<PropertyChangeTemplete> m_CageInfo_Templete;
  Ref<Node> m_Tran_ChangeInfo;
  // The rows made from the template, rebuilt by each refresh that has a record.
  std::vector<Ref<PropertyChangeTemplete>> propertyChangeTempleteL;
  Shared<ChannelVersionInfo> getVersionInfo;
};
