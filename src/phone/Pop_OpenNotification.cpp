/*
 * Offers an award for switching notifications on and pays it on closing. The trip to the system
 * settings sets a flag, the return to the game closes the popup, and OnClosed then checks the real
 * state and settles. The claimed mark in the notification manager keeps the award from being paid
 * twice.
 */
#include "phone/Pop_OpenNotification.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Purse.h"
#include "platform/model/MLocalNotificationMgr.h"
#include "ui/GameRun.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/UIButton.h"

REGISTER(Pop_OpenNotification)

Ref<Pop_OpenNotification> Pop_OpenNotification::Open() { return PopMgr::Instance()->Open<Pop_OpenNotification>(); }

void Pop_OpenNotification::Init(const OpenData&) {
  SetOnClick(UIBtn_Get, Bind(this, &Pop_OpenNotification::GoToSettings));
  SetOnClick(UIBtn_Close, Bind(this, &Pop_OpenNotification::Close));
  MEventCentre::AddListener(MEventType::OnComeBackInGame_NoArgs, Bind(this, &Pop_OpenNotification::OnComeBack));
}

void Pop_OpenNotification::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Emptied first, or opening again would double the award.
  awards.clear();
  for (const std::string& text : GameDataMgr::GameSettings()->data->OpenNotificationAward) {
    const std::vector<std::string> parts = SplitText(text, ':');
    // "a:5" becomes item a with amount 5; text without a colon is skipped, and parts after the
    // second are ignored.
    if (parts.size() >= 2) awards.emplace_back(parts[0], parts[1]);
  }
}

void Pop_OpenNotification::RefreshUI(const OpenData&) {
  DestroyClear(_goodsTempletes);
  // Once claimed, the popup opens without award slots.
  if (MLocalNotificationMgr::Instance()->awardsClaimed()) return;
  for (const GoodsItem& award : awards) {
    const auto slot = _goodsTempletes.emplace_back(Instantiate(Goods_Templete, Tran_AwardContent));
    slot->SetActive(true);
    slot->Init(award).RefreshUI();
  }
}

void Pop_OpenNotification::OnClosed() {
  Base::OnClosed();
  MLocalNotificationMgr* notifications = MLocalNotificationMgr::Instance();
  const bool areOn = notifications->GetIsOpenNotification();
  if (m_IsGoingtoSetting && !notifications->awardsClaimed()) {
    if (areOn) {
      // Cleared only on payment: after a visit that left notifications off, a later closing of
      // this popup can still pay.
      m_IsGoingtoSetting = false;
      // Marked before granting, so whatever the grant sets off already finds it claimed.
      notifications->SetAwardsClaimed(true);
      Purse::Grant(awards);
      ShowAwardTip(awards);
    } else {
      MLocalNotificationMgr::SendFakerNotifi();
    }
  }
  // The red point follows the notification state alone, claimed or not.
  notifications->SetAllRedPoint(!areOn);
}

void Pop_OpenNotification::GoToSettings() {
  MLocalNotificationMgr::Instance()->TurnToNotificationSetting();
  m_IsGoingtoSetting = true;
}

void Pop_OpenNotification::OnComeBack() {
  // Any return to the game closes the open popup, not just one from the settings.
  if (GameRun::IsGameInied && IsActiveAndEnabled()) Close();
}
