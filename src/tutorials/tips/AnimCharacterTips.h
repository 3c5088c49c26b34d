#pragma once

#include <optional>

#include "engine/tween/Tween.h"

class Animator;
class AudioSource;
class Image;
class Text;
class UIButton;

// The tutorials' dialogue box. It types one line at a time; a tap finishes the line, and the next tap moves on.
class AnimCharacterTips : public Component {
  COMPONENT(AnimCharacterTips, Component, _VisibleNode, _Dialogue, _NamePlate, _DialogAnimator, _CharacterAnimator,
            _MouthAnimator, _TextName, _ContentText, _CharacterSkeletonTran, _CharacterIconTran, _Mask, _BtnNext,
            _CharacterIconImg, _TypeWordsSound, _TypeWordsSoundChangeIntv, _PerWordSpeed)
  METHODS(Btn_Click, StartAnimSetText, StartAnimEnd, TypeWords, ExitEnd)

 public:
  // Lines are keys or finished texts. A new dialogue ends the wait for the one before it.
  void ShowGuide(const std::vector<std::string>& languages, Action<> onCompleteAllCallback = {});
  // Spoken by that role, or without one by the agency's parrot.
  void ShowGuide(const std::string& _roleID, const std::vector<std::string>& languages, Action<> onCompleteAllCallback);
  void ForceComplete() { OnDialogueCompleteAll(); }
  // The dialogue runs along the bottom of the screen, the speaker on the box's left end. A tutorial that speaks of what
  // lies there lifts it, its box's top edge at that height (a world y), the speaker on whichever end it asks, until it
  // lowers it again.
  void RestUnder(float worldY, bool speakerOnTheRight);
  void RestAtBottom();

  // For the template and its animations.
  void Btn_Click();
  void StartAnimSetText() { TypeWords(); }
  void StartAnimEnd();
  void TypeWords();
  void ExitEnd() { _canTouch = true; }

  void OnDisabled() override { _TypeTween.Complete(); }

 private:
  void SetLanAndCallBack(const std::vector<std::string>& languages, Action<> onCompleteAllCallback);
  void SetCharacterState(const std::string& name);
  void SetContentText();
  void PlayTypingSound();
  void StopTypingSound();
  void OnLineTyped();
  void OnDialogueCompleteAll();

  void SetSpeakerOnTheRight(bool onTheRight);

  Ref<Node> _VisibleNode, _Dialogue, _NamePlate, _CharacterSkeletonTran, _CharacterIconTran, _Mask;
  Ref<Animator> _DialogAnimator, _CharacterAnimator, _MouthAnimator;
  Ref<Text> _TextName, _ContentText;
  Ref<UIButton> _BtnNext;
  Ref<Image> _CharacterIconImg;
  std::vector<std::string> _TypeWordsSound;
  float _TypeWordsSoundChangeIntv = 0.09f;
  float _PerWordSpeed = 0.1f;  // Seconds for each character.

  std::optional<Vector2> m_AtBottom;
  bool m_SpeakerOnTheRight = false;
  float m_PlateX = 0;
  Action<> onCompleteAll;
  std::vector<std::string> _languages;
  size_t _NowIndex = 0;
  Tween _TypeTween;
  Ref<AudioSource> m_TypingSound;
  bool _isTypeWord = false, _canTouch = false;
};
