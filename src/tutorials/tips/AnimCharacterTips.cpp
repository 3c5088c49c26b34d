/*
 * Plays the tutorial dialogue: each line is typed letter by letter with a talking mouth and typing
 * sounds. ShowGuide stores the lines and starts the opening animation, and TypeWords then types
 * the line at _NowIndex. Btn_Click finishes a line that is being typed, moves to the next one, or
 * ends the dialogue after the last. _canTouch and _isTypeWord decide which of these a tap does,
 * and onCompleteAll is emptied as it is run, so a dialogue's callback is called once.
 */
#include "tutorials/tips/AnimCharacterTips.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/TimerMgr.h"
#include "data/GameDataMgr.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hall/model/RoleCfgs.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/widgets/UIButton.h"

REGISTER(AnimCharacterTips)

namespace {

constexpr const char* kTypingTimer = "GuideTalk";

// A line of rich text that appears letter by letter. The letters to come are there but clear, so no word jumps to the
// next row while it is typed.
class TypedLine {
 public:
  // Notes for each visible letter where it starts in the full text and in the text without tags. A
  // first letter after a three-character tag starts at 3 in the one and at 0 in the other. Bytes
  // of the form 10xxxxxx continue a UTF-8 character, so they start no letter.
  explicit TypedLine(std::string text) : m_Text(std::move(text)) {
    bool isInTag = false;
    for (size_t at = 0; at < m_Text.size(); ++at) {
      const bool continuesLetter = (m_Text[at] & 0xc0) == 0x80;
      // The opening bracket sets the flag before the letter is looked at and the closing one
      // clears it after, so both count as part of the tag.
      isInTag |= m_Text[at] == '<';
      if (!isInTag && !continuesLetter) m_Starts.push_back({at, m_Plain.size()});
      if (!isInTag) m_Plain += m_Text[at];
      isInTag &= m_Text[at] != '>';
    }
  }

  int64_t Length() const { return std::ssize(m_Starts); }

  std::string UpTo(int64_t letters) const {
    if (letters >= Length()) return m_Text;
    const Start& next = m_Starts[letters];
    // The rest comes from the text without tags, since a colour tag in it would make its letters
    // visible.
    return m_Text.substr(0, next.inText) + "<color=#00000000>" + m_Plain.substr(next.inPlain) + "</color>";
  }

 private:
  struct Start {
    size_t inText, inPlain;
  };

  std::string m_Text, m_Plain;
  std::vector<Start> m_Starts;
};

}  // namespace

void AnimCharacterTips::ShowGuide(const std::vector<std::string>& languages, Action<> onCompleteAllCallback) {
  SetLanAndCallBack(languages, std::move(onCompleteAllCallback));
  _DialogAnimator->Play("Dialog_Animation_Start");
  SetCharacterState("Enter");
}

void AnimCharacterTips::ShowGuide(const std::string& _roleID, const std::vector<std::string>& languages,
                                  Action<> onCompleteAllCallback) {
  _CharacterSkeletonTran->SetActive(_roleID.empty());
  _CharacterIconTran->SetActive(!_roleID.empty());
  if (_roleID.empty()) {
    _TextName->SetText(_ToLanguage("Staff_RoomManager_1001_Name"));
  } else if (const auto role = GameDataMgr::RoleCfgs()->GetConfig(_roleID)) {
    _TextName->SetText(_ToLanguage(role->NameID));
    AssetBundleMgr::Instance()->LoadSpriteAsync(ABNames::character, role->IconRes,
                                                Bind(_CharacterIconImg, &Image::SetSprite));
  }
  ShowGuide(languages, std::move(onCompleteAllCallback));
}

void AnimCharacterTips::RestUnder(float worldY, bool speakerOnTheRight) {
  const Ref<Node> screen = _Dialogue->Parent();
  // Noted on the first lift only; later the box may already be raised.
  if (!m_AtBottom) m_AtBottom = _Dialogue->AnchoredPosition();
  const float top = screen->InverseTransformPoint(Vector3(0, worldY, 0)).y - screen->LocalRect().min.y;
  // The box's height is taken off to get its bottom edge. With top at 900 and a box 300 high it
  // rests at 600; with top at 200 the result is -100 and the noted position wins.
  const float fromBottom = top - _Dialogue->Size().y;
  _Dialogue->SetAnchoredPosition({m_AtBottom->x, std::max(m_AtBottom->y, fromBottom)});
  SetSpeakerOnTheRight(speakerOnTheRight);
}

void AnimCharacterTips::RestAtBottom() {
  if (m_AtBottom) _Dialogue->SetAnchoredPosition(*m_AtBottom);
  SetSpeakerOnTheRight(false);
}

// The speaker goes to the other end of the box, Pip turned round to face the text, and the name plate to the box's
// far left, clear of what the dialogue was lifted next to.
void AnimCharacterTips::SetSpeakerOnTheRight(bool onTheRight) {
  constexpr float kPlateAloneX = 24;
  // The steps below mirror the parts, so running them twice would turn them back; nothing happens
  // if the side stays the same.
  if (onTheRight == std::exchange(m_SpeakerOnTheRight, onTheRight)) return;
  for (const Ref<Node>& part : {_CharacterSkeletonTran, _CharacterIconTran}) {
    const Vector2 min = part->AnchorMin(), max = part->AnchorMax(), pivot = part->Pivot(),
                  at = part->AnchoredPosition();
    part->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    part->SetPivot({1 - pivot.x, pivot.y});
    part->SetAnchoredPosition({-at.x, at.y});
  }
  const Vector3 scale = _CharacterSkeletonTran->LocalScale();
  _CharacterSkeletonTran->SetLocalScale({-scale.x, scale.y, scale.z});
  const Vector2 plate = _NamePlate->AnchoredPosition();
  if (onTheRight) m_PlateX = plate.x;
  _NamePlate->SetAnchoredPosition({onTheRight ? kPlateAloneX : m_PlateX, plate.y});
}

void AnimCharacterTips::SetLanAndCallBack(const std::vector<std::string>& languages, Action<> onCompleteAllCallback) {
  std::exchange(onCompleteAll, {})();
  onCompleteAll = std::move(onCompleteAllCallback);
  // Ends the typing of the old line, its timer and its sound. It comes before the text is cleared,
  // or the old line's last update would fill the box again.
  _TypeTween.Complete();
  _languages = languages;
  _NowIndex = 0;
  _canTouch = false;
  _ContentText->SetText("");
  for (const Ref<Node>& part : {_VisibleNode, _Mask, _BtnNext->node()}) part->SetActive(true);
}

void AnimCharacterTips::SetCharacterState(const std::string& name) {
  (name.starts_with("Mouth_") ? _MouthAnimator : _CharacterAnimator)->Play(name);
}

void AnimCharacterTips::StartAnimEnd() {
  SetCharacterState("Idle");
  _canTouch = true;
}

void AnimCharacterTips::TypeWords() {
  SetContentText();
  _canTouch = true;
}

void AnimCharacterTips::SetContentText() {
  SetCharacterState("Mouth_Talk");
  const TypedLine line(_NowIndex < _languages.size() ? _ToLanguage(_languages[_NowIndex]) : "");
  // Moved on before the line is typed, so with two lines it is 2 while the second is shown, which
  // Btn_Click takes for the end.
  ++_NowIndex;
  _isTypeWord = true;
  _ContentText->SetText(line.UpTo(0));
  if (!_TypeWordsSound.empty()) {
    TimerMgr::Instance()->AddTimerRepeat(kTypingTimer, _TypeWordsSoundChangeIntv, Bind(this, &Self::PlayTypingSound));
  }
  const auto reveal = Bind(this, [this, line](int64_t letters) { _ContentText->SetText(line.UpTo(letters)); });
  _TypeTween = Tween::Count(0, line.Length(), _PerWordSpeed * static_cast<float>(line.Length()), reveal)
                   .SetEase(Ease::Linear)
                   .OnComplete(Bind(this, &Self::OnLineTyped));
}

void AnimCharacterTips::PlayTypingSound() {
  StopTypingSound();
  m_TypingSound = MAudioMgr::Instance()->PlaySound(_GetRandElement(_TypeWordsSound));
}

void AnimCharacterTips::StopTypingSound() {
  if (m_TypingSound) MAudioMgr::Instance()->StopSound(std::exchange(m_TypingSound, nullptr));
}

void AnimCharacterTips::OnLineTyped() {
  _isTypeWord = false;
  TimerMgr::Instance()->Destroy(kTypingTimer);
  SetCharacterState("Mouth_Shut");
  StopTypingSound();
}

void AnimCharacterTips::Btn_Click() {
  if (!_canTouch) return;
  if (_isTypeWord) return _TypeTween.Complete();
  _canTouch = false;
  if (_NowIndex >= _languages.size()) return OnDialogueCompleteAll();
  _DialogAnimator->Play("GuideDialog_Animation_Next");
}

void AnimCharacterTips::OnDialogueCompleteAll() {
  _TypeTween.Complete();
  // Without a dialogue on the screen, the exit would flash the last one up again.
  if (_BtnNext->ActiveSelf()) {
    SetCharacterState("Exit");
    _DialogAnimator->Play("GuideDialog_Animation_Exit");
  }
  // Both are hidden before the callback runs, because it may start the next dialogue, which turns
  // them on again and would be undone by a later hide.
  _Mask->SetActive(false);
  _BtnNext->SetActive(false);
  std::exchange(onCompleteAll, {})();
}
