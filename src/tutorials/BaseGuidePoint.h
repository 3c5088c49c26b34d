#pragma once

#include "tutorials/model/GuideGroupType.h"
#include "ui/screens/PopMgr.h"

class BaseFuncButton;
class Button;
class SceneSelectable;
class Toggle;
class UIButton;
struct GuideCfgsItem;

// One step of a tutorial, and the words that its script is written in: talk, hint, lift, point, wait for the tap.
//
// The mask blocks all input, so a script must never hang. A step that cannot find what it points at, or waits in vain,
// ends of its own accord with a warning, and the tutorial goes on: a tap step given an empty Ref does so at once, so
// a script hands it what may be missing, such as a HUD button (ButtonOf), without using it first. A script that throws
// all the same has the error logged, the step is left in the usual way, and the tutorial counts as complete. Whatever
// a script hides, pauses or blocks is therefore undone in OnLeaveForNextGuide.
class BaseGuidePoint : public Component {
  COMPONENT(BaseGuidePoint, Component, m_GuideGroupType, m_Order, _HightLightWhenGuide)

 public:
  // How a tap step uses its row of GuideCfgs.
  struct TapOptions {
    int hintConfigIndex = 0;
    bool showCharacter = true;
    bool completeIfInvisible = false;  // A target that is hidden or gone counts as tapped.
    Vector2 handOffset;                // Off the button's place, in world units (a vector starts at zero).
  };

  // In the order in which they were enabled.
  static std::vector<Ref<BaseGuidePoint>> FindEnabledGuideGroup(GuideGroupType guideType);
  template <class T>
  static Ref<T> FindEnabledGuideGroup(GuideGroupType guideType) {
    for (const auto& step : FindEnabledGuideGroup(guideType)) {
      if (const Ref<T> match = step.As<T>()) return match;
    }
    return nullptr;
  }

  GuideGroupType _GuideGroupType() const { return m_GuideGroupType; }
  int _Order() const { return m_Order; }
  bool IsComplete() const;

  // For the manager.
  void OnStartGuide();
  virtual void OnLeaveForNextGuide();
  bool HasScriptFailed() const { return !m_IsScriptDone && m_ScriptToken.expired(); }
  // While the step waits for a touch anywhere: what it shows meanwhile, or an empty Ref.
  const Ref<Node>& anyTapShown() const { return m_AnyTapShown; }
  // The step is done.
  void SetNext();

  void OnEnabled() override;
  void OnDisabled() override;

  Event<> onStartGuide, onLeaveForNextGuide;

 protected:
  // The script.
  virtual Routine OnStartGuide_Loop();

  static Shared<GuideCfgsItem> FindConfig(const std::string& id);
  // The row's hint key of that index, or the empty text.
  static std::string HintOf(const std::string& id, int index);

  // What is lifted above the mask can be tapped.
  void SetHighlight(const Ref<Node>& target, bool isHighlight);
  void CancelHighlights();

  // The hint hand. Positions are in the world.
  void ShowHandTipClick(Vector2 position, int loopTimes = 1);
  void ShowHandTipClickLoop(const Ref<Node>& target, Vector3 offset = {});
  void ShowHandTipClickLoop(Vector2 position);
  void ShowHandTipQuickClick(Vector2 position, int loopTimes = 1);
  void HideHandTipClick();

  // The hint text. An empty text leaves the one that shows.
  void SetGuideText(const std::string& text);
  void SetGuideText(const std::string& text, Vector2 pos);
  // Keeps the hint off what it points at and, over a popup, off the popup's title.
  void SetGuideTextPointingAt(const std::string& text, const Ref<Node>& target);
  void ShowGuideText(const std::string& ID, int index = 0) { SetGuideText(HintOf(ID, index)); }
  void HideGuideText();

  // A target in a view other than the one shown is out of sight, where nothing can tap it: that view comes in first.
  static void BringIntoView(const Ref<Node>& target);

  // Text, lift and hand at once, with the target's view brought in.
  void SetFocusOn(const Ref<Node>& hightLightTarget, Vector2 hintPosition, const std::string& text);
  void SetFocusOn(const Ref<Node>& hightLightTarget, const Ref<Node>& hintPosition, Vector3 offset = {},
                  const std::string& text = "");
  void SetFocusOff(const Ref<Node>& hightLightTarget);
  void SetFocusOff();

  // Talking. `param[i]` fills the "{0}" of line i.
  void ShowGuideCharacter(const std::vector<std::string>& texts, Action<> onComplete);
  Routine IWaitUntilShowGuideCharacterComplete(std::string _roleID, std::vector<std::string> texts,
                                               std::vector<std::string> param = {});
  // Says the row's lines, if it has any, and records the row as done.
  Routine IShowCharacterIfNeed(std::string guideID, std::vector<std::string> param = {});

  // The button of a HUD button, which is missing while no window shows it; then an empty Ref.
  static Ref<UIButton> ButtonOf(const Ref<BaseFuncButton>& hudButton);
  // Tap steps: talk, show the row's hint, lift the target, point at it and wait. Only the first two record the row.
  // Without a target the step ends at once.
  Routine IWaitUntilClickButton(Ref<UIButton> button, std::string configID = "", TapOptions options = {0, true, false});
  Routine IWaitUntilClickButton(Ref<SceneSelectable> button, std::string configID = "", Vector2 offset = {},
                                TapOptions options = {0, true, false});
  Routine IWaitUntilClickButton_NotHighlight(Ref<UIButton> button, std::string configID,
                                             TapOptions options = {0, true, false});
  Routine IWaitUntilClickToggle(Ref<Toggle> toggle, std::string configID, TapOptions options = {0, true, false});
  // Lifts the node, talks, and waits for a touch anywhere.
  Routine IWaitUntilMakeSure(Ref<Node> node, std::string guideID);
  // Waits for a touch to go down and come up anywhere; `shown` is what the player is looking at meanwhile.
  Routine IWaitForTapAnywhere(Ref<Node> shown);

  // For what the last tap should have brought up. When it takes too long, the step ends there and the group goes on.
  static constexpr float kPatienceSeconds = 10;
  Routine Expect(std::string what, std::function<bool()> isThere, float patienceSeconds = kPatienceSeconds);
  template <class Popup>
  Routine ExpectPopup() {
    return Expect(Popup::StaticClass().name, [] { return static_cast<bool>(PopMgr::Instance()->FindActive<Popup>()); });
  }

  std::vector<Ref<Node>> _HightLightWhenGuide;  // Lifted for the whole step.

 private:
  std::string ScriptName() const;
  Routine RunScript(std::shared_ptr<bool> token);
  Routine Introduce(std::string configID, TapOptions options);
  Routine PointAtButton(Ref<UIButton> button, std::string configID, TapOptions options, bool isLifted);
  void ListenForTap(Event<>& event);
  void OnTargetTapped() { m_IsTapped = true; }
  void OnTargetToggled(bool isOn) { m_IsTapped |= isOn; }
  // A target that has gone is waited for; after a while the step ends without its tap.
  Routine AwaitTap(Ref<Node> target, bool completeIfInvisible);
  Routine GiveUp(std::string why);
  Routine GiveUpWithoutTarget(std::string configID);

  GuideGroupType m_GuideGroupType = GuideGroupType::Null;
  int m_Order = 0;
  std::weak_ptr<bool> m_ScriptToken;  // Held by the script's routine for as long as that lives.
  bool m_IsScriptDone = false, m_IsTapped = false;
  Ref<Node> m_AnyTapShown;
};

// A step without a script: it lifts a button, and ends when that is clicked.
class GuidePoint_Click : public BaseGuidePoint {
  COMPONENT(GuidePoint_Click, BaseGuidePoint, _Button)

 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<Button> _Button;
};
