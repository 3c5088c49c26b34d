/*
 * Shows one facility and sells its next level, for the full price or for the money at hand plus an
 * ad. RefreshUI reads level, level rows and delivery state from the saved data before it draws,
 * and delivery events for this facility lead back to it. Both ways of buying pay first and then
 * meet in LevelUp, which saves the level and either shows the wait or goes straight to the result.
 * m_OnClose holds the way back to the caller; it is dropped when the popup leaves for the scene or
 * for a jump.
 */
#include "hall/screens/Pop_ViewEquipDetails.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/player/TravelScoreGain.h"
#include "engine/ui/Slider.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallRedDots.h"
#include "hall/model/SlotTypes.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "store/model/AdsPlayMgr.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/views/ViewBase.h"
#include "ui/views/ViewMgr.h"
#include "ui/widgets/PriceBtnTpl.h"

REGISTER(Pop_ViewEquipDetails)

namespace {

// The first wording is for a facility still at level 0, the second for any level above it.
constexpr LevelUpPanel::Wording kBuying{"Pop_EquipDetails_1013", "Pop_EquipDetails_1011", "Pop_EquipDetails_1016"};
constexpr LevelUpPanel::Wording kLevelling{"Pop_EquipDetails_1014", "Pop_EquipDetails_1012", "Pop_EquipDetails_1015"};

// In this order a lack of goods is named before a lack of money.
bool PayGoodsThenMoney(const LevelOffer& offer, int64_t money) {
  // The cost is built in a copy, so the offer keeps its own goods. The money is a separate
  // argument because a top-up may pay less than the price.
  std::vector<GoodsItem> cost = offer.goods;
  cost.emplace_back(GoodsID::ID_Money, money);
  return LevelOffer::Pay(cost);
}

void FocusCameraOn(const ViewEquipCfgsItem& facility) {
  const Ref<ViewBase> view =
      ViewMgr::Instance()->Find(EnumName(facility.IsOutside() ? EGameView::View_Main : EGameView::View_Hall));
  if (!view) return;

  Vector3 offset{};
  const auto place = ParseEnum<ESlotViewMain>(facility.DecType);
  // Station and vehicle are both framed by the station's place. With the station at x 12 and the
  // view at x 2, the offset is 10; other facilities keep an offset of 0.
  if (facility.IsOutside() && (place == ESlotViewMain::Station || place == ESlotViewMain::Vehicle)) {
    const auto station = ViewMgr::Instance()->FindSlot_Main<Slot_Base>(ESlotViewMain::Station);
    if (station) offset.x = station->node()->Position().x - view->node()->Position().x;
  }
  view->sceneNode->Focus(offset);
}

}  // namespace

Ref<Pop_ViewEquipDetails> Pop_ViewEquipDetails::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_ViewEquipDetails>(data);
}

Ref<Pop_ViewEquipDetails> Pop_ViewEquipDetails::SetOnCloseCall(Action<> action) {
  m_OnClose = std::move(action);
  return this;
}

void Pop_ViewEquipDetails::Init(const OpenData&) {
  m_PriceBtn_BuyOrUpLv->SetOnClick(Bind(this, &Pop_ViewEquipDetails::Buy));
  SetOnClick(m_Panel->m_UIBtn_AdFill, Bind(this, &Pop_ViewEquipDetails::OfferTopUp));
  SetOnClick(m_Panel->m_UIBtn_SkipWait, Bind(this, [this] {
               AdsPlayMgr::Reward()->Play(Keep(this, &Pop_ViewEquipDetails::SkipDelivery), EADReson::立刻送达设施);
             }));
  MEventCentre::AddListener(this, MEventType::OnViewEquipDeliverStatusChangedArgs,
                            Bind(this, &Pop_ViewEquipDetails::OnDeliveryChanged));
}

void Pop_ViewEquipDetails::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  TopResCT::LiftAbovePopups();
  if (const auto args = data.As<Common_StringArgs>()) m_EquipId = args->m_Msg;
  m_Cfg = GameDataMgr::ViewEquipCfgs()->GetConfig(m_EquipId);
  if (!m_Cfg) return;

  ReadSavedData();
  // The row is checked before offer() is dereferenced. While the next level is locked, the
  // facility keeps its new mark; otherwise the saved mark and its red dot are cleared together.
  if (!m_NextLvCfg || !offer()->IsUnlocked()) return;
  GameDataMgr::_ViewEquipUserData()->ClearNew(m_EquipId);
  const auto dot = m_Cfg->IsOutside() ? RedDotTypes::FBtnEquipNew_outside_Item : RedDotTypes::FBtnEquipNew_In_Item;
  ReddotMgr::Instance()->MarkReddot(dot, false, m_EquipId);
}

void Pop_ViewEquipDetails::OnClosed() {
  Base::OnClosed();
  // The action is taken out before it runs, so it runs once, and an action that opens this popup
  // again can set a new one without losing it.
  std::exchange(m_OnClose, {})();
}

void Pop_ViewEquipDetails::OnRecycled() { MEventCentre::RemoveListener(this); }

// Needs m_Cfg, which both callers check first. Level, rows and delivery flag are read together so
// that they always describe the same moment.
void Pop_ViewEquipDetails::ReadSavedData() {
  const auto entry = GameDataMgr::_ViewEquipUserData()->GetEquipData(m_EquipId);
  m_Lv = entry->lv();
  m_LvCfg = m_Cfg->GetTargetLvCfg(m_Lv);
  m_NextLvCfg = m_Cfg->GetTargetLvCfg(m_Lv + 1);
  m_IsInDeliver = entry->isInDeliver();
}

void Pop_ViewEquipDetails::OnDeliveryChanged(const OnCommonStringArgs& facility) {
  if (facility.msg == m_EquipId) RefreshUI();
}

void Pop_ViewEquipDetails::RefreshUI(const OpenData&) {
  if (!m_Cfg) return;
  ReadSavedData();
  DrawHeader();

  const auto& wording = m_Lv > 0 ? kLevelling : kBuying;
  // Nothing is on sale during a delivery, so conditions, costs and buttons all get an empty offer.
  const auto onSale = m_IsInDeliver ? std::nullopt : offer();
  m_Panel->ShowEffects(m_Lv, m_LvCfg ? &m_LvCfg->Affects : nullptr, m_NextLvCfg ? &m_NextLvCfg->Affects : nullptr,
                       std::bind_front(&ViewEquipCfgsItem::GetBeforTargetAffects, m_Cfg));
  // The id is copied now, so that LeaveAfterJump can compare it with the facility shown after the
  // jump.
  m_Panel->ShowConditions(onSale, wording, Bind(this, [this, id = m_EquipId] { LeaveAfterJump(id); }));
  m_Panel->ShowCosts(onSale);
  m_Panel->ShowButtons(onSale, wording, m_IsInDeliver);
  // The wait is hidden first and comes back only if the routine below finds a delivery under way.
  m_Panel->HideWait();
  StartRoutine("Delivery", CountDownDelivery());
}

void Pop_ViewEquipDetails::DrawHeader() {
  m_KVTxt_Title->SetText(_ToLanguage(m_Lv > 0 ? "Pop_EquipDetails_1002" : "Pop_EquipDetails_1001"));
  m_KVTxt_UnlockDes->SetActive(!m_Cfg->UnlockDesID.empty());
  m_KVTxt_UnlockDes->SetText(_ToLanguage(m_Cfg->UnlockDesID));
  m_Tran_Lv->SetActive(m_Lv > 0);
  m_KVTxt_Lv->SetText(LevelUpPanel::LevelText(m_Lv, m_Cfg->GetMaxLv()));

  const auto look = m_LvCfg ? m_LvCfg : m_NextLvCfg;
  if (!look) return;
  m_KVTxt_Name->SetText(_ToLanguage(look->NameID));
  m_KVTxt_Des->SetText(_ToLanguage(look->DescriptionID));
  m_KVImg_Icon->SetSprite(LoadSprite(ABNames::equip, look->ItemIcon));
  DrawLookStage(*look);
}

// How many of the levels that share this look have been reached.
void Pop_ViewEquipDetails::DrawLookStage(const HallEquipLV& look) {
  const auto alike = _Where(m_Cfg->EquipLVs, [&](const auto& row) { return row->ItemIcon == look.ItemIcon; });
  const auto reached = std::ranges::count_if(alike, [this](const auto& row) { return row->Level <= m_Lv; });
  // With icons a, a, b, b for levels 1 to 4, level 3 has reached one of the two b levels, which
  // gives 0.5. Before the purchase nothing is reached and the slider is at 0. The casts keep the
  // division from dropping the fraction.
  m_Sld_LookStage->SetValue(static_cast<float>(reached) / static_cast<float>(alike.size()));
}

Routine Pop_ViewEquipDetails::CountDownDelivery() {
  const auto entry = GameDataMgr::_ViewEquipUserData()->GetEquipData(m_EquipId);
  while (entry->isInDeliver()) {
    m_Panel->ShowWait("Pop_EquipDetails_1018_F1", entry->DeliverSecondsLeft(), m_LvCfg ? m_LvCfg->DeliverSecond : 0);
    co_await WaitSeconds(1);
  }
}

void Pop_ViewEquipDetails::Buy() {
  const auto next = offer();
  // The order matters: payment is tried last, so nothing is spent while there is no next level or
  // its conditions are unmet.
  if (!next || !next->RequireUnlocked() || !PayGoodsThenMoney(*next, next->price)) return;
  LevelUp(m_PriceBtn_BuyOrUpLv->node());
  Tutorials::HideHandTipClick();
}

void Pop_ViewEquipDetails::OfferTopUp() {
  if (!m_NextLvCfg || !offer()->RequireUnlocked()) return;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_ViewEquipDetails::BuyWithTopUp), EADReson::补足购买_升级设施);
}

// The staff may have collected money since the offer was made: what is above the price stays in the bag.
void Pop_ViewEquipDetails::BuyWithTopUp() {
  const auto next = offer();
  // The goods are paid in full; only the money may fall short. With a price of 500, a bag of 300
  // pays 300, and a bag of 800 pays 500.
  if (!next || !PayGoodsThenMoney(*next, std::min(Bag::Money()->Count(), next->price))) return;
  // The panel may be gone after an ad. A null button fits only a popup that is no longer active,
  // as LevelUp reads its position after checking for that.
  LevelUp(m_Panel ? m_Panel->m_UIBtn_AdFill->node() : nullptr);
}

void Pop_ViewEquipDetails::LevelUp(const Ref<Node>& button) {
  // The level is saved before the check for an active popup, so a paid purchase stands even if the
  // popup has gone.
  GameDataMgr::_ViewEquipUserData()->UpLvEquip(m_EquipId, m_NextLvCfg->Level, true);
  if (!IsActiveAndEnabled()) return;

  // This also renews m_IsInDeliver, which the next line needs: with a delivery under way the popup
  // stays open and shows the wait.
  RefreshUI();
  if (!m_IsInDeliver) ShowResult();
  HudCounters::FlyScorePoint(TravelScoreGain::kAgency, button->Position());
}

void Pop_ViewEquipDetails::SkipDelivery() {
  GameDataMgr::_ViewEquipUserData()->SetEquipDeliverTime(m_EquipId, TimeHelper::GetServerTime());
  ShowResult();
}

void Pop_ViewEquipDetails::ShowResult() {
  // Without this, closing would run the caller's action, such as reopening the facility list over
  // the view that is about to be focused.
  m_OnClose = {};
  PopMgr::Instance()->CloseAll({"Pop_TravelLvUpLv"});
  FocusCameraOn(*m_Cfg);
}

// A jump to another facility has opened this very popup again, and that must stay.
void Pop_ViewEquipDetails::LeaveAfterJump(const std::string& shownId) {
  // If the popup showed A and the jump opened it for B, m_EquipId is now B while shownId is still
  // A, so it stays open. After a jump elsewhere the two match and it closes without going back to
  // the caller.
  if (m_EquipId != shownId) return;
  m_OnClose = {};
  Close();
}
