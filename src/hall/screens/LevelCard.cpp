/*
 * Draws the shared part of a list card from a level, an optional offer and a countdown; the
 * derived card supplies these and draws its own picture and name.
 */
#include "hall/screens/LevelCard.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/Tools.h"
#include "ui/Widgets.h"
#include "ui/reddot/RedDot.h"

REGISTER(LevelCard)

namespace {
constexpr Color kPlain = Color::FromBytes(255, 255, 255);
}

void LevelCard::OnCreated() { SetOnClick(m_UIBtn, Bind(this, &LevelCard::ReportTap)); }

void LevelCard::DrawProgress(int64_t level, const std::optional<LevelOffer>& offer, const char* countdown,
                             int64_t secondsLeft) {
  const bool isOwned = level > 0;
  // Only an unowned card can be locked. Level 0 with unmet conditions or no offer is locked, while
  // level 3 stays open even if level 4's conditions are unmet.
  const bool isLocked = !isOwned && !(offer && offer->IsUnlocked());
  m_KVImg_Icon->grey = isLocked;
  m_Tran_Lock->SetActive(!isOwned);
  m_Tran_AreadyRecruit->SetActive(isOwned);
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), level));
  m_KVImg_Add->SetActive(!isOwned && !isLocked);
  m_KVImg_LockIcon->SetActive(isLocked);
  m_KVImg_DownBg->SetActive(!isLocked);
  if (isLocked) return;

  // A running wait hides the cost, and without a wait or an offer the top level text is shown.
  if (secondsLeft > 0) {
    m_ImgTxt_Down->SetText(MString::Format(_ToLanguage(countdown), Tools::FormatTime1(secondsLeft, true)), kPlain);
  } else if (offer) {
    DrawCost(*offer);
  } else {
    m_ImgTxt_Down->SetText(_ToLanguage("Common_1010"), kPlain);
  }
}

void LevelCard::DrawCost(const LevelOffer& offer) {
  const auto cost = offer.LeadingCost();
  const std::string text = cost ? MString::Format(_ToLanguage("Common_1004"), cost->GetIconResName(), cost->Count())
                                : _ToLanguage("Common_1009");
  m_ImgTxt_Down->SetText(text, offer.IsAffordable() ? kPlain : m_NotFullColor);
}
