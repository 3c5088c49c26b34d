/*
 * Watches the goals that earn a mail, and announces mails once their send time has come. A new
 * mail arrives through the onMailAdded hook and joins the queue, which is checked at once and
 * again by a repeating timer. Due mails are marked as sent and saved, then broadcast with a
 * notification. SetUp runs from a delayed call and also queues the unsent mails found in the
 * record.
 */
#include "progression/observers/MailObserver.h"

#include "core/Collections.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/ProgressBindings.h"
#include "ui/screens/Notification_Normal.h"

REGISTER_OBSERVER(MailObserver, 30)

namespace {
// Assigned while the program loads. The observer is looked up for each mail, so one added while
// there is no observer is passed over here and picked up from the record by SetUp.
const bool kMailHooked = (
    MailBoxUserData::onMailAdded =
        [](const Shared<MailBoxUserDataArgs>& mail) {
          if (const auto post = GameObserverMgr::Instance()->Get<MailObserver>()) post->AddMailToSendTimer(mail);
        },
    true);
}  // namespace

namespace {

void Announce(const MailBoxUserDataArgs& mail) {
  MEventCentre::Broadcast(MEventType::OnNewMailArgs, OnCommonStringArgs{mail.m_InsId});
  Notification_Normal::Open({AssetBundleMgr::Instance()->LoadSprite(ABNames::equip, "MailBox_MailIcon"),
                             _ToLanguage("Notification_Normal_1003"), _ToLanguage("Notification_Normal_1004")});
}

}  // namespace

// A goal may be reached as soon as it is watched, and its mail then needs to find this observer in the registry.
MailObserver::MailObserver() { DelayCallAction::Instance()->DelayAction(0, Bind(this, &MailObserver::SetUp)); }

void MailObserver::SetUp() {
  for (const auto& row : GameDataMgr::MailboxCfgs()->datas) {
    Shared<MailUserDataArgs> goal;
    if (row->ActionType.empty() || !GameDataMgr::_MailBoxUserData()->Find(row->ID, goal)) continue;
    if (goal->m_SendCount < row->Limit) InitMailHook(MakeShared<MailObseverSimple>(row->ID));
  }
  CheckHaveMailSendNeedTimer();
  TimerMgr::Instance()->AddTimerRepeat(timerKey, checkIntv, Bind(this, &MailObserver::CheckHaveMailCanSend));
}

void MailObserver::InitMailHook(const Shared<MailObseverSimple>& binding) {
  binding->Init();
  _ActiveMailObsever.push_back(binding);
}

void MailObserver::Clear() {
  for (const auto& binding : std::exchange(_ActiveMailObsever, {})) binding->DisInit();
  // These mails keep m_IsSend false in the record, from which a later SetUp queues them again.
  _WaiteSendMailL.clear();
  TimerMgr::Instance()->Destroy(timerKey);
}

void MailObserver::AddMailToSendTimer(const Shared<MailBoxUserDataArgs>& mail) {
  // The registry still gives out a cleared observer, whose timer is gone, so it has to refuse
  // mail.
  if (!IsCleared() && Enqueue(mail)) CheckHaveMailCanSend();
}

bool MailObserver::Enqueue(const Shared<MailBoxUserDataArgs>& mail) {
  // A mail sent while SetUp is hooking goals may be queued already when the record is gone
  // through.
  if (!mail || Contains(_WaiteSendMailL, mail)) return false;
  _WaiteSendMailL.push_back(mail);
  return true;
}

void MailObserver::CheckHaveMailSendNeedTimer() {
  for (const auto& mail : GameDataMgr::_MailBoxUserData()->mailL()) {
    if (!mail->m_IsSend) Enqueue(mail);
  }
}

void MailObserver::CheckHaveMailCanSend() {
  const int64_t now = TimeHelper::GetServerTime();
  // A stamp equal to now is due: at 1000, stamps of 900 and 1000 go out and 1001 waits.
  const auto isDue = [now](const auto& mail) { return mail->m_SendTimeStamp <= now; };
  const auto due = _Where(_WaiteSendMailL, isDue);
  if (due.empty()) return;

  // They leave the queue first, as a listener may send another mail.
  std::erase_if(_WaiteSendMailL, isDue);
  for (const auto& mail : due) mail->m_IsSend = true;
  GameDataMgr::_MailBoxUserData()->SaveData();
  for (const auto& mail : due) Announce(*mail);
}
