/*
 * Drives two popups: one shows a single guide and lets the player recruit it, raise it or shorten
 * its wait, the other swaps universal fragments for that guide's own. The first works from a
 * snapshot: DataStep reads level, configs and cost from the game data, and RefreshUI draws them,
 * asking the bag for amounts as it goes. Handlers that change something therefore end with
 * DataStep and then RefreshUI; the reverse order would draw the old level. LevelUp and FillByAd
 * pay the cost and store the new level. The convert popup reports back only through its close
 * callback.
 */
#include "tourguides/screens/Pop_TGDetails.h"

#include "characters/UICharacter.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/conditions/ConditionHelper.h"
#include "data/goods/Bag.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_NewTGInfo.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/text/CustomImageText.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/PropertyChangeTemplete.h"

REGISTER(Pop_TGDetails)
REGISTER(Pop_TGConvert)

namespace {

constexpr char kExp[] = "goods_guide_EXP";
// A prefix, compared case-sensitively, so it matches each guide's own fragments but neither kExp
// nor the "goods_guide_OmnipotentTG" ids.
constexpr char kGuideDebris[] = "goods_guide_TG";

// Gives back a copy of the first match, so the result stays valid after DataStep refills the list
// it came from; no match gives nullopt.
std::optional<GoodsItem> EntryOf(const std::vector<GoodsItem>& goods, const std::function<bool(const GoodsItem&)>& is) {
  const auto found = std::ranges::find_if(goods, is);
  return found == goods.end() ? std::nullopt : std::optional<GoodsItem>(*found);
}

std::optional<GoodsItem> ExpEntry(const std::vector<GoodsItem>& goods) {
  return EntryOf(goods, [](const GoodsItem& each) { return each.GoodsID == kExp; });
}

std::optional<GoodsItem> FragmentEntry(const std::vector<GoodsItem>& goods) {
  return EntryOf(goods, [](const GoodsItem& each) { return each.GoodsID.starts_with(kGuideDebris); });
}

}  // namespace

Ref<Pop_TGDetails> Pop_TGDetails::Open(const Pop_TGDetailsOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_TGDetails>(args);
}

// Replaces any earlier callback and returns the window, so the call can be chained onto Open.
Ref<Pop_TGDetails> Pop_TGDetails::SetOnCloseCall(Action<> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_TGDetails::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGDetails::Close));
  m_PriceBtn_Compound->SetOnClick(Bind(this, &Pop_TGDetails::OnCompound));
  m_PriceBtn_UpLv->SetOnClick(Bind(this, &Pop_TGDetails::OnUpLv));
  SetOnClick(m_UIBtn_Convert, Bind(this, &Pop_TGDetails::OnConvert));
  SetOnClick(m_UIBtn_ADFill, Bind(this, &Pop_TGDetails::OnADFill));
  SetOnClick(m_UIBtn_SpeedUp, Bind(this, &Pop_TGDetails::OnSpeedUp));
}

// The top bar raised here is put back in Close, so the two calls must stay paired. Opening also
// clears this guide's "TourGuide_Find" red dot, which needs m_TGCfg to be set first.
void Pop_TGDetails::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto bar = TopResCT::ins()) bar->ChangeTopGroupOrder(TopResCT::kAbovePopups);
  if (const auto args = data.As<Pop_TGDetailsOpenArgs>()) m_TGCfg = args->m_TgCfg;
  if (m_TGCfg) ReddotMgr::Instance()->MarkReddot("TourGuide_Find", false, m_TGCfg->ID);
  DataStep();
}

// Refills the whole snapshot for m_TGCfg. Without a config it returns early and leaves the other
// members as they were, which is why RefreshUI checks for null again.
void Pop_TGDetails::DataStep() {
  if (!m_TGCfg) return;
  const auto guides = GameDataMgr::_TGUserData();
  m_TGData = guides->GetTGUserData(m_TGCfg->ID);
  m_Lv = guides->GetTGLv(m_TGCfg->ID);
  m_TGLvCfg = m_TGCfg->GetCfgByLevel(m_Lv);
  // Null here means there is no further level: RefreshUI then shows the top-level mark and
  // DrawButtons hides the button group.
  m_TGNextLvCfg = m_TGCfg->GetCfgByLevel(m_Lv + 1);
  m_TGRarityCfgsItem = GameDataMgr::TGRarityCfgs()->GetConfig(m_TGCfg->RarityID);
  m_RoleCfgsItem = GameDataMgr::RoleCfgs()->GetConfig(m_TGCfg->RoleID);
  // Reset before the search, so that a rarity without a matching row does not keep the item found
  // for an earlier guide.
  m_OmnipotentDebrisItem = nullptr;
  for (const auto& row : GameDataMgr::InBagItemCfgs()->GetDataByIDPreFix("goods_guide_OmnipotentTG")) {
    // The first number in the row's SingleValue is the quality the universal fragment serves. For
    // a guide of quality 3, a row starting with 2 is passed over and the first one starting with 3
    // is taken.
    if (m_TGRarityCfgsItem && LongAt(row->SingleValue, 0) == m_TGRarityCfgsItem->Quality) {
      m_OmnipotentDebrisItem = row;
      break;
    }
  }
  // The cost of the step to the next level, so a guide at level 0 gets the cost of level 1, which
  // is its recruitment.
  m_ConsumeL = m_TGCfg->GetTargetLvConsume(m_Lv + 1);
}

void Pop_TGDetails::RefreshUI(const OpenData&) {
  // The Draw methods below use these three without checking them, so nothing is drawn until all
  // are found.
  if (!m_TGCfg || !m_TGRarityCfgsItem || !m_RoleCfgsItem) return;
  DrawBase();
  DrawStatus();
  DrawProperties();
  DrawNeeds();
  m_KVImg_TopLv->SetActive(!m_TGNextLvCfg);
  DrawButtons();
}

void Pop_TGDetails::DrawBase() {
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, m_TGRarityCfgsItem->TGBgRes);
  LoadSpriteAsync(m_KVImg_Border, ABNames::ui, m_TGRarityCfgsItem->TGBorderRes);
  m_KVImg_Border->color = _ToColor(m_TGRarityCfgsItem->Color);
  m_Figure->SetRoleId(m_RoleCfgsItem->ID);
  // Level 0 stands for a guide not yet recruited: the text is emptied and its holder hidden, so no
  // "level 0" appears.
  m_KVTxt_Lv->SetText(m_Lv != 0 ? MString::Format(_ToLanguage("Common_1012_F1"), m_Lv) : "");
  m_Tran_Lv->SetActive(m_Lv != 0);
  m_KVTxt_Name->SetText(MString::Format(_ToLanguage("Pop_TGDetails_1001_F3"), _ToLanguage(m_RoleCfgsItem->NameID),
                                        m_TGRarityCfgsItem->Color, _ToLanguage(m_TGRarityCfgsItem->NameID)));
  m_KVTxt_Score->SetText(
      MString::Format(_ToLanguage("Pop_TGDetails_1002_F1"), m_TGLvCfg ? m_TGLvCfg->GetTGScore() : 0));
  m_KVTxt_Des->SetText(_ToLanguage(m_RoleCfgsItem->Describe));
  const std::string debris = m_TGCfg->GetCorrespondDebrisID();
  m_KVTxt_Debris->SetText(std::to_string(GameDataMgr::_InBagItemUserData()->GetAmountById(debris)));
  LoadSpriteAsync(m_KVImg_DebrisIcon, ABNames::ui, GameDataMgr::InBagItemCfgs()->GetItemIconRes(debris));
}

// The object's hash code ties the key to this window object rather than to the class.
// AddTimerRepeat, IsRunning and Destroy must all be given the same key.
std::string Pop_TGDetails::TimerKey() const { return "Pop_TGDetails" + std::to_string(GetHashCode()); }

// Asks first whether the timer runs, so it can be called when none was started.
void Pop_TGDetails::StopTimer() {
  if (TimerMgr::Instance()->IsRunning(TimerKey())) TimerMgr::Instance()->Destroy(TimerKey());
}

// Draws the guide's state and is also the callback of its own timer. Each tick recomputes the
// remaining time, and the first call that finds neither tour nor rest stops the timer and shows
// the plain status text.
void Pop_TGDetails::DrawStatus() {
  int64_t remain = 0, total = 0;
  const bool isRecruited = m_Lv > 0;
  // Short-circuiting matters twice: m_TGData is touched only for a recruited guide, and the rest
  // check runs only when no tour is on, so it cannot overwrite the tour's remaining time.
  const bool onTour = isRecruited && m_TGData->CheckInTourGp(remain, total);
  const bool resting = isRecruited && !onTour && m_TGData->CheckInExploreCD(remain, total);
  m_KVTxt_Status->SetActive(!onTour && !resting);
  m_UIBtn_SpeedUp->SetActive(onTour || resting);
  m_KVTxt_StatusLine->SetActive(onTour || resting);
  m_KVTxt_Time->SetActive(onTour || resting);
  if (onTour || resting) {
    m_KVTxt_Time->SetText(MString::Format(_ToLanguage("Pop_TGDetails_1006_F1"), Tools::FormatTime1(remain, true)));
    m_KVTxt_StatusLine->SetText(_ToLanguage(onTour ? "Pop_TGDetails_1007" : "Pop_TGDetails_1008"));
    // DrawStatus runs on every tick and every RefreshUI, so the timer is added only if it is not
    // already running.
    if (!TimerMgr::Instance()->IsRunning(TimerKey())) {
      TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Pop_TGDetails::DrawStatus));
    }
    return;
  }
  StopTimer();
  m_KVTxt_Status->SetText(_ToLanguage(isRecruited ? "Pop_TGDetails_1004" : "Pop_TGDetails_1003"));
}

void Pop_TGDetails::DrawProperties() {
  std::vector<PropertyChangeInfo> rows;
  for (const auto type : {ETGPropertyType::Property1, ETGPropertyType::Property2, ETGPropertyType::Property3}) {
    const std::string icon = TGCfgs::GetTGPropertyTypeIconRes(type);
    const std::string name = TGCfgs::ConvertETGPropertyTypeTypeToStr(type);
    // With both levels known a row shows the change, say 40 and 55. Otherwise it shows a single
    // figure: the current level's at the top, the next level's before recruitment, and 0 if
    // neither exists.
    if (m_TGLvCfg && m_TGNextLvCfg) {
      rows.push_back({MString::Format(_ToLanguage("Pop_TGDetails_1010_F2"), icon, name),
                      std::to_string(m_TGLvCfg->GetProperty(type)), std::to_string(m_TGNextLvCfg->GetProperty(type))});
    } else {
      const auto& shown = m_TGLvCfg ? m_TGLvCfg : m_TGNextLvCfg;
      const int64_t value = shown ? shown->GetProperty(type) : 0;
      rows.push_back({MString::Format(_ToLanguage("Pop_TGDetails_1009_F3"), icon, name, value), "", ""});
    }
  }
  m_Properties->Show(rows);
}

void Pop_TGDetails::DrawNeeds() {
  const bool hasConditions = m_TGNextLvCfg && !m_TGNextLvCfg->UpLvCond.empty();
  m_Tran_Cond->SetActive(hasConditions);
  if (hasConditions) {
    // The title depends on whether the guide has a current level config, so recruiting and
    // levelling up are worded differently.
    m_KVTxt_CondTitle->SetText(_ToLanguage(m_TGLvCfg ? "Pop_TGDetails_1014" : "Pop_TGDetails_1013"));
    m_Conditions->Show(m_TGNextLvCfg->UpLvCond);
  }
  std::vector<GoodsItem> shown;
  for (const auto& goods : m_ConsumeL) {
    // Experience books are left out of this list because the price buttons are given that entry
    // themselves in DrawButtons.
    if (goods.GoodsID != kExp) shown.push_back(goods);
  }
  m_Tran_Consume->SetActive(!shown.empty());
  if (!shown.empty()) m_Consume->SetGoods(shown);
}

void Pop_TGDetails::DrawButtons() {
  // While the Guide03 tutorial runs, whatever the cost still lacks is granted, so that step cannot
  // stall on missing goods. It comes first because the bag amounts read further down must include
  // the grant.
  if (Tutorials::IsRuningGuideType(GuideGroupType::Guide03)) {
    for (const auto& goods : m_ConsumeL) {
      int64_t shortfall = 0;
      if (!GameDataMgr::_InBagItemUserData()->CheckConsum(goods, shortfall) && shortfall > 0) {
        Purse::Grant(goods.GoodsID, shortfall);
      }
    }
  }
  const auto exp = ExpEntry(m_ConsumeL);
  const auto fragment = FragmentEntry(m_ConsumeL);
  // Sets the three main buttons together and hides the ad button each time; only the last lines of
  // this method can show it again.
  const auto showOnly = [this](bool compound, bool upLv, bool convert) {
    m_PriceBtn_Compound->SetActive(compound);
    m_PriceBtn_UpLv->SetActive(upLv);
    m_UIBtn_Convert->SetActive(convert);
    m_UIBtn_ADFill->SetActive(false);
  };
  // No config for the current level means the guide is still to be recruited, so only the compound
  // button is offered, even when fragments are short.
  if (!m_TGLvCfg) {
    m_Tran_Btns->SetActive(true);
    showOnly(true, false, false);
    m_PriceBtn_Compound->Init("Pop_TGDetails_1018", exp).RefreshUI();
    return;
  }
  if (!m_TGNextLvCfg) {
    m_Tran_Btns->SetActive(false);
    return;
  }
  m_Tran_Btns->SetActive(true);
  // Missing fragments are handled before experience books. With a cost of 20 and 12 in the bag, 12
  // < 20 offers conversion; at 20 the level-up button takes its place.
  if (fragment && GameDataMgr::_InBagItemUserData()->GetAmountById(fragment->GoodsID) < fragment->Count()) {
    showOnly(false, false, true);
    const int64_t held =
        m_OmnipotentDebrisItem ? GameDataMgr::_InBagItemUserData()->GetAmountById(m_OmnipotentDebrisItem->ID) : 0;
    if (m_OmnipotentDebrisItem) LoadSpriteAsync(m_KVImg_ConvertIcon, ABNames::ui, m_OmnipotentDebrisItem->TagResName);
    m_KVTxt_ConvertAmount->SetText(std::to_string(held));
    return;
  }
  showOnly(false, true, false);
  m_PriceBtn_UpLv->Init("Pop_TGDetails_1019", exp).RefreshUI();
  // A level that costs no books has nothing for an ad to fill.
  if (!exp || exp->Count() <= 0) return;
  const auto bag = GameDataMgr::_InBagItemUserData();
  // VideoFixCoin is a percentage. The cast comes before the division to keep the fraction: 60
  // gives 0.6, where integer division would give 0.
  const float share = static_cast<float>(m_TGNextLvCfg->VideoFixCoin) / 100;
  // The ad is offered only when books are short, the bag passes the check against that share of
  // the cost, and the level's conditions are met.
  m_UIBtn_ADFill->SetActive(bag->GetAmountById(exp->GoodsID) < exp->Count() &&
                            bag->CheckAmountIsReach(exp->GoodsID, exp->Count(), share) &&
                            ConditionHelper::IsMeetConditions(m_TGNextLvCfg->UpLvCond));
}

// Checks conditions before paying, so an unmet one costs nothing. Returns true only after the
// goods are paid and the level stored; each failure shows a message first. The caller must make
// sure m_TGNextLvCfg is not null.
bool Pop_TGDetails::LevelUp(bool offerGoods) {
  if (const auto unmet = ConditionHelper::GetNotMeetCondition(m_TGNextLvCfg->UpLvCond)) {
    UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet, unmet->GetCusLanID()));
    return false;
  }
  const auto paid = Purse::Pay(m_ConsumeL);
  if (paid) {
    // m_Lv is still the level from the last DataStep, and stays so until the caller reloads.
    GameDataMgr::_TGUserData()->SetTGLv(m_TGCfg->ID, m_Lv + 1);
    return true;
  }
  if (paid.shortId.starts_with(kGuideDebris)) {
    UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGDetails_1016"));
  } else {
    UIMgr::ShowMessageCenter(GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(paid.shortId, paid.shortfall));
  }
  // The store is offered for books only, and only when the caller asks: OnUpLv does, OnCompound
  // does not. The action handed over empties m_OnClose, so once it has run, closing this window
  // calls nothing back.
  if (offerGoods && paid.shortId == kExp) {
    if (const auto exp = ExpEntry(m_ConsumeL)) {
      StoreDialogs::OpenGoodsNotEnough(*exp, Bind(this, [this] { m_OnClose = {}; }));
    }
  }
  return false;
}

void Pop_TGDetails::OnSpeedUp() {
  if (!m_TGData) return;
  Pop_ADSpeedTGTime::Open({m_TGData})->SetCloseCall(Bind(this, [this](Ref<Pop_ADSpeedTGTime>) {
    // The cached data is reloaded before drawing, so the status line and timer follow whatever the
    // speed-up window changed.
    DataStep();
    RefreshUI();
  }));
}

void Pop_TGDetails::OnUpLv() {
  if (!m_TGNextLvCfg) return;
  if (LevelUp(true)) {
    if (m_LvUpFX) m_LvUpFX->Play("LevelUpFX_Animation");
    FlyGuideScore(m_PriceBtn_UpLv->node());
  }
  // Runs after a failed attempt too, which brings the buttons in line with the current bag.
  DataStep();
  RefreshUI();
}

void Pop_TGDetails::OnADFill() {
  if (!m_TGNextLvCfg) return;
  // The button reflects the last draw, so the conditions are asked again before the player sits
  // through an ad.
  if (const auto unmet = ConditionHelper::GetNotMeetCondition(m_TGNextLvCfg->UpLvCond)) {
    return UIMgr::ShowMessageCenter(ConditionHelper::ConvertToString(*unmet, unmet->GetCusLanID()));
  }
  AdsPlayMgr::Reward()->Play(Bind(this, &Pop_TGDetails::FillByAd), EADReson::导游补足经验书升级, "");
}

// The ad pays the experience books that are missing; the rest is spent as usual.
void Pop_TGDetails::FillByAd() {
  // Works on a copy, leaving m_ConsumeL with the full price. If the level asks 100 books and the
  // bag holds 70, the copy asks 70; fragments and other goods keep their full amount.
  std::vector<GoodsItem> cost = m_ConsumeL;
  for (auto& goods : cost) {
    if (goods.GoodsID == kExp) goods = GoodsItem(kExp, GameDataMgr::_InBagItemUserData()->GetAmountById(kExp));
  }
  if (const auto paid = Purse::Pay(cost)) {
    GameDataMgr::_TGUserData()->SetTGLv(m_TGCfg->ID, m_Lv + 1);
    if (m_LvUpFX) m_LvUpFX->Play("LevelUpFX_Animation");
  } else {
    Log::e("Pop_TGDetails", "道具物品扣除失败" + paid.shortId);
  }
  DataStep();
  RefreshUI();
  FlyGuideScore(m_UIBtn_ADFill->node());
}

void Pop_TGDetails::OnCompound() {
  // LevelUp reads this config without a check.
  if (!m_TGNextLvCfg) return;
  if (LevelUp(false)) {
    m_TGData->SetTGNotNew();
    ReddotMgr::Instance()->MarkReddot("TourGuide_Compound", false, m_TGCfg->ID);
    const auto card = Pop_NewTGInfo::Open({true, false, 1, m_TGCfg->ID});
    if (card) {
      // The setters come before RefreshUI, so the card is redrawn with light, title and close text
      // switched on.
      card->SetIsShowLight(true)->SetIsShowTitle(true)->SetIsShowCloseTxt(true)->RefreshUI();
      FlyGuideScore(card->m_KVImg_Icon->node());
    }
  }
  DataStep();
  RefreshUI();
}

void Pop_TGDetails::OnConvert() {
  const auto target = FragmentEntry(m_ConsumeL);
  if (!target) return;
  // Without universal fragments of this rarity there is nothing to convert from.
  const int64_t held =
      m_OmnipotentDebrisItem ? GameDataMgr::_InBagItemUserData()->GetAmountById(m_OmnipotentDebrisItem->ID) : 0;
  // Also covers a missing universal item, since held is then 0. Past this block
  // m_OmnipotentDebrisItem is therefore not null.
  if (held < 1) {
    if (m_OmnipotentDebrisItem) {
      UIMgr::ShowMessageCenter(
          MString::Format(_ToLanguage("Pop_TGDetails_1022_F1"), _ToLanguage(m_OmnipotentDebrisItem->NameID)));
    }
    return;
  }
  Pop_TGConvert::Open({GoodsItem(m_OmnipotentDebrisItem->ID, held), *target})->SetOnCloseCall(Bind(this, [this] {
    // After a conversion the reloaded amounts decide the buttons anew: with enough fragments,
    // level-up replaces convert.
    DataStep();
    RefreshUI();
  }));
}

void Pop_TGDetails::Close() {
  Base::Close();
  if (m_OnClose) m_OnClose();
  if (const auto bar = TopResCT::ins()) bar->RecoverTopGroupOrder();
}

// The timer's callback is bound to this window, so it is stopped when the window is recycled,
// whatever state the guide is in.
void Pop_TGDetails::OnRecycled() { StopTimer(); }

Ref<Pop_TGConvert> Pop_TGConvert::Open(const Pop_TGConvertOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_TGConvert>(args);
}

Ref<Pop_TGConvert> Pop_TGConvert::SetOnCloseCall(Action<> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_TGConvert::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGConvert::Close));
  SetOnClick(m_UIBtn_Convert, Bind(this, &Pop_TGConvert::OnConvert));
}

void Pop_TGConvert::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_TGConvertOpenArgs>()) m_Args = *args;
}

void Pop_TGConvert::RefreshUI(const OpenData&) {
  m_Source->Init(m_Args.m_Source).SetShowModel(GoodsShowAmountModel::OnlyShowAmount).RefreshUI();
  m_Target->Init(m_Args.m_Target).SetShowModel(GoodsShowAmountModel::ShowCurAndNeedAndCheckEnough).RefreshUI();
}

// Converts one for one up to what is missing. If 20 are needed, 12 owned and 5 universal ones
// available, 8 are missing and min(8, 5) = 5 are exchanged. Every outcome, failure included, ends
// by closing the window.
void Pop_TGConvert::OnConvert() {
  const auto bag = GameDataMgr::_InBagItemUserData();
  // The target amount is read from the bag at the moment of the click, while the source amount is
  // the one passed in when the window was opened.
  const int64_t missing = m_Args.m_Target.Count() - bag->GetAmountById(m_Args.m_Target.GoodsID);
  const int64_t source = m_Args.m_Source.Count();
  if (missing < 1) {
    UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGConvert_4"));
  } else if (source < 1) {
    UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGConvert_5"));
  } else {
    const auto n = static_cast<int64_t>(std::min(static_cast<int32_t>(missing), static_cast<int32_t>(source)));
    // Payment comes before the grant, so no fragments are handed out if the universal ones cannot
    // be taken.
    if (Purse::Pay(m_Args.m_Source.GoodsID, n)) {
      if (Purse::Grant(m_Args.m_Target.GoodsID, n)) {
        UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGConvert_6"));
      } else {
        // The bag would not take the guide's fragments: the universal ones go back.
        Purse::Grant(m_Args.m_Source.GoodsID, n);
      }
    }
  }
  Close();
}

void Pop_TGConvert::Close() {
  Base::Close();
  // Runs after the base close; the details window uses this callback to reload and redraw.
  if (m_OnClose) m_OnClose();
}
