/*
 * Fills the level-up area of a details screen from data its owner passes in. The owner calls the
 * Show methods separately for effects, conditions, costs and buttons, and drives the wait area
 * itself through ShowWait and HideWait. The panel decides what is visible but neither buys
 * anything nor counts time.
 */
#include "hall/screens/LevelUpPanel.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/Tools.h"
#include "data/conditions/ConditionHelper.h"
#include "data/effects/AffectHelper.h"
#include "ui/Widgets.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GlidingBar.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(LevelUpPanel)

namespace {

constexpr char kGainColor[] = "#00a8b5";

std::string Describe(const std::string& type, const std::vector<Affect>& total, EAffectLanType wording) {
  return AffectHelper::ConvertToString(type, total, wording, kGainColor);
}

// The present total, and beside it the next one if the next level adds to that kind.
PropertyChangeInfo Compare(const std::string& type, std::vector<Affect> total, const std::vector<Affect>* next) {
  // The last column starts empty and stays so when the next level adds nothing of this kind.
  PropertyChangeInfo row{AffectHelper::ConvertToTitleString(type), Describe(type, total, EAffectLanType::Pre), ""};
  if (!next) return row;
  if (const auto gain = std::ranges::find(*next, type, &Affect::Type); gain != next->end()) {
    // The gain joins the list as a further entry and AffectHelper words the whole. The list was
    // taken by value, so the caller's totals stay as they were.
    total.push_back(*gain);
    row.m_Last = Describe(type, total, EAffectLanType::Last);
  }
  return row;
}

}  // namespace

std::string LevelUpPanel::LevelText(int64_t level, int64_t maxLevel) {
  // With a maximum of 10, level 9 shows its number and level 10 the fixed text.
  return level < maxLevel ? MString::Format(_ToLanguage("Common_1012_F1"), level) : _ToLanguage("Common_1011");
}

void LevelUpPanel::ShowEffects(int64_t level, const std::vector<Affect>* current, const std::vector<Affect>* next,
                               const Totals& totals) {
  std::vector<PropertyChangeInfo> rows;
  if (current) {
    for (const Affect& affect : *current) rows.push_back(Compare(affect.Type, totals(affect.Type, level), next));
  } else if (next) {
    // Before the first level there is nothing to compare with, so each row shows only what the
    // next level brings: at level 0 the totals are asked for level 1.
    for (const Affect& affect : *next) {
      const std::string total = Describe(affect.Type, totals(affect.Type, level + 1), EAffectLanType::Last);
      rows.push_back({AffectHelper::ConvertToTitleString(affect.Type), "", total});
    }
  }
  m_Effects->SetActive(!rows.empty());
  m_Effects->Show(rows);
}

void LevelUpPanel::ShowConditions(const std::optional<LevelOffer>& offer, const Wording& wording,
                                  const Action<>& afterJump) {
  m_Tran_Conditions->SetActive(offer.has_value());
  if (!offer) return;

  const auto unmet =
      _Where(offer->conditions, [](const Condition& each) { return !ConditionHelper::IsMeetCondition(each); });
  // At least one row is kept, because the ready message goes into row 0: no unmet condition gives
  // one row, three give three.
  ShowCopies(m_ConditionPattern, m_ConditionRows, std::max<size_t>(unmet.size(), 1));
  if (unmet.empty()) m_ConditionRows[0]->InitData(nullptr, _ToLanguage(wording.ready)).RefreshUI();
  for (size_t i = 0; i < unmet.size(); ++i) {
    const Condition& condition = unmet[i];
    const std::string text = ConditionHelper::ConvertToString(condition, ConditionHelper::GetDefaultLanID(condition));
    // The handler copies afterJump, as a tap comes long after the caller's reference may have
    // gone.
    m_ConditionRows[i]
        ->InitData(&condition, &condition, text)
        .SetOnClick([afterJump](auto) { afterJump(); })
        .RefreshUI();
  }
}

void LevelUpPanel::ShowCosts(const std::optional<LevelOffer>& offer) {
  const bool needsGoods = offer && !offer->goods.empty();
  m_Costs->SetActive(needsGoods);
  // Only the further goods are listed here; the money stands on the price button.
  if (needsGoods) m_Costs->SetGoods(offer->goods);
}

void LevelUpPanel::ShowButtons(const std::optional<LevelOffer>& offer, const Wording& wording, bool isWaiting) {
  // At most one of the two areas shows: the top level mark without an offer, the buy area with
  // one, and neither during a wait. The caller therefore has to pair isWaiting with ShowWait, or
  // the space stays empty.
  m_Tran_AreadyMax->SetActive(!offer && !isWaiting);
  m_Tran_Buy->SetActive(offer && !isWaiting);
  if (!offer || isWaiting) return;

  m_PriceBtn->Init(wording.buy, offer->Money()).RefreshUI();
  m_UIBtn_AdFill->SetActive(offer->CheckAdFillBtnCanShow());
  m_KVTxt_AdFill->SetText(_ToLanguage(wording.topUp));
}

void LevelUpPanel::ShowWait(const char* countdown, int64_t secondsLeft, int64_t secondsInAll) {
  m_Tran_Wait->SetActive(true);
  m_KVTxt_Wait->SetText(MString::Format(_ToLanguage(countdown), Tools::FormatTime1(secondsLeft, true)));
  // The bar is given the time left, not the time passed, so 30 of 120 seconds means a wait that is
  // three quarters over.
  m_WaitBar->Advance(secondsLeft, secondsInAll);
}

void LevelUpPanel::HideWait() { m_Tran_Wait->SetActive(false); }
