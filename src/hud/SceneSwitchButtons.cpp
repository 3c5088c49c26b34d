/*
 * Moves the player between hall and street and runs the timed hint on the street button. The hint
 * loop starts when that button is enabled and asks IsCounterHasUser again on each round. A list
 * entry stores a view with a callback and hands over the view when it is clicked.
 */
#include "hud/SceneSwitchButtons.h"

#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/FlyerObserver.h"
#include "hall/model/TALvUserData.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"

REGISTER(FBtn_GoHallScene)
REGISTER(FBtn_OutSide)
REGISTER(Sol_OtherSceneEntry)

namespace {

constexpr int kReminderTaps = 2;
constexpr int kLastBeginnerLevel = 3;
constexpr int kSecondsWithoutLeaflet = 60;
constexpr float kSecondsBetweenReminders = 10;

}  // namespace

void FBtn_GoHallScene::OnClickButton() { BaseSceneNode::FocusView(EGameView::View_Hall); }

// Above level 3 this is true whatever the leaflets say. Up to level 3 it depends on the time since
// releaseFlayerTime: 59 seconds gives true, 60 gives false.
bool FBtn_OutSide::IsCounterHasUser() {
  if (GameDataMgr::_TALvUserData()->lv() > kLastBeginnerLevel) return true;
  const int64_t lastLeaflet = GameObserverMgr::Instance()->Get<FlyerObserver>()->releaseFlayerTime;
  return TimeHelper::GetServerTime() - lastLeaflet < kSecondsWithoutLeaflet;
}

// The click has hidden the hint hand already.
void FBtn_OutSide::OnClickButton() { BaseSceneNode::FocusView(EGameView::View_Main); }

void FBtn_OutSide::OnEnabled() {
  Base::OnEnabled();
  StartRoutine("ICheck", ICheck());
}

Routine FBtn_OutSide::ICheck() {
  while (true) {
    // Waiting at the top means that the continue below still pauses for ten seconds instead of
    // spinning.
    co_await WaitSeconds(kSecondsBetweenReminders);
    if (IsCounterHasUser() || PopMgr::Instance()->GetNowActivePopAmount() > 0) continue;
    if (!Tutorials::IsHandTipShowing()) Tutorials::ShowHandTip(node(), kReminderTaps);
  }
}

void Sol_OtherSceneEntry::Init(const std::string& name, EGameView view, Action<EGameView> onPicked) {
  m_KVTxt_Name->SetText(name);
  m_View = view;
  m_OnPicked = std::move(onPicked);
  SetOnClick(m_UIBtn_Entry, Bind(this, &Sol_OtherSceneEntry::Pick));
}
