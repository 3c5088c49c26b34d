/*
 * Declares what a customer's main bubble can show and how callers follow it. Each Show... call
 * replaces the kind on display together with its click action, and one given a duration also
 * starts the hide timer. Progress kinds hand back the sprites whose fill the caller drives. Taps
 * are wired once in OnCreated, and the events and the hide callback tell others of taps and
 * changes.
 */
#pragma once

#include "characters/bubbles/CharacterBubbles.h"
#include "engine/input/SceneSelectable.h"
#include "engine/render/SpriteRenderer.h"

class ChatBalloon;

// The values are child indices of the switch node, so their order must follow the children's.
// FindTemplateMistake compares only the number: 13 kinds need 13 children, whatever their order.
ENUM(ECus_BubblesType, NoBubble, RefuseChatBubble, SignBubble, NoSignBubble, NormalChatBubble, QuestionBubble,
     ProgressBubble, ExclamationBubble, PointsBubble, NewBubble, FingerBubble, SignPreparBubble, NoSignPreparBubble)

// A customer's main bubble, the only one that takes taps. The node of a tappable kind carries its SceneSelectable.
class Cus_Bubbles : public CharacterBubblesOf<ECus_BubblesType> {
  COMPONENT(Cus_Bubbles, CharacterBubblesOf<ECus_BubblesType>, m_DefaultFrontProgressColor, m_DefaultBgProgressColor,
            m_DefaultDoubleFrontProgressColor, m_DefaultDoubleBgProgressColor, m_RefuseTxt, m_NormalTxt,
            m_RefuseFindIcon, m_SignIcon, m_NoSignIcon, m_SignPreparIcon, m_NoSignPreparIcon, m_SignPreparRoleHeadIcon,
            m_NoSignPreparRoleHeadIcon, m_Progress, m_ProgressBg, m_SignPreparProgress, m_NoSignPreparProgress,
            m_ExclamationProgress, m_RefuseSelect, m_SignSelect, m_NoSignSelect, m_QuestionSelect, m_PointsSelect,
            m_ExclamationSelect, m_SignPreparSelect, m_NoSignPreparSelect)

 public:
  struct ProgressFills {
    Ref<SpriteRenderer> front, background;
  };

  // isShowFind is applied on every call, so an icon left on by an earlier refusal goes off again.
  void ShowRefuseChatBubble(const std::string& msg, bool isShowFind = false, Action<> onClick = {});
  void ShowSignBubble(const Sprite& sprite, Action<> onClick);
  void ShowNoSignBubble(const Sprite& sprite, Action<> onClick);
  void ShowNormalChatBubble(const std::string& msg, float dur = kForever);
  void ShowQuestionBubble(Action<> onClick) { ShowBubble(ECus_BubblesType::QuestionBubble, std::move(onClick)); }
  void ShowPointsBubble(Action<> onClick) { ShowBubble(ECus_BubblesType::PointsBubble, std::move(onClick)); }
  void ShowNewBubble() { ShowBubble(ECus_BubblesType::NewBubble); }
  void ShowFingerBubble() { ShowBubble(ECus_BubblesType::FingerBubble); }

  // Both fills start empty.
  ProgressFills ShowProgressBubble(Color frontColor = kDefaultColor, Color bgColor = kDefaultColor);
  void ChangeProgressBubbleDoubleColor();
  void ChangeProgressBubbleDefaultColor();
  // With a fill that the caller runs down, or simply full.
  void ShowExclamation_Bubble(Action<> onClick, Ref<SpriteRenderer>& fill, Color color = kDefaultColor);
  void ShowExclamation_Bubble(Action<> onClick, Color color = kDefaultColor);
  // The returned fill keeps its last amount until the caller sets it.
  Ref<SpriteRenderer> ShowSignPreparBubble(const Sprite& sprite, const Sprite& roleHeadIcon, Action<> onClick);
  Ref<SpriteRenderer> ShowNoSignPreparBubble(const Sprite& sprite, const Sprite& roleHeadIcon, Action<> onClick);

  // Runs once, when the bubble is next hidden.
  void SetOnHideCall(Action<> callback) { m_OnHide = std::move(callback); }

  void OnCreated() override;
  // A timer left running could hide a bubble shown after the node is enabled again.
  void OnDisabled() override { RemoveDelayHideTimer(); }

  Event<> OnClickBubble;  // After every tap.
  Event<> onBubbleShow;   // After every change of kind.

  Ref<SceneSelectable> m_RefuseSelect, m_SignSelect, m_NoSignSelect, m_QuestionSelect, m_PointsSelect,
      m_ExclamationSelect, m_SignPreparSelect, m_NoSignPreparSelect;

 private:
  // Isn't called when the kind stays the same, so putting new text in an open balloon raises no
  // onBubbleShow.
  void OnKindChanged() override;
  void OnTapped();

  // The bar's own colours, used when a caller passes kDefaultColor.
  Color m_DefaultFrontProgressColor, m_DefaultBgProgressColor;
  Color m_DefaultDoubleFrontProgressColor, m_DefaultDoubleBgProgressColor;
  Ref<ChatBalloon> m_RefuseTxt, m_NormalTxt;
  Ref<Node> m_RefuseFindIcon;
  Ref<SpriteRenderer> m_SignIcon, m_NoSignIcon, m_SignPreparIcon, m_NoSignPreparIcon;
  Ref<SpriteRenderer> m_SignPreparRoleHeadIcon, m_NoSignPreparRoleHeadIcon;
  Ref<SpriteRenderer> m_Progress, m_ProgressBg, m_SignPreparProgress, m_NoSignPreparProgress, m_ExclamationProgress;
  Action<> m_OnHide;
};
