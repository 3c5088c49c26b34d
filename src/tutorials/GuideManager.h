#pragma once

#include <deque>
#include <optional>

#include "core/Singleton.h"
#include "tutorials/model/GuideGroupType.h"

class AnimCharacterTips;
class BaseGuideMask;
class BaseGuidePoint;
class GuideDataModel;
class GuideHandTips;
class GuideTextTips;
struct GuideCfgsItem;

// A tutorial that waits for its turn.
struct GuideRequest {
  GuideGroupType _GuideType = GuideGroupType::Null;
  Action<Ref<BaseGuidePoint>> _OnStepCompleteCallBack;
  Action<> _OnExitGuideCallBack;
};

// Runs the tutorials, one at a time and step by step, and records them as complete. It owns the hint hand, the hint
// text and the talking character, and lends the hand to the rest of the game while no tutorial runs.
class GuideManager : public MonoSingleton<GuideManager> {
  COMPONENT(GuideManager, MonoSingleton<GuideManager>, m_Mask, guidePointContent, _HandTipsParent,
            _AnimCharacterTipsParent)

 public:
  // Wakes every step, so that each can watch for its moment.
  void Init(const Shared<GuideDataModel>& model);
  void Clear();

  bool IsGuiding() const { return _CurrentGuideID != GuideGroupType::Null; }
  bool IsGuideComplete(GuideGroupType guideType) const;
  // The group of the step that started last; Null while no tutorial runs.
  GuideGroupType GetRuningGuideType() const;
  bool IsRuningGuideType(GuideGroupType type) const { return IsGuiding() && GetRuningGuideType() == type; }

  // Queues the tutorial. False when it is complete already.
  bool StartGuide(GuideGroupType guideType, Action<Ref<BaseGuidePoint>> onStepComplete = {}, Action<> onExitGuide = {});
  void Next() { _NextGuideFlag = true; }
  // Ends the running tutorial after its present step. It counts as complete whatever `setComplete` says.
  void PassGuide(bool setComplete = true);
  // Marks the running tutorial complete ahead of its end; SaveData makes that last.
  void SaveGuideData();
  void SaveData();
  void SetCurrentGuideCfg(const Shared<GuideCfgsItem>& row) { _CurrentGudeCfg = row; }

  // The hint hand for the rest of the game: these do nothing during a tutorial. With 0 taps ShowHandTip stays.
  void ShowHandTip(const Ref<Node>& trans, int loopTimes) { ShowHandTip(trans, {}, loopTimes); }
  void ShowHandTip(const Ref<Node>& trans, Vector2 offset, int loopTimes);
  void ShowHandTipTrace(const Ref<Node>& trans, float loopTimes) { ShowHandTipTrace(trans, {}, loopTimes); }
  void ShowHandTipTrace(const Ref<Node>& trans, Vector3 offset, float loopTimes);
  void ShowHandTipTraceQuick(const Ref<Node>& trans, Vector3 offset, float loopTimes);
  void HideHandTipClick();
  bool IsHandTipShowing() const;
  // A hint that shows now shows over every popup open now; one opened later covers it.
  void NoteHintShown();

  // The hand is there once the game has started, the other two once a tutorial has run.
  const Ref<GuideHandTips>& HandTips() const { return m_HandTips; }
  const Ref<AnimCharacterTips>& _CharacterTips() const { return m_CharacterTips; }
  const Ref<GuideTextTips>& textTips() const { return _TextTips; }
  // Empty in a scene without one.
  Ref<BaseGuideMask> _Mask();
  static void SetMask(bool status);
  static void GuideLog(const std::string& message);

  void FrameTick() override {
    StartGuideFromQueue();
    CoverHintsUnderNewerPopups();
  }

  Shared<GuideDataModel> _Model;
  GuideGroupType _CurrentGuideID = GuideGroupType::Null;
  Shared<GuideCfgsItem> _CurrentGudeCfg;
  Ref<BaseGuidePoint> _CurrentGuide;  // The step that started last; it stays when its tutorial ends.

 private:
  void SetStepsActive(bool active);
  void MakeHand();
  bool IsHandFree() const { return !IsGuiding() && m_HandTips; }
  void StartGuideFromQueue();
  // What opened last draws on top: a popup that opened after the hint, and that the tutorial does not point into
  // with a lift or its hand, hides the mask, the words and the hand until it closes.
  void CoverHintsUnderNewerPopups();
  Routine GuideLoop();
  Routine IExcuteGuidePoints();
  Routine RunStep(Ref<BaseGuidePoint> step);
  Routine LoadBundle();
  void OnFinishGuide();

  OptionalRef<BaseGuideMask> m_Mask;
  Ref<Node> guidePointContent, _HandTipsParent, _AnimCharacterTipsParent;
  Ref<GuideHandTips> m_HandTips;
  int m_PopsUnderHints = 0;
  Ref<GuideTextTips> _TextTips;
  Ref<AnimCharacterTips> m_CharacterTips;
  std::deque<GuideRequest> _GuideLoop;
  std::optional<GuideRequest> _CurrentGuideRequest;
  std::vector<Ref<BaseGuidePoint>> _Targets;
  bool _NextGuideFlag = false, _FinishFlag = false;
};
