/*
 * Plays the comic page by page and lets the start sequence wait for its end. Taps and the end
 * events of the pages work on one shared index: the event moves it on, and a tap finishes or
 * starts the page it names. Leaving sets isClose at once, which frees Complete, while closing and
 * storing the seen mark follow after a delay.
 */
#include "app/start/Window_Comics.h"

#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/player/TempUserData.h"
#include "engine/animation/Animator.h"
#include "platform/analytics/MStatistics.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/screens/WindowMgr.h"

REGISTER(Window_Comics)

namespace {

constexpr const char* saveKey = "IsShowComic";
constexpr float kCloseDelay = 1;

// Pages count from 0 and states from 1: index 0 plays Comics_Animation_P1Start, index 4 the P5
// state.
std::string PageState(int index) { return fmt::format("Comics_Animation_P{}Start", index + 1); }

}  // namespace

Ref<Window_Comics> Window_Comics::Open() {
  return WindowMgr::Instance()->Open<Window_Comics>({}, false, ABNames::lancher);
}

bool Window_Comics::WasSeen() { return GameDataMgr::_TempUserData()->Get(saveKey, "False") != "False"; }

Routine Window_Comics::Complete() {
  co_await WaitUntil([this] { return isClose; });
  co_await NextFrame();
}

void Window_Comics::Init(const OpenData&) {
  SetOnClick(UIBtn_Skip, Bind(this, &Window_Comics::OnUIBtn_SkipClick));
  SetOnClick(UIBtn_Next, Bind(this, &Window_Comics::OnUIBtn_NextClick));
}

void Window_Comics::OnOpen(const OpenData&) {
  index = 0;
  MAudioMgr::Instance()->PlayBGM("BGM_Comics");
}

void Window_Comics::RefreshUI(const OpenData&) {
  if (index < 0 || index >= kPageCount) return Log::e(MString::Format("开场漫画未处理的类型:{0}", index));
  const bool isRunning = anim->IsInState(PageState(index)) && anim->NormalizedTime() < 1;
  // Time 1 jumps to the end of a running page, time 0 starts one that is not running.
  anim->Play(PageState(index), isRunning ? 1 : 0);
  Tran_Tips->SetActive(isRunning);
}

void Window_Comics::OnPerAnimOver() {
  // After page 0 ends, index is 1 but the animator is still in the P1 state, so a repeated end
  // event stops here.
  if (!anim->IsInState(PageState(index))) return;  // This page has been counted.
  Tran_Tips->SetActive(true);
  ++index;
}

void Window_Comics::OnUIBtn_NextClick() {
  if (index < kPageCount) return RefreshUI();
  OnUIBtn_SkipClick();
}

void Window_Comics::OnUIBtn_SkipClick() {
  // Skip and the tap after the last page both come here; only the first one schedules Close.
  if (std::exchange(isClose, true)) return;
  DelayCallAction::Instance()->DelayAction(kCloseDelay, Bind(this, &Window_Comics::Close));
}

void Window_Comics::OnClosed() {
  GameDataMgr::_TempUserData()->Set(saveKey, true);
  MAudioMgr::Instance()->PlayBGM("BGM_InGame");
  MStatistics::OnTutorial("GuideReportID_1");
}
