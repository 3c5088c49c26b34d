/*
 * Takes queued tutorials one at a time and plays each as a routine that walks the steps of its
 * group. FrameTick drives it: a request leaves the queue, its group becomes _CurrentGuideID, and
 * GuideLoop runs the steps until OnFinishGuide sets the ID back to Null, which lets the next
 * request start. Steps and callers steer the running routine through two flags: one releases the
 * present step, the other ends the group after it. The rest of the game gets in through hooks that
 * are filled during static initialisation, and Init arms everything once the player's record has
 * loaded.
 */
#include "tutorials/GuideManager.h"

#include <algorithm>

#include "core/AssetBundleMgr.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/mask/GuideMask.h"
#include "tutorials/model/GuideCfgs.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/model/Tutorials.h"
#include "tutorials/tips/AnimCharacterTips.h"
#include "tutorials/tips/GuideHandTips.h"
#include "tutorials/tips/GuideTextTips.h"
#include "ui/UIHooks.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(GuideManager)

namespace {

template <class T>
void DestroyTip(Ref<T>& tip) {
  // The whole node goes, not just the component. The emptied Ref then tells IsHandFree and
  // LoadBundle that the tip has to be made again.
  if (tip) Destroy(tip->node());
  tip = nullptr;
}

void HideHand() { GuideManager::Instance()->HideHandTipClick(); }
// The manager does not clear _CurrentGudeCfg when a tutorial ends, so without the IsGuiding test
// the last row would still be reported afterwards.
std::optional<std::string> GuideStep() {
  const Ref<GuideManager> guide = GuideManager::Instance();
  if (!guide->IsGuiding() || !guide->_CurrentGudeCfg) return std::nullopt;
  return guide->_CurrentGudeCfg->ID;
}
// The tutorial points into a screen while its hand rests on a part that it lifted out of that screen.
bool IsPointedInto(const Ref<Node>& screen) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  const Ref<BaseGuideMask> mask = guide ? guide->_Mask() : nullptr;
  const Ref<GuideHandTips> hand = guide ? guide->HandTips() : nullptr;
  if (!mask || !hand || !hand->IsShowing()) return false;
  return mask->HighlightsWithin(screen, Vector2(hand->node()->Position()));
}
bool IsGuidingNow() { return GuideManager::Instance()->IsGuiding(); }
void ShowHandTrace(const Ref<Node>& target, float loopTimes) {
  GuideManager::Instance()->ShowHandTipTrace(target, loopTimes);
}
// The constant only gives the assignments a place to run before main. The hooks look the manager
// up when called, so none has to exist yet.
const bool kUIHooked =
    (UIHooks::hideHandTip = &HideHand, UIHooks::guideStep = &GuideStep, UIHooks::isPointedInto = &IsPointedInto,
     UIHooks::isGuiding = &IsGuidingNow, UIHooks::showHandTipTrace = &ShowHandTrace, true);
// What the features ask of the tutorials.
const bool kTutorialsHooked = (
    Tutorials::isRuningGuideType =
        [](GuideGroupType type) { return GuideManager::Instance()->IsRuningGuideType(type); },
    Tutorials::isGuideComplete = [](GuideGroupType type) { return GuideManager::Instance()->IsGuideComplete(type); },
    Tutorials::startGuide = [](GuideGroupType type) { return GuideManager::Instance()->StartGuide(type); },
    Tutorials::showHandTip = [](const Ref<Node>& target, Vector2 offset,
                                int loopTimes) { GuideManager::Instance()->ShowHandTip(target, offset, loopTimes); },
    Tutorials::showHandTipTrace =
        [](const Ref<Node>& target, Vector3 offset, float loopTimes) {
          GuideManager::Instance()->ShowHandTipTrace(target, offset, loopTimes);
        },
    Tutorials::showHandTipTraceQuick =
        [](const Ref<Node>& target, Vector3 offset, float loopTimes) {
          GuideManager::Instance()->ShowHandTipTraceQuick(target, offset, loopTimes);
        },
    Tutorials::isHandTipShowing = [] { return GuideManager::Instance()->IsHandTipShowing(); }, true);

// The tutorials pick up where the player was as soon as their record has loaded.
void OnRecordLoaded(const std::string& key) {
  if (key == "GuideUserData") GuideManager::Instance()->Init(GameDataMgr::_GuideUserData()->model());
}
const bool kLoadHooked = (GameDataMgr::LoadHooks::recordLoaded = &OnRecordLoaded, true);

}  // namespace

// The model is stored before the early return, so IsGuideComplete can answer even without step
// content. Requests still in the queue are dropped without their callbacks.
void GuideManager::Init(const Shared<GuideDataModel>& model) {
  _Model = model;
  _CurrentGuideID = GuideGroupType::Null;
  _GuideLoop.clear();
  GuideLog("初始化成功");
  // Tools and tests load the records without the main scene.
  if (!guidePointContent) return;
  // Taking the old listener off first keeps a second Init from leaving two, each of which would
  // make a hand.
  MEventCentre::RemoveListener(this);
  MEventCentre::AddListener(this, MEventType::OnGameInited_NoArgs, Bind(this, &GuideManager::MakeHand));
  SetStepsActive(true);
}

// Stopping the routines cuts GuideLoop off before OnFinishGuide, so a tutorial that was running is
// not recorded here and its exit callback is not called.
void GuideManager::Clear() {
  if (guidePointContent) SetStepsActive(false);
  _GuideLoop.clear();
  DestroyTip(_TextTips);
  DestroyTip(m_HandTips);
  DestroyTip(m_CharacterTips);
  if (_Mask()) _Mask()->CancelHighlights();
  SetMask(false);
  StopAllRoutines();
  _CurrentGuide = nullptr;
  _CurrentGuideRequest.reset();
}

void GuideManager::SetStepsActive(bool active) {
  // Inactive steps are included, since RunStep switches off each step it has finished and these
  // must be woken again too.
  for (const auto& step : guidePointContent->GetComponentsInChildren<BaseGuidePoint>(true)) step->SetActive(active);
}

void GuideManager::MakeHand() {
  m_HandTips = InstantiateWith<GuideHandTips>(ABNames::guide, "HandTips", _HandTipsParent);
}

// The record is keyed by the name of the enum value, so renaming a value makes its tutorial count
// as not yet done. Without a model the answer is false.
bool GuideManager::IsGuideComplete(GuideGroupType guideType) const {
  if (!_Model) LogError("== Guide Model is Null");
  return _Model && _Model->IsGuideComplete(EnumName(guideType));
}

GuideGroupType GuideManager::GetRuningGuideType() const {
  return IsGuiding() && _CurrentGuide ? _CurrentGuide->_GuideGroupType() : GuideGroupType::Null;
}

bool GuideManager::StartGuide(GuideGroupType guideType, Action<Ref<BaseGuidePoint>> onStepComplete,
                              Action<> onExitGuide) {
  if (guideType == GuideGroupType::Null || IsGuideComplete(guideType)) return false;
  _GuideLoop.push_back({guideType, std::move(onStepComplete), std::move(onExitGuide)});
  GuideLog(MString::Format("引导队列新增：{0}", guideType));
  return true;
}

void GuideManager::PassGuide(bool setComplete) {
  _NextGuideFlag = _FinishFlag = true;
  GuideLog(MString::Format("跳过引导 , complete = {0}", setComplete));
}

void GuideManager::SaveGuideData() {
  if (_Model && _CurrentGuide) _Model->SetGuideComplete(EnumName(_CurrentGuide->_GuideGroupType()));
}

void GuideManager::SaveData() { GameDataMgr::_GuideUserData()->SaveData(); }

void GuideManager::ShowHandTip(const Ref<Node>& trans, Vector2 offset, int loopTimes) {
  if (!IsHandFree()) return;
  NoteHintShown();
  // The position is read once, so this hand stays put if the node moves later.
  m_HandTips->ShowHandTip(Vector2(trans->Position()) + offset, loopTimes);
}

void GuideManager::ShowHandTipTrace(const Ref<Node>& trans, Vector3 offset, float loopTimes) {
  if (!IsHandFree()) return;
  NoteHintShown();
  m_HandTips->ShowHandTipsTrace(trans, loopTimes, offset);
}

void GuideManager::ShowHandTipTraceQuick(const Ref<Node>& trans, Vector3 offset, float loopTimes) {
  if (!IsHandFree()) return;
  NoteHintShown();
  m_HandTips->ShowHandTipsTraceQuick(trans, offset, loopTimes);
}

namespace {

int OpenPopups() { return PopMgr::Instance() ? PopMgr::Instance()->GetNowActivePopAmount() : 0; }

}  // namespace

void GuideManager::NoteHintShown() { m_PopsUnderHints = OpenPopups(); }

void GuideManager::CoverHintsUnderNewerPopups() {
  const Ref<CanvasGroup> cover = GetComponent<CanvasGroup>();
  if (!cover) return;
  const int popups = OpenPopups();
  // The baseline follows closing popups down. With 2 open when the hint showed, closing one lowers
  // it to 1; if another opens, 2 > 1 covers the hint. Without the min, 2 > 2 would leave the newer
  // popup beneath it.
  m_PopsUnderHints = std::min(m_PopsUnderHints, popups);
  const Ref<UIMgr> root = UIMgr::Instance();
  const bool isPointedInto =
      m_Mask && root &&
      (m_Mask->HighlightsWithin(root->m_PopContent) || m_Mask->HighlightsWithin(root->m_StackPopContent));
  // A tutorial's hand may point into a popup that its step opened.
  const bool isPointing = IsGuiding() && m_HandTips && m_HandTips->IsShowing();
  const bool isCovered = popups > m_PopsUnderHints && !isPointedInto && !isPointing;
  cover->alpha = isCovered ? 0 : 1;
  // An invisible group that still blocked raycasts would swallow the taps meant for the popup.
  cover->blocksRaycasts = !isCovered;
}

void GuideManager::HideHandTipClick() {
  if (IsHandFree()) m_HandTips->HideHandTipClick();
}

bool GuideManager::IsHandTipShowing() const { return m_HandTips && m_HandTips->IsShowing(); }

Ref<BaseGuideMask> GuideManager::_Mask() {
  if (!m_Mask) m_Mask = Scene::FindComponent<BaseGuideMask>();
  return m_Mask;
}

void GuideManager::SetMask(bool status) {
  if (const Ref<BaseGuideMask> mask = Instance()->_Mask()) mask->SetActive(status);
}

void GuideManager::GuideLog(const std::string& message) { Log::i("<color=#00FF00>==新手引导:</color>" + message); }

void GuideManager::StartGuideFromQueue() {
  if (IsGuiding() || _GuideLoop.empty()) return;
  _CurrentGuideRequest = std::move(_GuideLoop.front());
  _GuideLoop.pop_front();
  // One group can be queued twice before it has run. The first request plays and is recorded, and
  // the second is dropped here.
  if (IsGuideComplete(_CurrentGuideRequest->_GuideType)) return;
  // From here IsGuiding is true, which keeps the next frame from starting a second tutorial beside
  // this one.
  _CurrentGuideID = _CurrentGuideRequest->_GuideType;
  _Targets = BaseGuidePoint::FindEnabledGuideGroup(_CurrentGuideID);
  StartRoutine(GuideLoop());
}

Routine GuideManager::GuideLoop() {
  if (_Targets.empty()) {
    GuideLog(MString::Format("you try to start guide id = {0} ,but it targets point is empty", _CurrentGuideID));
  } else {
    GuideLog("Start Guide Loop");
    co_await IExcuteGuidePoints();
  }
  // An empty group must come through here too, or _CurrentGuideID would stay set and hold up the
  // queue.
  OnFinishGuide();
  SaveData();
}

Routine GuideManager::IExcuteGuidePoints() {
  GuideLog(MString::Format("执行引导循环开始，GroupID={0}, targetsCount={1}", _CurrentGuideID, _Targets.size()));
  co_await LoadBundle();
  // Cleared after the load, so that flags left from an earlier tutorial cannot skip the first
  // step.
  _NextGuideFlag = _FinishFlag = false;
  if (_Mask()) _Mask()->ToggleMaskVisible(true);
  // Equal orders keep the sequence in which they were enabled: A(2), B(1), C(1) runs as B, C, A.
  std::ranges::stable_sort(_Targets, {}, [](const Ref<BaseGuidePoint>& step) { return step->_Order(); });
  for (const Ref<BaseGuidePoint>& step : std::vector(_Targets)) {
    co_await RunStep(step);
    // Called before the finish flag is read, so a callback can itself end the tutorial with
    // PassGuide.
    _CurrentGuideRequest->_OnStepCompleteCallBack(step);
    if (!_FinishFlag) continue;
    m_CharacterTips->ForceComplete();
    break;
  }
}

Routine GuideManager::RunStep(Ref<BaseGuidePoint> step) {
  GuideLog(MString::Format("执行引导步骤，引导ID {0} ，引导序号{1}", step->_GuideGroupType(), step->_Order()));
  // Must come before OnStartGuide, or a step that finishes at once would have its signal wiped and
  // the wait would not end.
  _NextGuideFlag = false;
  _CurrentGuide = step;
  NoteHintShown();
  if (_Mask()) _Mask()->SetTarget(step);
  step->OnStartGuide();
  GuideLog("开始当前引导步骤，等待引导结束");
  co_await WaitUntil([this, step] { return _NextGuideFlag || step->HasScriptFailed(); });
  // A failed script did not report its end, so it is done here and the step leaves by the usual
  // path.
  if (step->HasScriptFailed()) step->SetNext();
  step->OnLeaveForNextGuide();
  step->SetActive(false);
  GuideLog("结束当前引导步骤，等待Mask淡出");
  co_await WaitWhile([this] { return _Mask() && _Mask()->isFading; });
}

Routine GuideManager::LoadBundle() {
  // The character is made last, so its presence means that the text tips exist as well.
  if (m_CharacterTips) co_return;
  // The flag is shared because the load callback may come after Clear has stopped this routine and
  // its locals are gone.
  const auto isLoaded = std::make_shared<bool>(false);
  AssetBundleMgr::Instance()->LoadABAsync(ABNames::guide, [isLoaded] { *isLoaded = true; });
  co_await WaitUntil([isLoaded] { return *isLoaded; });
  _TextTips = InstantiateWith<GuideTextTips>(ABNames::guide, "GuideTextTips", _AnimCharacterTipsParent);
  _TextTips->SetActive(false);
  m_CharacterTips = InstantiateWith<AnimCharacterTips>(ABNames::guide, "GuideAnimCharacter", _AnimCharacterTipsParent);
  m_CharacterTips->SetActive(false);
}

void GuideManager::OnFinishGuide() {
  // Moving the request out first keeps the callback alive while it runs, even if it leads to
  // Clear. IsGuiding is still true at that point.
  if (const auto request = std::exchange(_CurrentGuideRequest, {})) request->_OnExitGuideCallBack();
  // With no targets, _CurrentGuide is still the step of an earlier tutorial, so saving would mark
  // the wrong group.
  if (!_Targets.empty()) SaveGuideData();
  _CurrentGuideID = GuideGroupType::Null;
  if (_Mask()) _Mask()->ToggleMaskVisible(false);
}
