/*
 * Judges the notes of the singing game by where they lie against the check line. Both kinds
 * measure themselves with LineX(): a short note is judged by one tap position, a long one by how
 * much of its length was held. OnChangeNoValid() ends a note in a fixed order: store the status,
 * clear the valid flag, then tell the popup.
 */
#include "minigames/qte/sing/SymbolEle.h"

#include "data/GameSettings.h"
#include "minigames/qte/model/QTETuning.h"
#include "minigames/qte/sing/Pop_QTESing.h"
#include "ui/Widgets.h"

REGISTER(SymbolEle)
REGISTER(Symbol_Single)
REGISTER(Symbol_StartAnEnd)

namespace {

constexpr float kPercent = 100;

// Dividing by the scale turns percent settings into fractions: 80 and 100 with a scale of 100 give
// 0.8 and 1.
Vector2 RangeOf(const TextList& range, float scale = 1) {
  return Vector2(FloatAt(range, 0), FloatAt(range, 1)) / scale;
}

// Bounds are left out below and taken in above.
bool Within(float value, Vector2 range) { return range.x < value && value <= range.y; }

}  // namespace

void SymbolEle::Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData) {
  m_Pop_Sing = popSing;
  m_SymbolData = symbolData;
  m_SymbolStatus = ESingSymbolStatus::None;
  m_IsValid = true;
  node()->SetSize(Vector2(symbolData.m_Length, node()->Size().y));
}

void SymbolEle::OnChangeNoValid() { m_IsValid = false; }

float SymbolEle::LineX() const {
  const Ref<Node>& line = m_Pop_Sing->checkLine();
  // Subtracting half the length takes the node's centre to its left end. With a length of 200, a
  // centre at 100 gives 0 and a centre at -100 gives -200.
  return line->InverseTransformPoint(node()->Position()).x - m_SymbolData.m_Length / 2;
}

void Symbol_Single::Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData) {
  SymbolEle::Init(popSing, symbolData);
  const auto settings = Tuning<QTETuning>();
  m_PerfectRange = RangeOf(settings->SingGameSingPerfectRange);
  m_GoodRange = RangeOf(settings->SingGameSingGoodRange);
  m_MissRange = RangeOf(settings->SingGameSingMissRange);
  m_Star->SetActive(true);
  m_LightStar->SetActive(false);
}

ESingSymbolStatus Symbol_Single::Judge() const {
  const float x = LineX();
  // The line is not over the note, so a tap too early or too late is a miss.
  if (x < -m_SymbolData.m_Length || x > 0) return ESingSymbolStatus::Miss;
  const float p = std::abs(x);
  if (Within(p, m_PerfectRange)) return ESingSymbolStatus::Perfect;
  return Within(p, m_GoodRange) ? ESingSymbolStatus::Good : ESingSymbolStatus::Miss;
}

void Symbol_Single::OnTapDown() {
  // Any tap uses the note up, even one that misses it; there is no second try.
  if (m_IsValid) OnChangeNoValid();
}

void Symbol_Single::OnChangeNoValid() {
  if (!m_IsValid) return;
  m_SymbolStatus = Judge();
  SymbolEle::OnChangeNoValid();
  m_Pop_Sing->OnEleNoValid(this);
  const bool hit = m_SymbolStatus == ESingSymbolStatus::Good || m_SymbolStatus == ESingSymbolStatus::Perfect;
  m_LightStar->SetActive(hit);
}

void Symbol_StartAnEnd::Init(const Ref<Pop_QTESing>& popSing, const SingSymbolData& symbolData) {
  SymbolEle::Init(popSing, symbolData);
  const auto settings = Tuning<QTETuning>();
  m_PerfectRange = RangeOf(settings->SingGameStartAndEndPerfectRange, kPercent);
  m_GoodRange = RangeOf(settings->SingGameStartAndEndGoodRange, kPercent);
  m_MissRange = RangeOf(settings->SingGameStartAndEndMissRange, kPercent);
  m_FillSuccDis = 0;
  m_IsLightStartStar = m_IsLightEndStar = false;
  m_CurFillImg = nullptr;
  m_FillImgPre->SetActive(false);
  m_StartLightStar->SetActive(false);
  m_EndLightStar->SetActive(false);
}

void Symbol_StartAnEnd::OnTapDown() {
  if (!m_IsValid) return;
  const float x = LineX();
  if (x > 0) return;
  const float p = std::abs(x), length = m_SymbolData.m_Length, star = m_StarWidth;
  const float d = m_Pop_Sing->GetPerSecMoveDis();
  // Only travel between the two stars is summed here, as Judge() adds a whole star width for each
  // lit star. With length 400 and star 40, a full hold counts about 320 + 40 + 40.
  if (star < p && p < length - star) m_FillSuccDis += d;
  // The visible fill runs from the middle of one star to the middle of the other, so it covers
  // more than the counted distance.
  if (star / 2 <= p && p <= length - star / 2) {
    if (!m_CurFillImg) {
      m_CurFillImg = Instantiate(m_FillImgPre, m_FillParent);
      m_CurFillImg->SetActive(true);
      m_CurFillImg->node()->SetLocalPosition(Vector2(p - star / 2, 0));
      m_CurFillImg->node()->SetSize(Vector2(0, m_FillImgPre->node()->Size().y));
    }
    const Ref<Node> fill = m_CurFillImg->node();
    fill->SetSize(Vector2(fill->Size().x + d, fill->Size().y));
  }
  if (p < star) {
    if (!std::exchange(m_IsLightStartStar, true)) m_StartLightStar->SetActive(true);
  } else if (length - star < p && p < length && !m_IsLightEndStar) {
    // Reaching the end star finishes the note at once, without waiting for the finger to lift. The
    // flag must be set first, because Judge() counts it.
    m_IsLightEndStar = true;
    m_EndLightStar->SetActive(true);
    OnChangeNoValid();
  }
}

void Symbol_StartAnEnd::OnTapUp() {
  // Lets go of the current piece but keeps the distance held so far; pressing again starts a new
  // piece at the line's new place.
  if (m_IsValid) m_CurFillImg = nullptr;
}

ESingSymbolStatus Symbol_StartAnEnd::Judge() const {
  const float held = m_FillSuccDis + (m_IsLightStartStar ? m_StarWidth : 0) + (m_IsLightEndStar ? m_StarWidth : 0);
  // The clamp keeps steps that overshoot from pushing the fraction above 1 and out of a range that
  // ends there.
  const float fraction = std::clamp(held / m_SymbolData.m_Length, 0.0f, 1.0f);
  if (Within(fraction, m_PerfectRange)) return ESingSymbolStatus::Perfect;
  return Within(fraction, m_GoodRange) ? ESingSymbolStatus::Good : ESingSymbolStatus::Miss;
}

void Symbol_StartAnEnd::OnChangeNoValid() {
  if (!m_IsValid) return;
  m_SymbolStatus = Judge();
  SymbolEle::OnChangeNoValid();
  m_CurFillImg = nullptr;
  m_Pop_Sing->OnEleNoValid(this);
}
