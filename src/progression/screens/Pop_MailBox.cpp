/*
 * Lists the sent mails and lets the player open, delete or claim them. m_MailDataL is a sorted
 * snapshot that the table reads by index, and RefreshUI renews it and reloads the table after a
 * deletion, a claim, a closed letter or a new-mail event. Cells look their mail up again by
 * instance id. Closing removes the listener before the opener's callback runs.
 */
#include "progression/screens/Pop_MailBox.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/goods/AwardTip.h"
#include "hall/model/RoleCfgs.h"
#include "progression/model/MailboxCfgs.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/model/ProgressionService.h"
#include "progression/screens/Pop_MailRead.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(Sol_MailCell)
REGISTER(Pop_MailBox)

namespace {

std::vector<Shared<MailBoxUserDataArgs>> MailsInListOrder() {
  auto mails = _Where(GameDataMgr::_MailBoxUserData()->GetAllMail(), [](const auto& mail) { return mail->m_IsSend; });
  std::ranges::stable_sort(mails, {}, [](const auto& mail) {
    // False sorts before true, so unread mails lead. The stamp is negated to put the newest first:
    // stamps 200 and 100 become -200 and -100, and 200 wins. Equal keys keep the order in which
    // GetAllMail gave them.
    return std::tuple(mail->m_IsRead, mail->IsReadAndClaimed(), -mail->m_SendTimeStamp);
  });
  return mails;
}

// Initialising the constant installs the hook as a side effect; the comma then yields true.
const bool kMailBoxHooked = (
    ProgressionService::openMailBox =
        [](Action<> onClosed) { Pop_MailBox::Open()->SetOnCloseCall(std::move(onClosed)); },
    true);

}  // namespace

// The id must belong to a stored mail that has a config row, as both are used at once. Only the
// sender may be missing.
void Sol_MailCell::Init(const std::string& insId) {
  m_MailData = GameDataMgr::_MailBoxUserData()->GetMail(insId);
  const auto row = GameDataMgr::MailboxCfgs()->GetConfig(m_MailData->m_CfgId);
  const auto sender = GameDataMgr::RoleCfgs()->GetConfig(row->SendRoleID);
  SetOnClick(m_UIBtn, Bind(this, &Sol_MailCell::ReportTap));

  m_KVImg_Sender->SetActive(static_cast<bool>(sender));
  if (sender) m_KVImg_Sender->SetSprite(LoadSprite(ABNames::character, sender->HeadIconRes));
  m_KVTxt_Title->SetText(
      MString::Format(_ToLanguage("Pop_MailBox_1006_F1"), sender ? _ToLanguage(sender->NameID) : ""));
  m_Awards->SetActive(!m_MailData->m_AwardL.empty());
  m_Awards->SetGoods(m_MailData->m_AwardL);
  // The description stands in for the awards, so just one of the two shows.
  m_KVTxt_Des->SetActive(m_MailData->m_AwardL.empty());
  m_KVTxt_Des->SetText(_ToLanguage(row->DescriptionID));
  m_Tran_New->SetActive(m_MailData->m_IsNew);
  m_Tran_Gift->SetActive(!m_MailData->m_AwardIsGet);
  m_Tran_ReadMask->SetActive(m_MailData->m_IsRead);
}

Ref<Pop_MailBox> Pop_MailBox::Open() { return PopMgr::Instance()->Open<Pop_MailBox>(); }

Pop_MailBox& Pop_MailBox::SetOnCloseCall(Action<> callback) {
  m_OnClose = std::move(callback);
  return *this;
}

void Pop_MailBox::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_MailBox::Close));
  SetOnClick(m_UIBtn_DeleteAll, Bind(this, &Pop_MailBox::DeleteAll));
  SetOnClick(m_UIBtn_ClaimAll, Bind(this, &Pop_MailBox::ClaimAll));
  // Registered under this popup, which is how OnClosed can remove it.
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnNewMailArgs,
                                                Bind(this, [this](auto&) { RefreshUI(); }));
  m_Table->SetSource(this);
}

void Pop_MailBox::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  TopResCT::LiftAbovePopups();
}

void Pop_MailBox::RefreshUI(const OpenData&) {
  m_MailDataL = MailsInListOrder();
  m_Tran_Buttons->SetActive(!m_MailDataL.empty());
  m_Tran_NoMail->SetActive(m_MailDataL.empty());
  m_Table->Reload();
}

void Pop_MailBox::OnClosed() {
  Base::OnClosed();
  MEventCentre::RemoveListener(this);
  // Left until the close, so that refreshes while the list is open can still show which mails are
  // new.
  GameDataMgr::_MailBoxUserData()->SetMailNotNew();
  m_OnClose();
}

void Pop_MailBox::SetCellData(TableView&, TableViewCell& cell) {
  cell.GetComponent<Sol_MailCell>()->Init(m_MailDataL.at(cell.Index())->m_InsId);
}

void Pop_MailBox::OnCellTapped(TableView&, TableViewCell& cell) {
  // Opening a letter marks it read and its gift may be claimed there, so the order and the marks
  // can differ once it closes.
  Pop_MailRead::Open(Common_StringArgs{cell.GetComponent<Sol_MailCell>()->insId()})->SetOnCloseCall(Bind(this, [this] {
    RefreshUI();
  }));
}

void Pop_MailBox::DeleteAll() {
  GameDataMgr::_MailBoxUserData()->DeleteReadedNoAwardGetMail("Pop_MailBox_1007");
  RefreshUI();
}

void Pop_MailBox::ClaimAll() {
  std::vector<GoodsItem> granted;
  GameDataMgr::_MailBoxUserData()->ClaimAllAward(granted);
  // The call fills the list; if it stays empty, no tip comes up.
  if (!granted.empty()) ShowAwardTip(granted);
  RefreshUI();
}
