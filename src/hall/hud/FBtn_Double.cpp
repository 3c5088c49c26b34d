/*
 * Gives a stretch of double income for an ad and shows its state on the button. A tap opens the
 * offer; the ad's reward goes to Grant, which adds the time and broadcasts the event. RefreshAnim
 * brings timer, text, animation and music in line with the current state, whether it is called on
 * enabling, by an event or by its own one-second timer. The tip is timed by
 * HallAdDoubleSpeedObserver, which reaches this button through actions that are registered while
 * it is enabled.
 */
#include "hall/hud/FBtn_Double.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/observers/HallAdDoubleSpeedObserver.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/NotificationMgr.h"

REGISTER(FBtn_Double)

namespace {

Shared<HallAdDoubleSpeedObserver> TipWatcher() { return GameObserverMgr::Instance()->Get<HallAdDoubleSpeedObserver>(); }

int64_t SkillSeconds() { return GameDataMgr::_AffectUserData()->hallDoubleDurExtend(); }

// The first number already includes the second: with 600 from the tuning and 120 from the skill,
// the offer passes 720 and 120. A skill share below 1 picks the first text.
std::string DescribeGrant(int64_t seconds, int64_t fromSkill = 0) {
  return MString::Format(_ToLanguage(fromSkill < 1 ? "Pop_TravelHallDouble_1002_F1" : "Pop_TravelHallDouble_1002_F2"),
                         TimerMgr::FormatTime(static_cast<int>(seconds)),
                         TimerMgr::FormatTime(static_cast<int>(fromSkill)));
}

void Grant(int64_t seconds, const Ref<SingleOffer>& offer) {
  DoubleIncome()->AddDoubleGiftKeepTime(seconds);
  DoubleIncome()->ReleaseDoubleTime(1);
  if (offer) offer->Close();
  UIMgr::ShowMessageCenter(DescribeGrant(seconds));
  MEventCentre::Broadcast(MEventType::OnTravelHallDoubleAd_NoArgs);
  if (SkillSeconds() >= 1) {
    NotificationMgr::Instance()->Open(ENotificationName::Notification_ServiceSkill,
                                      Common_StringArgs{"HallDoubleDurExtend"});
  }
}

void OnAdClick(int64_t seconds, const Ref<SingleOffer>& offer) {
  if (DoubleIncome()->RemainADDoubleGiftTime() < 1) return UIMgr::ShowMessageCenter("Pop_TravelHallDouble_1006");
  // During this guide the reward comes without an ad.
  if (Tutorials::IsRuningGuideType(GuideGroupType::Guide02)) return Grant(seconds, offer);
  AdsPlayMgr::Reward()->Play([seconds, offer] { Grant(seconds, offer); }, EADReson::开启双倍收益);
}

}  // namespace

void FBtn_Double::ClickInvoke() {
  TipWatcher()->HideADDSTip();
  // Fixed when the offer opens, so the grant matches the time that the dialog states.
  const int64_t seconds = Tuning<HallTuning>()->HallDoubleDur + SkillSeconds();
  const bool isRunning = DoubleIncome()->GetDoubleKeepTimeRemainTime() >= 1;
  StoreDialogs::OpenSingleOffer()
      ->SetTitle("Pop_TravelHallDouble_1001")
      .SetIllustrationsSprite(ABNames::ui, "Illu_Hall_DoubleReward")
      .SetPropertyInfo({{"", _ToLanguage("Pop_TravelHallDouble_1003"), ""},
                        {"", _ToLanguage("Pop_TravelHallDouble_1007"), ""},
                        {"", DescribeGrant(seconds, SkillSeconds()), ""}})
      .SetAdBtnTxt(isRunning ? "Pop_TravelHallDouble_1005" : "Pop_TravelHallDouble_1004")
      .SetAdClickCallBack([seconds](Ref<SingleOffer> offer) { OnAdClick(seconds, offer); })
      .SetOnCloseCallBack([](Ref<SingleOffer>) {
        // The button may have been replaced or be gone by the time the dialog closes, so it is
        // looked up then.
        if (const auto button = Instance()) button->RefreshUI();
      })
      .RefreshUI();
}

void FBtn_Double::PlayBGM() {
  MAudioMgr::Instance()->PlayBGM(DoubleIncome()->CheckIsInDoubleTime() ? "BGM_InGame_Double" : "BGM_InGame");
}

void FBtn_Double::OnClickButton() {
  if (SystemUnlockHelper::CheckIsUnlock(node(), true)) ClickInvoke();
}

void FBtn_Double::OnEnabled() {
  Base::OnEnabled();
  for (const auto event : {MEventType::OnComeBackInGame_NoArgs, MEventType::OnHallDoubleTimeChanged_NoArgs}) {
    MEventCentre::AddListener(this, event, Bind(this, &FBtn_Double::RefreshUI));
  }
  TipWatcher()->RegisterShowAction(Bind(this, &FBtn_Double::ShowADDSTip));
  TipWatcher()->RegisterHideAction(Bind(this, &FBtn_Double::HideADDSTip));
  // Changes were not heard while the button was disabled, so it catches up here.
  RefreshAnim(true);
  CheckCanShowADDSTip();
}

void FBtn_Double::OnDisabled() {
  Base::OnDisabled();
  TimerMgr::Instance()->Destroy(TimerName());
  MEventCentre::RemoveListener(this);
  // Bound again to the same object and methods as in OnEnabled, to name the actions to remove.
  TipWatcher()->RemoveShowAction(Bind(this, &FBtn_Double::ShowADDSTip));
  TipWatcher()->RemoveHideAction(Bind(this, &FBtn_Double::HideADDSTip));
}

void FBtn_Double::RefreshAnim(bool isImmed) {
  const auto timers = TimerMgr::Instance();
  const bool isInDouble = DoubleIncome()->CheckIsInDoubleTime();
  if (isInDouble) {
    // The timer calls RefreshUI and so comes back here; the check keeps it from being added again
    // at each tick.
    if (!timers->IsRunning(TimerName())) timers->AddTimerRepeat(TimerName(), 1, Bind(this, &FBtn_Double::RefreshUI));
    m_KVTxt_Timer->SetText(Tools::FormatTime1(DoubleIncome()->GetDoubleKeepTimeRemainTime()));
  } else {
    // The first tick after the end of the double time stops the timer from within its own
    // callback.
    timers->Destroy(TimerName());
  }
  m_Anim->SetBool("IsInDouble", isInDouble);
  // On enabling, the matching state is played outright; other refreshes leave the change to the
  // flag.
  if (isImmed) m_Anim->Play(isInDouble ? "DoubleBtn_Animation_True" : "DoubleBtn_Animation_False", 1);
  PlayBGM();
}

// A tip that was showing in the other view carries on, without popping up again.
void FBtn_Double::CheckCanShowADDSTip() {
  // The observer keeps the time left, so it outlasts a single button.
  if (TipWatcher()->remainADDSTipShowDur <= 0) return HideADDSTip();
  ShowADDSTip();
  m_ADDSTipAnim->Play("DoubleDialogTip_Animation_Idle");
}

void FBtn_Double::ShowADDSTip() { m_ADDSTipAnim->SetActive(true); }

void FBtn_Double::HideADDSTip() { m_ADDSTipAnim->SetActive(false); }
