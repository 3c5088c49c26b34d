/*
 * Shows one assistant and sells its next level. OnOpen stores the config row and the player's
 * record, and the rest is worked out from those two: offer() is computed anew at each use, so
 * drawing and paying follow the level held at that moment. Direct purchases and those topped up by
 * an ad both end in Buy, which redraws the pop if it is still showing. Two callbacks on the
 * assistant observer keep the seniority wait up to date; they are registered under the assistant's
 * id, so they have to be removed while m_Cfg still names that assistant.
 */
#include "hall/screens/Pop_AssistantDetails.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "data/observers/GameObserverMgr.h"
#include "data/player/TravelScoreGain.h"
#include "engine/animation/Animator.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/RoleCfgs.h"
#include "hall/observers/AssistantObserver.h"
#include "hall/screens/Pop_NewAss.h"
#include "store/model/AdsPlayMgr.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/PriceBtnTpl.h"

REGISTER(Pop_AssistantDetails)

namespace {

// RefreshUI picks this set while the assistant has no current level, and the other one from the
// first level on.
constexpr LevelUpPanel::Wording kHiring{"Pop_AssistantDetails_1001", "Pop_AssistantDetails_1010",
                                        "Pop_AssistantDetails_1013"};
constexpr LevelUpPanel::Wording kTraining{"Pop_AssistantDetails_1002", "Pop_AssistantDetails_1008",
                                          "Pop_AssistantDetails_1012"};

Shared<AssistantObserver> Observer() { return GameObserverMgr::Instance()->Get<AssistantObserver>(); }

}  // namespace

Ref<Pop_AssistantDetails> Pop_AssistantDetails::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_AssistantDetails>(data);
}

Ref<Pop_AssistantDetails> Pop_AssistantDetails::SetOnCloseCall(Action<> action) {
  m_OnClose = std::move(action);
  return this;
}

void Pop_AssistantDetails::Init(const OpenData&) {
  m_PriceBtn_Tpl->SetOnClick(Bind(this, &Pop_AssistantDetails::Buy));
  SetOnClick(m_Panel->m_UIBtn_AdFill, Bind(this, &Pop_AssistantDetails::OfferTopUp));
  SetOnClick(m_Panel->m_UIBtn_SkipWait, Bind(this, [this] {
               AdsPlayMgr::Reward()->Play(Keep(this, &Pop_AssistantDetails::SkipSeniority), EADReson::补足店员资历);
             }));
}

void Pop_AssistantDetails::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  TopResCT::LiftAbovePopups();
  // Has to come before m_Cfg is replaced: the callbacks to remove are registered under the
  // previous assistant's id. On the first opening m_Cfg is null and nothing happens.
  StopWatching();
  // Opening without a Common_StringArgs keeps the assistant shown before.
  if (const auto args = data.As<Common_StringArgs>()) m_Cfg = GameDataMgr::AssistantCfgs()->GetConfig(args->m_Msg);
  if (!m_Cfg) return;

  m_Record = GameDataMgr::_AssistantUserData()->GetAssistantData(m_Cfg->ID);
  Observer()->AddSeniorityTimeOverCallBack(m_Cfg->ID, Bind(this, &Pop_AssistantDetails::Redraw));
  Observer()->AddSeniorityTimerPerSecCallBack(m_Cfg->ID, Bind(this, &Pop_AssistantDetails::DrawSeniority));
  MarkAsSeen();
}

void Pop_AssistantDetails::OnClosed() {
  Base::OnClosed();
  std::exchange(m_OnClose, {})();
}

void Pop_AssistantDetails::StopWatching() {
  if (!m_Cfg) return;
  Observer()->RemoveSeniorityTimeOverCallBack(m_Cfg->ID, Bind(this, &Pop_AssistantDetails::Redraw));
  Observer()->RemoveSeniorityTimerPerSecCallBack(m_Cfg->ID, Bind(this, &Pop_AssistantDetails::DrawSeniority));
}

std::optional<LevelOffer> Pop_AssistantDetails::offer() const {
  // Level 0 stands for not hired, so its offer is level 1, the hiring itself; at level 4 the offer
  // is level 5.
  return m_Cfg ? LevelOffer::Of(m_Cfg->GetTagrtLvCfg(m_Record->lv + 1)) : std::nullopt;
}

int64_t Pop_AssistantDetails::SenioritySecondsLeft() const { return offer() ? m_Record->SenioritySecondsLeft() : 0; }

void Pop_AssistantDetails::MarkAsSeen() {
  const auto next = offer();
  // A level that is still locked keeps its "new" mark, so the badge is not used up before the
  // player can act on it.
  if (!next || !next->IsUnlocked()) return;
  // Both parts are needed to skip the save: an assistant already looked at whose red dot is lit
  // again still goes through the clearing below.
  if (m_Record->isUnLockLook == 1 && !m_Record->IsShowRedDot()) return;

  m_Record->isUnLockLook = 1;
  m_Record->ClearNew();
  GameDataMgr::_AssistantUserData()->SaveData();
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::FBtnAssBuy_Item, false, m_Cfg->ID);
}

void Pop_AssistantDetails::RefreshUI(const OpenData&) {
  if (!m_Cfg) return;
  const auto current = m_Cfg->GetTagrtLvCfg(m_Record->lv), next = m_Cfg->GetTagrtLvCfg(m_Record->lv + 1);
  const auto& wording = current ? kTraining : kHiring;
  m_KVTxt_Title->SetText(_ToLanguage(wording.buy));
  DrawHeader();

  m_Panel->ShowEffects(m_Record->lv, current ? &current->Affects : nullptr, next ? &next->Affects : nullptr,
                       std::bind_front(&AssistantCfgsItem::GetBeforTargetAffects, m_Cfg));
  // The row is captured at drawing time, so a late call does nothing once the pop shows another
  // assistant. The close action is emptied first, since leaving through a condition must not run
  // what the opener had planned for an ordinary close.
  m_Panel->ShowConditions(offer(), wording, Bind(this, [this, shown = m_Cfg] {
                            if (m_Cfg == shown) SetOnCloseCall({})->Close();
                          }));
  m_Panel->ShowCosts(offer());
  m_Panel->ShowButtons(offer(), wording, SenioritySecondsLeft() > 0);
  m_Panel->HideWait();
  DrawSeniority();
}

void Pop_AssistantDetails::DrawHeader() {
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_Cfg->RoleID);
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::character, role->IconRes));
  m_KVTxt_Name->SetText(_ToLanguage(role->NameID));
  m_KVTxt_Des->SetText(_ToLanguage(role->Describe));
  m_KVTxt_Ability->SetText(_ToLanguage(m_Cfg->AbilityDes));
  m_KVTxt_Job->SetText(MString::Format(_ToLanguage("Pop_AssistantDetails_1009_F1"), _ToLanguage(m_Cfg->JobLanID)));
  m_Tran_Lv->SetActive(m_Record->lv > 0);
  m_KVTxt_Lv->SetText(LevelUpPanel::LevelText(m_Record->lv, m_Cfg->GetMaxLv()));
}

// Runs at each redraw and as the observer's per-second callback. The length of the wait comes from
// the level held now, not from the one on offer, so an assistant who is not hired has none.
void Pop_AssistantDetails::DrawSeniority() {
  const auto current = m_Cfg->GetTagrtLvCfg(m_Record->lv);
  const int64_t secondsLeft = SenioritySecondsLeft();
  if (!current || secondsLeft == 0) return m_Panel->HideWait();
  m_Panel->ShowWait("Pop_AssistantDetails_1007_F1", secondsLeft, current->Seniority);
}

void Pop_AssistantDetails::Buy() {
  const auto next = offer();
  // The order matters: Pay comes last, so nothing is spent unless there is an offer and its
  // conditions are met.
  if (!next || !next->RequireUnlocked() || !LevelOffer::Pay(next->Cost())) return;
  GameDataMgr::_AssistantUserData()->UpLvAssistant(m_Cfg->ID, next->level);
  // The level is granted by now whether or not the pop is showing; only the celebration needs it
  // on screen, as this call may follow an ad.
  if (IsActiveAndEnabled()) Celebrate();
}

void Pop_AssistantDetails::Celebrate() {
  RefreshUI();
  Tutorials::HideHandTipClick();
  HudCounters::FlyScorePoint(TravelScoreGain::kAgency, m_PriceBtn_Tpl->node()->Position());
  // Level 1 has just been reached by hiring, which gets a pop of its own; later levels play the
  // effect here.
  if (m_Record->lv == 1) {
    Pop_NewAss::Open(Common_StringArgs{m_Cfg->ID});
  } else {
    m_LevelUpFX->node()->SetAsLastSibling();
    m_LevelUpFX->Play("LevelUpFX_Animation");
  }
}

void Pop_AssistantDetails::OfferTopUp() {
  const auto next = offer();
  // Checked before the ad starts, so the player does not watch one for a level that cannot be
  // bought yet.
  if (!next || !next->RequireUnlocked()) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_AssistantDetails::BuyWithTopUp), EADReson::补足购买_升级店员);
}

// The staff may have collected money since the offer was made, so the ad never lowers what the bag holds.
void Pop_AssistantDetails::BuyWithTopUp() {
  // Only the shortfall is granted: with a price of 500 and 320 in the bag it is 180, and Buy then
  // finds the exact price. With 600 in the bag nothing is added.
  if (const auto next = offer(); next && Bag::Money()->Count() < next->price) {
    Purse::Grant(GoodsID::ID_Money, next->price - Bag::Money()->Count());
  }
  Buy();
}

void Pop_AssistantDetails::SkipSeniority() {
  // Moving the end of the wait to the current server time ends it. Nothing is drawn here: Redraw
  // is registered in OnOpen as the observer's time-over callback, and the check that follows is
  // made at once.
  GameDataMgr::_AssistantUserData()->SetSeniorityEndTime(m_Cfg->ID, TimeHelper::GetServerTime());
  Observer()->CheckHaveAnySeniorityTimeOver();
}
