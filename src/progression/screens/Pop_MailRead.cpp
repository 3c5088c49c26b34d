/*
 * Shows one mail as a letter, marks it read and lets the player claim what it holds. OnOpen keeps
 * only the instance id, and the later steps fetch the mail by it again, so a refresh after Claim
 * shows the new state. FrameTick keeps watch on the scroll position apart from these refreshes.
 */
#include "progression/screens/Pop_MailRead.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/goods/AwardTip.h"
#include "engine/ui/ScrollView.h"
#include "hall/model/RoleCfgs.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/MailboxCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(Pop_MailRead)

Ref<Pop_MailRead> Pop_MailRead::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_MailRead>(data); }

Pop_MailRead& Pop_MailRead::SetOnCloseCall(Action<> callback) {
  m_OnClose = std::move(callback);
  return *this;
}

void Pop_MailRead::Init(const OpenData&) {
  TopResCT::LiftAbovePopups();
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_MailRead::Close));
  SetOnClick(m_UIBtn_Claim, Bind(this, &Pop_MailRead::Claim));
}

void Pop_MailRead::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_StringArgs>()) m_InsId = args->m_Msg;
  const auto mail = GameDataMgr::_MailBoxUserData()->GetMail(m_InsId);
  // A mail already read is left alone, so opening it again changes nothing here.
  if (mail && !mail->m_IsRead) GameDataMgr::_MailBoxUserData()->SetMailReaded({m_InsId});
}

void Pop_MailRead::RefreshUI(const OpenData&) {
  const auto mail = GameDataMgr::_MailBoxUserData()->GetMail(m_InsId);
  // With no mail for the id, the widgets are left as they are.
  if (!mail) return;
  ShowLetter(*GameDataMgr::MailboxCfgs()->GetConfig(mail->m_CfgId));

  const bool hasAwards = !mail->m_AwardL.empty();
  // The hints are copied, changed and written back, so only the height limit is touched.
  LayoutHints letter = m_Scrr_Msg->node()->Hints();
  letter.maxHeight = hasAwards ? m_MsgLayoutMinHight : m_MsgLayoutMaxHight;
  m_Scrr_Msg->node()->SetHints(letter);
  m_Tran_Award->SetActive(hasAwards);
  m_Awards->SetGoods(mail->m_AwardL);
  // The button and the claimed mark follow the same flag in opposite ways, so exactly one of them
  // is switched on.
  m_UIBtn_Claim->SetActive(!mail->m_AwardIsGet);
  m_Tran_Claimed->SetActive(mail->m_AwardIsGet);
}

void Pop_MailRead::ShowLetter(const MailboxCfgsItem& row) {
  m_KVTxt_Start->SetText(_ToLanguage(row.StartDesID));
  m_KVTxt_Des->SetText(_ToLanguage(row.DescriptionID));
  m_KVTxt_End->SetText(_ToLanguage(row.EndDesID));

  const auto sender = GameDataMgr::RoleCfgs()->GetConfig(row.SendRoleID);
  // Without a sender the letter's text still shows, but the picture, name and signature are not
  // set.
  if (!sender) return;
  LoadSpriteAsync(m_KVImg_Sender, ABNames::character, sender->IconRes);
  m_KVTxt_Sender->SetText(MString::Format(_ToLanguage("Pop_MailRead_1001_F1"), _ToLanguage(sender->NameID)));
  m_KVTxt_Sign->SetText(_ToLanguage(row.EndSign));
}

void Pop_MailRead::FrameTick() {
  // Being within one unit of the end counts as the end. With a MaxOffset of 300 the hint shows at
  // 298 and is gone from 299 on.
  constexpr float kSlack = 1;
  m_Tran_More->SetActive(m_Scrr_Msg->Offset() < m_Scrr_Msg->MaxOffset() - kSlack);
}

void Pop_MailRead::OnClosed() {
  Base::OnClosed();
  m_OnClose();
}

void Pop_MailRead::Claim() {
  std::vector<GoodsItem> granted;
  GameDataMgr::_MailBoxUserData()->ClaimAward({m_InsId}, granted);
  if (!granted.empty()) ShowAwardTip(granted);
  RefreshUI();
}
