/*
 * Runs one step of a tutorial as a named coroutine and gives it the tools to talk, point and wait
 * for a tap. OnStartGuide launches the script, and OnLeaveForNextGuide removes it and clears what
 * it showed. A tap step hooks its target's event, introduces itself, points, and then waits on
 * m_IsTapped, a single flag, so a step can await one target at a time. Targets may vanish during
 * any wait; when patience runs out, GiveUp moves the tutorial on through SetNext. The mask, hand,
 * text panel and speaker belong to GuideManager and are shared by all steps.
 */
#include "tutorials/BaseGuidePoint.h"

#include <limits>

#include "core/Collections.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"
#include "engine/input/Input.h"
#include "engine/input/SceneSelectable.h"
#include "engine/input/TapSelector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tutorials/GuideManager.h"
#include "tutorials/mask/GuideMask.h"
#include "tutorials/model/GuideCfgs.h"
#include "tutorials/model/GuideUserData.h"
#include "tutorials/tips/AnimCharacterTips.h"
#include "tutorials/tips/GuideHandTips.h"
#include "tutorials/tips/GuideTextTips.h"
#include "ui/hud/FuncButton.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/views/ViewBase.h"
#include "ui/widgets/UIButton.h"

REGISTER(BaseGuidePoint)
REGISTER(GuidePoint_Click)

namespace {

constexpr float kBeatSeconds = 0.1f;
// How long a tap step waits for its target to come back once it has gone: the player may be looking elsewhere.
constexpr float kTargetPatienceSeconds = 30;
constexpr int kEndlessTaps = std::numeric_limits<int>::max();

std::vector<Ref<BaseGuidePoint>> _EnabledGuidePoints;

// The hand and the text panel are used below without a test, so they must exist whenever a step
// runs. The mask may be missing and is tested at each use.
const Ref<GuideHandTips>& Hand() { return GuideManager::Instance()->HandTips(); }
const Ref<GuideTextTips>& HintPanel() { return GuideManager::Instance()->textTips(); }
const Ref<AnimCharacterTips>& Speaker() { return GuideManager::Instance()->_CharacterTips(); }
Ref<BaseGuideMask> Mask() { return GuideManager::Instance()->_Mask(); }

// A tap step without a row of its own records nothing.
void Record(const std::string& id) {
  if (!id.empty()) GameDataMgr::_GuideUserData()->SetGuideIdComplete(id);
}

}  // namespace

std::vector<Ref<BaseGuidePoint>> BaseGuidePoint::FindEnabledGuideGroup(GuideGroupType guideType) {
  // Works on a copy in the order of enabling, so a caller can walk the result while steps switch
  // on and off.
  std::vector<Ref<BaseGuidePoint>> steps = _EnabledGuidePoints;
  std::erase_if(steps, [guideType](const auto& step) { return step->m_GuideGroupType != guideType; });
  return steps;
}

void BaseGuidePoint::OnEnabled() { _EnabledGuidePoints.push_back(this); }

void BaseGuidePoint::OnDisabled() { std::erase(_EnabledGuidePoints, this); }

bool BaseGuidePoint::IsComplete() const { return GuideManager::Instance()->IsGuideComplete(m_GuideGroupType); }

// The hash keeps the scripts of different steps apart. The name must come out the same at the
// start and on leaving, or the script would not be found for removal.
std::string BaseGuidePoint::ScriptName() const { return fmt::format("{}OnStartGuide_Loop", GetHashCode()); }

void BaseGuidePoint::OnStartGuide() {
  HideHandTipClick();
  GuideManager::GuideLog("引导点 开始执行");
  if (Mask()) Mask()->SetHighlights(_HightLightWhenGuide, true);
  onStartGuide.Invoke();
  const auto token = std::make_shared<bool>();
  m_ScriptToken = token;
  // Cleared before the coroutine is added, so that a script which finishes at once is not marked
  // unfinished afterwards.
  m_IsScriptDone = false;
  DelayCallAction::Instance()->AddCoroutine(ScriptName(), RunScript(token));
}

// The token is only held: it is released with the coroutine's frame, whether the script ran to its
// end or was removed halfway. m_IsScriptDone, by contrast, turns true only at the end.
Routine BaseGuidePoint::RunScript([[maybe_unused]] std::shared_ptr<bool> token) {
  co_await OnStartGuide_Loop();
  m_IsScriptDone = true;
}

// The default script ends after a frame, which does not move the tutorial on. Something else must
// call SetNext, as the button of GuidePoint_Click does.
Routine BaseGuidePoint::OnStartGuide_Loop() { co_await NextFrame(); }

void BaseGuidePoint::SetNext() {
  if (Speaker()) Speaker()->SetActive(false);
  GuideManager::Instance()->Next();
}

// A script can be stopped at any co_await, and the lines after that wait then never run. So the
// tap restriction, m_AnyTapShown, the highlights, the text and the hand are reset here once more.
void BaseGuidePoint::OnLeaveForNextGuide() {
  m_AnyTapShown = nullptr;
  TapSelector::ClearRestriction();
  DelayCallAction::Instance()->RemoveCoroutine(ScriptName());
  if (Mask()) Mask()->SetHighlights(_HightLightWhenGuide, false);
  onLeaveForNextGuide.Invoke();
  SetFocusOff();
}

Shared<GuideCfgsItem> BaseGuidePoint::FindConfig(const std::string& id) {
  return FindFirst(GameDataMgr::GuideCfgs()->datas, [&](const auto& row) { return row->ID == id; });
}

std::string BaseGuidePoint::HintOf(const std::string& id, int index) {
  const auto row = FindConfig(id);
  // The index counts from 0 and must not be negative. With two texts, index 2 gives an empty
  // string, which SetGuideText ignores.
  return row && index < std::ssize(row->LanWhiteTextID) ? row->LanWhiteTextID.at(index) : "";
}

void BaseGuidePoint::SetHighlight(const Ref<Node>& target, bool isHighlight) {
  // Noted even for a null target, as when PointAtButton points at a button without lifting it.
  if (isHighlight) GuideManager::Instance()->NoteHintShown();
  if (target && Mask()) Mask()->SetHighlight(target, isHighlight);
}

void BaseGuidePoint::CancelHighlights() {
  if (Mask()) Mask()->CancelHighlights();
}

void BaseGuidePoint::ShowHandTipClick(Vector2 position, int loopTimes) {
  GuideManager::Instance()->NoteHintShown();
  Hand()->ShowHandTip(position, loopTimes);
}

void BaseGuidePoint::ShowHandTipClickLoop(const Ref<Node>& target, Vector3 offset) {
  GuideManager::Instance()->NoteHintShown();
  Hand()->ShowHandTipsTrace(target, static_cast<float>(kEndlessTaps), offset);
}

void BaseGuidePoint::ShowHandTipClickLoop(Vector2 position) { ShowHandTipClick(position, kEndlessTaps); }

void BaseGuidePoint::ShowHandTipQuickClick(Vector2 position, int loopTimes) {
  GuideManager::Instance()->NoteHintShown();
  Hand()->ShowHandTipQuick(position, loopTimes);
}

void BaseGuidePoint::HideHandTipClick() { Hand()->HideHandTipClick(); }

void BaseGuidePoint::SetGuideText(const std::string& text) {
  // An empty text leaves the panel as it is; hiding it takes HideGuideText.
  if (text.empty()) return;
  GuideManager::Instance()->NoteHintShown();
  HintPanel()->SetText(_ToLanguage(text));
}

void BaseGuidePoint::SetGuideText(const std::string& text, Vector2 pos) {
  SetGuideText(text);
  HintPanel()->node()->SetPosition(pos);
}

void BaseGuidePoint::HideGuideText() { HintPanel()->HideText(); }

void BaseGuidePoint::SetGuideTextPointingAt(const std::string& text, const Ref<Node>& target) {
  if (text.empty()) return;
  GuideManager::Instance()->NoteHintShown();
  HintPanel()->SetText(_ToLanguage(text), target);
}

// Does nothing for a target outside a view, for a view without a scene node, or when that node
// already has the focus.
void BaseGuidePoint::BringIntoView(const Ref<Node>& target) {
  const Ref<ViewBase> view = target ? target->GetComponentInParent<ViewBase>() : nullptr;
  const Ref<BaseSceneNode> stop = view ? Ref<BaseSceneNode>(view->sceneNode) : nullptr;
  if (stop && ScenesNavigation::currentFocusNode() != stop) stop->Focus();
}

void BaseGuidePoint::SetFocusOn(const Ref<Node>& hightLightTarget, Vector2 hintPosition, const std::string& text) {
  BringIntoView(hightLightTarget);
  SetGuideTextPointingAt(text, hightLightTarget);
  SetHighlight(hightLightTarget, true);
  ShowHandTipClickLoop(hintPosition);
}

// The text and the hand follow hintPosition, and only hightLightTarget is lifted. The two may
// differ, and a null hightLightTarget lifts nothing.
void BaseGuidePoint::SetFocusOn(const Ref<Node>& hightLightTarget, const Ref<Node>& hintPosition, Vector3 offset,
                                const std::string& text) {
  BringIntoView(hintPosition);
  SetGuideTextPointingAt(text, hintPosition);
  SetHighlight(hightLightTarget, true);
  ShowHandTipClickLoop(hintPosition, offset);
}

void BaseGuidePoint::SetFocusOff(const Ref<Node>& hightLightTarget) {
  HideGuideText();
  HideHandTipClick();
  SetHighlight(hightLightTarget, false);
}

void BaseGuidePoint::SetFocusOff() {
  // With null this hides the text and the hand but touches no highlight; CancelHighlights then
  // deals with those.
  SetFocusOff(nullptr);
  CancelHighlights();
}

void BaseGuidePoint::ShowGuideCharacter(const std::vector<std::string>& texts, Action<> onComplete) {
  GuideManager::Instance()->NoteHintShown();
  Speaker()->ShowGuide(texts, std::move(onComplete));
}

// The arguments are taken by value because the coroutine outlives the call, and references to a
// caller's temporaries would dangle at the first wait.
Routine BaseGuidePoint::IWaitUntilShowGuideCharacterComplete(std::string _roleID, std::vector<std::string> texts,
                                                             std::vector<std::string> param) {
  std::string transcript = "Character ShowGuide : ";
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = _ToLanguage(texts[i]);
    // Parameters pair with texts by index, after translation: with two texts and the parameters ""
    // and "5", only the second text is filled in. Texts beyond the end of the list stay as
    // translated.
    if (i < param.size() && !param[i].empty()) texts[i] = MString::Format(texts[i], param[i]);
    transcript += texts[i] + "#";
  }
  Log::i(transcript);
  // Shared with the callback, which the speaker may still hold after this script has been stopped
  // and its frame destroyed.
  const auto isDone = std::make_shared<bool>(false);
  GuideManager::Instance()->NoteHintShown();
  Speaker()->ShowGuide(_roleID, texts, [isDone] { *isDone = true; });
  co_await WaitUntil([isDone] { return *isDone; });
  co_await WaitSeconds(kBeatSeconds);
}

Routine BaseGuidePoint::IShowCharacterIfNeed(std::string guideID, std::vector<std::string> param) {
  const auto row = FindConfig(guideID);
  if (!row) co_return;
  if (!row->LanIDs.empty()) {
    ShowGuideText(guideID);
    GuideManager::GuideLog(" ShowCharacter 引导ID: " + guideID + " 开始");
    co_await IWaitUntilShowGuideCharacterComplete(row->RoleID, row->LanIDs, param);
    GuideManager::GuideLog(" ShowCharacter 引导ID: " + guideID + " 完成");
    HideGuideText();
  }
  // Reached only once the talk is over, so a step cut off halfway is not recorded. A row with
  // nothing to say is recorded at once, an id without a row not at all.
  Record(guideID);
}

Routine BaseGuidePoint::Introduce(std::string configID, TapOptions options) {
  co_await WaitSeconds(kBeatSeconds);
  const bool talks = options.showCharacter && !configID.empty();
  GuideManager::GuideLog(talks ? "IWaitUntilClickButton 引导ID: " + configID : "IWaitUntilClickButton");
  if (talks) co_await IShowCharacterIfNeed(configID);
  // The hint comes last because IShowCharacterIfNeed hides the guide text when its talk ends.
  SetGuideText(HintOf(configID, options.hintConfigIndex));
}

// A tap step listens before it talks: its target may have been lifted already, and may take one tap only.
void BaseGuidePoint::ListenForTap(Event<>& event) {
  // Cleared before the handler is added: a tap from an earlier wait must not count, while one made
  // during the introduction must. AwaitTap then returns without waiting.
  m_IsTapped = false;
  event.Add(Bind(this, &BaseGuidePoint::OnTargetTapped));
}

Routine BaseGuidePoint::AwaitTap(Ref<Node> target, bool completeIfInvisible) {
  const auto isVisible = [target] { return target && target->ActiveInHierarchy(); };
  // Read at the start, while the target still exists, for the message GiveUp logs if it goes for
  // good.
  const std::string what = target ? target->Path() : "its target";
  while (!m_IsTapped) {
    if (!isVisible()) {
      if (completeIfInvisible) co_return;
      // A tap or the target's return ends this wait. Each disappearance starts a new count of 30
      // seconds, so a target that comes and goes does not use up its patience bit by bit.
      co_await Expect(
          what, [this, isVisible] { return m_IsTapped || isVisible(); }, kTargetPatienceSeconds);
    }
    co_await NextFrame();
  }
}

Routine BaseGuidePoint::GiveUpWithoutTarget(std::string configID) {
  return GiveUp("it cannot find what it points at (引导 NoButton configID=" + configID + ")");
}

Routine BaseGuidePoint::PointAtButton(Ref<UIButton> button, std::string configID, TapOptions options, bool isLifted) {
  if (!button) co_await GiveUpWithoutTarget(configID);
  // The node is kept apart from the button, which may be gone after any of the waits below; that
  // is why the button is tested again before each later use.
  const Ref<Node> target = button->node();
  ListenForTap(button->onClick);
  co_await Introduce(configID, options);
  if (button) SetFocusOn(isLifted ? target : nullptr, button->tweenNode(), Vector3(options.handOffset, 0));
  co_await AwaitTap(target, options.completeIfInvisible);
  if (button) button->onClick.RemoveOwnedBy(this);
  SetFocusOff(target);
}

Routine BaseGuidePoint::IWaitUntilClickButton(Ref<UIButton> button, std::string configID, TapOptions options) {
  co_await PointAtButton(button, configID, options, true);
  Record(configID);
}

Routine BaseGuidePoint::IWaitUntilClickButton_NotHighlight(Ref<UIButton> button, std::string configID,
                                                           TapOptions options) {
  // Records nothing itself; the id is marked complete only if the introduction talks.
  return PointAtButton(button, configID, options, false);
}

Routine BaseGuidePoint::IWaitUntilClickButton(Ref<SceneSelectable> button, std::string configID, Vector2 offset,
                                              TapOptions options) {
  if (!button) co_await GiveUpWithoutTarget(configID);
  const Ref<Node> target = button->node();
  ListenForTap(button->onSelected);
  co_await Introduce(configID, options);
  SetFocusOn(target, target, Vector3(offset, 0));
  // The restriction holds beyond this script, so it is lifted below and, if the script is stopped
  // first, by OnLeaveForNextGuide.
  TapSelector::RestrictTo(button);
  co_await AwaitTap(target, false);
  // The tap selects the object, and the step goes on only once it is deselected or gone.
  co_await WaitWhile([button] { return button && button->IsSelected(); });
  if (button) button->onSelected.RemoveOwnedBy(this);
  TapSelector::ClearRestriction();
  SetFocusOff(target);
  Record(configID);
}

Routine BaseGuidePoint::IWaitUntilClickToggle(Ref<Toggle> toggle, std::string configID, TapOptions options) {
  if (!toggle) co_await GiveUpWithoutTarget(configID);
  const Ref<Node> target = toggle->node();
  // The toggle's event needs a handler of its own, so ListenForTap does not serve and its reset of
  // the flag is repeated here.
  m_IsTapped = false;
  toggle->onValueChanged.Add(Bind(this, &BaseGuidePoint::OnTargetToggled));
  co_await Introduce(configID, options);
  SetFocusOn(target, target);
  co_await AwaitTap(target, options.completeIfInvisible);
  if (toggle) toggle->onValueChanged.RemoveOwnedBy(this);
  SetFocusOff(target);
}

Routine BaseGuidePoint::IWaitUntilMakeSure(Ref<Node> node, std::string guideID) {
  SetHighlight(node, true);
  co_await IShowCharacterIfNeed(guideID);
  // Set after the talk, and the wait starts here too, so a finger put down while the character
  // speaks does not end the step.
  m_AnyTapShown = node;
  co_await WaitUntil(&Input::FingerWentDown);
  m_AnyTapShown = nullptr;
  SetHighlight(node, false);
}

Routine BaseGuidePoint::IWaitForTapAnywhere(Ref<Node> shown) {
  m_AnyTapShown = shown;
  co_await WaitUntil(&Input::FingerWentDown);
  // Waits for the finger to lift as well, so the script does not go on in the middle of a tap.
  // IWaitUntilMakeSure goes on as soon as the finger is down.
  co_await WaitUntil(&Input::FingerWentUp);
  m_AnyTapShown = nullptr;
}

Routine BaseGuidePoint::Expect(std::string what, std::function<bool()> isThere, float patienceSeconds) {
  // The condition is tested first, so something already there costs no frame. The limit must be
  // exceeded: with a patience of 30 and frames of 0.5 seconds, 60 frames make exactly 30 and the
  // wait goes on, and the 61st gives up.
  for (float waited = 0; !isThere(); waited += Time::DeltaTime()) {
    if (waited > patienceSeconds) co_await GiveUp("it waited in vain for " + what);
    co_await NextFrame();
  }
}

// The manager moves on to the next step and stops this script on the way; nothing after this runs.
Routine BaseGuidePoint::GiveUp(std::string why) {
  Log::w(MString::Format("The tutorial {0} ends a step of its own accord: {1}", m_GuideGroupType, why));
  SetFocusOff();
  SetNext();
  // Callers rely on this never resuming: after a null check that awaits GiveUpWithoutTarget, they
  // go straight on to use the target.
  co_await WaitUntil([] { return false; });
}

Ref<UIButton> BaseGuidePoint::ButtonOf(const Ref<BaseFuncButton>& hudButton) {
  return hudButton ? hudButton->_Button : nullptr;
}

void GuidePoint_Click::OnEnabled() {
  Base::OnEnabled();
  // A point can be enabled many times, so the button is added to the highlights only if it is not
  // there yet. The click handler needs no such test, as OnDisabled removes it.
  if (!Contains(_HightLightWhenGuide, _Button->node())) _HightLightWhenGuide.push_back(_Button->node());
  _Button->onClick.Add(Bind(this, &GuidePoint_Click::SetNext));
}

void GuidePoint_Click::OnDisabled() {
  Base::OnDisabled();
  // The button may have been destroyed before this point is disabled.
  if (_Button) _Button->onClick.RemoveOwnedBy(this);
}
