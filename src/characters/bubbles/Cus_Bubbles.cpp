/*
 * Fills and shows a customer's bubbles and passes their taps on. A Show... method sets its text,
 * sprites or colours first, then hands the kind and the click action to ShowBubble, whose change
 * of kind comes back through OnKindChanged. The tap areas share OnTapped, so the action that runs
 * is the one given with the latest bubble, not one tied to the area.
 */
#include "characters/bubbles/Cus_Bubbles.h"

#include "characters/bubbles/ChatBalloon.h"
#include "tutorials/model/Tutorials.h"
#include "ui/audio/MAudioMgr.h"

REGISTER(Cus_Bubbles)

namespace {

constexpr Color kWaitingColor = Color::FromRgb(0x00ffe7);

}  // namespace

void Cus_Bubbles::OnCreated() {
  // A new tappable kind needs its SceneSelectable in this list, or its taps go nowhere.
  for (const auto& target : {m_RefuseSelect, m_SignSelect, m_NoSignSelect, m_QuestionSelect, m_PointsSelect,
                             m_ExclamationSelect, m_SignPreparSelect, m_NoSignPreparSelect}) {
    target->onTap.Add(Bind(this, &Cus_Bubbles::OnTapped));
  }
}

void Cus_Bubbles::OnTapped() {
  MAudioMgr::Instance()->PlaySound("SoundEffect_Click");
  // The bubble's own action goes first, so listeners to OnClickBubble see what it has already
  // changed.
  m_OnClickBubble();
  OnClickBubble.Invoke();
  Tutorials::HideHandTipClick();
}

void Cus_Bubbles::OnKindChanged() {
  onBubbleShow.Invoke();
  // m_OnHide is emptied before it runs, so that it runs once and may itself set a follow-up.
  if (curBubbleType() == ECus_BubblesType::NoBubble) std::exchange(m_OnHide, {})();
}

void Cus_Bubbles::ShowRefuseChatBubble(const std::string& msg, bool isShowFind, Action<> onClick) {
  m_RefuseTxt->SetText(msg);
  m_RefuseFindIcon->SetActive(isShowFind);
  ShowBubble(ECus_BubblesType::RefuseChatBubble, std::move(onClick));
}

void Cus_Bubbles::ShowNormalChatBubble(const std::string& msg, float dur) {
  m_NormalTxt->SetText(msg);
  ShowFor(ECus_BubblesType::NormalChatBubble, dur);
}

void Cus_Bubbles::ShowSignBubble(const Sprite& sprite, Action<> onClick) {
  m_SignIcon->sprite = sprite;
  ShowBubble(ECus_BubblesType::SignBubble, std::move(onClick));
}

void Cus_Bubbles::ShowNoSignBubble(const Sprite& sprite, Action<> onClick) {
  m_NoSignIcon->sprite = sprite;
  ShowBubble(ECus_BubblesType::NoSignBubble, std::move(onClick));
}

Ref<SpriteRenderer> Cus_Bubbles::ShowSignPreparBubble(const Sprite& sprite, const Sprite& roleHeadIcon,
                                                      Action<> onClick) {
  m_SignPreparIcon->sprite = sprite;
  m_SignPreparRoleHeadIcon->sprite = roleHeadIcon;
  ShowBubble(ECus_BubblesType::SignPreparBubble, std::move(onClick));
  return m_SignPreparProgress;
}

Ref<SpriteRenderer> Cus_Bubbles::ShowNoSignPreparBubble(const Sprite& sprite, const Sprite& roleHeadIcon,
                                                        Action<> onClick) {
  m_NoSignPreparIcon->sprite = sprite;
  m_NoSignPreparRoleHeadIcon->sprite = roleHeadIcon;
  ShowBubble(ECus_BubblesType::NoSignPreparBubble, std::move(onClick));
  return m_NoSignPreparProgress;
}

Cus_Bubbles::ProgressFills Cus_Bubbles::ShowProgressBubble(Color frontColor, Color bgColor) {
  m_Progress->color = OrDefault(frontColor, m_DefaultFrontProgressColor);
  m_ProgressBg->color = OrDefault(bgColor, m_DefaultBgProgressColor);
  // Show returns early when the progress bubble is already up, so the fills are emptied here and
  // not on a change of kind.
  m_Progress->fillAmount = m_ProgressBg->fillAmount = 0;
  ShowBubble(ECus_BubblesType::ProgressBubble);
  return {m_Progress, m_ProgressBg};
}

// Recolours the bar in place: fills, click action and timer stay as they are.
void Cus_Bubbles::ChangeProgressBubbleDoubleColor() {
  m_Progress->color = m_DefaultDoubleFrontProgressColor;
  m_ProgressBg->color = m_DefaultDoubleBgProgressColor;
}

void Cus_Bubbles::ChangeProgressBubbleDefaultColor() {
  m_Progress->color = m_DefaultFrontProgressColor;
  m_ProgressBg->color = m_DefaultBgProgressColor;
}

void Cus_Bubbles::ShowExclamation_Bubble(Action<> onClick, Ref<SpriteRenderer>& fill, Color color) {
  m_ExclamationProgress->color = OrDefault(color, kWaitingColor);
  ShowBubble(ECus_BubblesType::ExclamationBubble, std::move(onClick));
  fill = m_ExclamationProgress;
}

void Cus_Bubbles::ShowExclamation_Bubble(Action<> onClick, Color color) {
  Ref<SpriteRenderer> fill;
  // Without a colour this one is white, not kWaitingColor: the other overload gets white as an
  // explicit colour and keeps it.
  ShowExclamation_Bubble(std::move(onClick), fill, OrDefault(color, Color::White()));
  fill->fillAmount = 1;
}
