/*
 * Lets the player pick a guide for a store's explore, checks the costs, pays them and opens the
 * explore window. InitData loads the store and the recruited guides, and the table asks the popup
 * for rows of cells over that list. A tap on a cell comes back to OnSelectCell, which sets
 * m_SelectTG, the choice that the big cell, the score and the start all read. OnGoExplore runs the
 * checks in order and may ask about a low score first; GoExploreGame does the paying and the
 * opening. Changes to guide status or to explore power redraw the popup while it is open.
 */
#include "minigames/explore/screens/Pop_ExploreTGSelect.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/CountCaluteUtils.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/explore/model/ExploreEvents.h"
#include "minigames/explore/model/ExploreService.h"
#include "minigames/explore/screens/ExploreOpenArgs.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "progression/model/ActionCondDataHelper.h"
#include "store/model/StoreDialogs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideService.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/Pop_CommonTip.h"
#include "ui/screens/UITransitions.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Sol_ExploreTGCell)
REGISTER(Sol_ExploreTGSelectHorLayout)
REGISTER(Pop_ExploreTGSelect)

namespace {

// A null guide scores 0. The sort in InitData, the score text and the check before the start all
// use this one value, so they agree.
int64_t GuideScore(const Shared<TGCfgsItem>& guide) {
  return guide ? GameDataMgr::_TGUserData()->GetTGScore(guide->ID) : 0;
}

void ShowShortfall(const std::string& goodsId, int64_t shortfall) {
  UIMgr::ShowMessageCenter(GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(goodsId, shortfall));
}

}  // namespace

// Guide cell

void Sol_ExploreTGCell::Init(const Ref<Pop_ExploreTGSelect>& popup, const Shared<TGCfgsItem>& guide,
                             bool isTheSelectCell) {
  m_Pop = popup;
  m_IsTheSelectCell = isTheSelectCell;
  tgCfgsItem = guide;
  // Each lookup allows for a null guide, and RefreshUI tests the results before it uses them. A
  // cell with no saved record shows level 0 and no busy mask.
  m_TGUserData = guide ? GameDataMgr::_TGUserData()->GetTGUserData(guide->ID) : nullptr;
  m_TGLevelItem = guide && m_TGUserData ? guide->GetCfgByLevel(m_TGUserData->lv()) : nullptr;
  m_RoleCfg = guide ? GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID) : nullptr;
  m_TGRarityCfgsItem = guide ? GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID) : nullptr;
  SetOnClick(m_UIBtn, Bind(this, &Sol_ExploreTGCell::OnTap), kClickSound);
  RefreshUI();
}

void Sol_ExploreTGCell::RefreshUI() {
  if (m_TGRarityCfgsItem) {
    LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, m_TGRarityCfgsItem->TGBgRes);
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, m_TGRarityCfgsItem->TGBorderRes);
    m_KVImg_Border->color = _ToColor(m_TGRarityCfgsItem->Color);
  }
  if (m_RoleCfg) LoadSpriteAsync(m_KVImg_Icon, ABNames::character, m_RoleCfg->IconRes);
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), m_TGUserData ? m_TGUserData->lv() : 0));
  // The comparison is by pointer, so it holds as long as both sides are the same config row. The
  // big cell never marks itself, since it shows nothing but the choice.
  const bool selected = !m_IsTheSelectCell && m_Pop && tgCfgsItem && m_Pop->selectTG() == tgCfgsItem;
  m_KVImg_Select->SetActive(selected);
  DrawBusyMarks();
}

// A free guide's cell keeps both marks shown under its hidden mask.
void Sol_ExploreTGCell::DrawBusyMarks() {
  // The status is read afresh on each call, which lets the repeating timer show a change without a
  // full redraw. At InExploreCD the mask and the rest mark show and the tour mark is hidden; at
  // InTourGp it is the other way round.
  const ETGStatus status = m_TGUserData ? m_TGUserData->GetTGNowStatus() : ETGStatus::None;
  m_KVImg_GreyMask->SetActive(status != ETGStatus::None);
  m_KVImg_InTour->SetActive(status != ETGStatus::InExploreCD);
  m_KVImg_Rest->SetActive(status != ETGStatus::InTourGp);
}

void Sol_ExploreTGCell::SetGuideFree() {
  if (m_TGUserData) m_TGUserData->SetExploreCDEndTime(TimeHelper::GetServerTime());
  RefreshUI();
  // The redraw above has already shown the new status, so the ticking can stop; OnEnabled starts
  // it again when the cell is next enabled.
  TimerMgr::Instance()->Destroy(TimerKey());
}

void Sol_ExploreTGCell::OnEnabled() {
  Component::OnEnabled();
  // The key comes from the cell's own hash, so each cell runs its own timer, and OnDisabled must
  // use the same key to stop it.
  TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Sol_ExploreTGCell::DrawBusyMarks));
}

void Sol_ExploreTGCell::OnDisabled() {
  TimerMgr::Instance()->Destroy(TimerKey());
  Component::OnDisabled();
}

void Sol_ExploreTGCell::OnTap() {
  // The big cell shares Init and its click handler with the row cells, so the tap is refused here.
  if (!m_IsTheSelectCell && m_Pop) m_Pop->OnSelectCell(*this);
}

// Row

void Sol_ExploreTGSelectHorLayout::Init(const Ref<Pop_ExploreTGSelect>& popup, std::vector<Shared<TGCfgsItem>> guides) {
  m_Pop = popup;
  m_Ls = std::move(guides);
  // The popup's big cell doubles as the pattern for the row cells. DrawGuide hides it while nobody
  // is chosen, so the loop further down sets the active state of each copy itself.
  const Ref<Sol_ExploreTGCell> pattern = popup->bigCell();
  while (m_SolL.size() < m_Ls.size()) {
    const auto cell = Instantiate(pattern, m_Tran_Cells);
    cell->node()->SetLocalScale(1);
    m_SolL.push_back(cell);
  }
  // The row only ever grows. If it held five guides and now gets two, the last three cells are
  // hidden, not destroyed, and are filled again by Init when a longer row needs them.
  for (size_t i = 0; i < m_SolL.size(); ++i) {
    m_SolL[i]->SetActive(i < m_Ls.size());
    if (i < m_Ls.size()) m_SolL[i]->Init(popup, m_Ls[i], false);
  }
}

// Popup

Ref<Pop_ExploreTGSelect> Pop_ExploreTGSelect::Open(const std::string& storeId) {
  return PopMgr::Instance()->Open<Pop_ExploreTGSelect>(Common_StringArgs{storeId});
}

void Pop_ExploreTGSelect::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_ExploreTGSelect::Close), kClickSound);
  SetOnClick(m_UIBtn_GoExplore, Bind(this, &Pop_ExploreTGSelect::OnGoExplore), kClickSound);
  SetOnClick(m_UIBtn_PreviewAward, Bind(this, &Pop_ExploreTGSelect::PreviewAward), kClickSound);
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupStatusChanged_Args,
                                           Bind(this, [this](const OnGeneralArgs&) {
                                             // InitData rebuilds and sorts the list again and also
                                             // clears the choice, so after a status change the
                                             // player has to pick a guide anew.
                                             InitData();
                                             RefreshUI();
                                           }));
  MEventCentre::AddListener<OnBagGoodsItemCountChangedArgs>(
      this, MEventType::OnBagGoodsItemCountChangedArgs,
      Bind(this, [this](const OnBagGoodsItemCountChangedArgs& change) {
        // Explore power is the only goods whose count is drawn here; other changes to the bag are
        // ignored.
        if (change.id == GoodsID::ID_ExplorePower) DrawCost();
      }));
}

void Pop_ExploreTGSelect::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  m_TAStoreCfgID = args ? args->m_Msg : "";
  InitData();
}

void Pop_ExploreTGSelect::OnClosed() {
  // Removes the listeners that Init added, whose callbacks would otherwise go on drawing into a
  // closed popup.
  MEventCentre::RemoveListener(this);
  Base::OnClosed();
}

void Pop_ExploreTGSelect::InitData() {
  m_SelectTG = nullptr;
  m_TAStoreCfg = GameDataMgr::TAStoreCfgs()->GetConfig(m_TAStoreCfgID);
  m_SecondAreaCfg = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(m_TAStoreCfgID);
  m_AllRecruitTGCfgL.clear();
  for (const auto& guide : GameDataMgr::TGCfgs()->GetListCopy()) {
    // A level above 0 is what counts as recruited; the other guides never reach the list.
    if (GameDataMgr::_TGUserData()->GetTGLv(guide->ID) > 0) m_AllRecruitTGCfgL.push_back(guide);
  }
  // The highest score comes first. The sort is stable, so guides with equal scores keep the order
  // of the config.
  std::ranges::stable_sort(m_AllRecruitTGCfgL, std::greater{}, &GuideScore);
}

int64_t Pop_ExploreTGSelect::RecommendScore() const {
  // With 0 as the recommended score, a guide who scores 0 or more passes the check in OnGoExplore
  // without the tip.
  if (!m_TAStoreCfg) return 0;
  return CountCaluteUtils::GetCount(
      EGoodsCountType::Func5,
      {m_TAStoreCfg->ExploreTGScoreRatioA, m_TAStoreCfg->ExploreTGScoreRatioB, m_TAStoreCfg->ExploreTGScoreRatioC});
}

int64_t Pop_ExploreTGSelect::ExplorePrice() const {
  // An explore is free of money during a tutorial. DrawCost, OnGoExplore and GoExploreGame all ask
  // here, so the price shown and the price paid follow the same rule.
  if (Tutorials::IsGuiding() || !m_TAStoreCfg) return 0;
  return m_TAStoreCfg->GetExplorePrice();
}

void Pop_ExploreTGSelect::RefreshUI(const OpenData&) {
  DrawTarget();
  DrawGuide();
  DrawCost();
  m_TV_Content->SetSource(this);
  m_TV_Content->Reload();
}

void Pop_ExploreTGSelect::DrawTarget() {
  Shared<TravelRouteCfgsItem> next;
  if (m_TAStoreCfg) {
    // The target is the first route in the store's order whose status is still None. When no route
    // is left, or the store has no config, the popup shows a fixed text and hides the picture.
    for (const auto& route : m_TAStoreCfg->TravelRouteCfgs) {
      if (GameDataMgr::_RouteUserData()->GetRouteStatus(route->ID) == ERouteStatus::None) {
        next = route;
        break;
      }
    }
  }
  if (!next) {
    m_KVImg_Target->node()->Parent()->SetActive(false);
    m_Tran_Target->SetActive(true);
    m_KVTxt_Target->SetText(_ToLanguage("Pop_ExploreTGSelect_1002"));
    return;
  }
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(next->ID);
  m_Tran_Target->SetActive(static_cast<bool>(place));
  if (!place) return;
  m_KVImg_Target->node()->Parent()->SetActive(true);
  LoadSpriteAsync(m_KVImg_Target, ABNames::travelspoticon, place->PlaceIcon);
  m_KVTxt_Target->SetText(MString::Format(_ToLanguage("Pop_ExploreTGSelect_1003_F1"), _ToLanguage(place->NameID)));
}

void Pop_ExploreTGSelect::DrawGuide() {
  const int64_t recommended = RecommendScore();
  m_KVTxt_RecommendScore->SetText(MString::Format(_ToLanguage("Pop_ExploreTGSelect_1005_F1"), recommended));
  const bool chosen = static_cast<bool>(m_SelectTG);
  m_Sol_ExploreTGCell->SetActive(chosen);
  m_Tran_TGInfo->SetActive(chosen);
  m_KVTxt_Hint->SetActive(!chosen);
  if (!chosen) return;
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_SelectTG->RoleID);
  m_KVTxt_TGName->SetText(role ? _ToLanguage(role->NameID) : "");
  const int64_t score = GuideScore(m_SelectTG);
  m_KVTxt_TGScore->SetText(std::to_string(score));
  // A score equal to the recommended one counts as full, just as in OnGoExplore: with 300
  // recommended, 299 gets m_NotFullColor and 300 gets m_FullColor.
  m_KVTxt_TGScore->color = score < recommended ? m_NotFullColor : m_FullColor;
  m_Sol_ExploreTGCell->Init(this, m_SelectTG, true);
}

void Pop_ExploreTGSelect::DrawCost() {
  const int64_t held = Bag::ExplorePower()->Count();
  const int64_t cap = GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
  const int64_t cost = GameDataMgr::_RouteUserData()->GetCurExplorePowerConsume();
  const std::string line = MString::Format(_ToLanguage("Common_1006_F2"), held, cap);
  // The colour tells whether one explore can be paid, not whether the store of power is full: 6
  // held of 30 with a cost of 5 is drawn in m_FullColor.
  m_KVTxt_Power->SetText(MString::Format("<Sprite={0}/>{1}", Bag::ExplorePower()->IconRes(), line),
                         held < cost ? m_NotFullColor : m_FullColor);
  std::vector<GoodsItem> costs{GoodsItem(GoodsID::ID_ExplorePower, cost)};
  // A price of 0 adds no entry, so the cost line does not show an empty amount of money.
  if (const int64_t price = ExplorePrice(); price > 0) costs.emplace_back(GoodsID::ID_Money, price);
  m_Costs->SetGoods(costs);
}

int Pop_ExploreTGSelect::GetCellCount(TableView&) {
  const size_t guides = m_AllRecruitTGCfgL.size();
  // Rounds up, so a part row still gets a cell: 12 guides give (12 + 4) / 5 = 3 rows, and no
  // guides give 0.
  return static_cast<int>((guides + Sol_ExploreTGSelectHorLayout::kPerRow - 1) / Sol_ExploreTGSelectHorLayout::kPerRow);
}

void Pop_ExploreTGSelect::SetCellData(TableView&, TableViewCell& cell) {
  const size_t first = static_cast<size_t>(cell.Index()) * Sol_ExploreTGSelectHorLayout::kPerRow;
  // The end is cut to the list, since the last row may be short: with 12 guides, row 2 runs from
  // 10 to 12 and holds two.
  const size_t end = std::min(first + Sol_ExploreTGSelectHorLayout::kPerRow, m_AllRecruitTGCfgL.size());
  std::vector<Shared<TGCfgsItem>> guides;
  for (size_t i = first; i < end; ++i) guides.push_back(m_AllRecruitTGCfgL[i]);
  cell.GetComponent<Sol_ExploreTGSelectHorLayout>()->Init(this, std::move(guides));
}

void Pop_ExploreTGSelect::OnSelectCell(const Sol_ExploreTGCell& cell) {
  const auto guide = cell.tgCfgsItem;
  const auto record = guide ? GameDataMgr::_TGUserData()->GetTGUserData(guide->ID) : nullptr;
  // A guide without a saved record cannot be chosen, and GoExploreGame relies on this when it uses
  // the record.
  if (!record) return;
  if (record->GetTGNowStatus() != ETGStatus::None) {
    // A tap on a busy guide leads to the speed-up and leaves the current choice alone; once it is
    // done, the redraw lets the player tap again to choose.
    TourGuideService::SpeedUp(record, Bind(this, [this] { RefreshUI(); }));
    return;
  }
  m_SelectTG = guide;
  RefreshUI();
}

void Pop_ExploreTGSelect::OnGoExplore() {
  if (!m_SelectTG) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_ExploreTGSelect_1008"));
  const int64_t cost = GameDataMgr::_RouteUserData()->GetCurExplorePowerConsume();
  int64_t shortfall = 0;
  // These checks take nothing from the bag; they only stop at the first cost that falls short and
  // tell the player by how much. Lack of power also opens the store dialog, while lack of money
  // shows just the message.
  if (!GameDataMgr::_InBagItemUserData()->CheckConsum(GoodsID::ID_ExplorePower, cost, shortfall)) {
    ShowShortfall(GoodsID::ID_ExplorePower, shortfall);
    StoreDialogs::OpenGoodsNotEnough(GoodsItem(GoodsID::ID_ExplorePower, cost));
    return;
  }
  if (!GameDataMgr::_InBagItemUserData()->CheckConsum(GoodsID::ID_Money, ExplorePrice(), shortfall)) {
    return ShowShortfall(GoodsID::ID_Money, shortfall);
  }
  // The tip takes over from here: its agree button calls GoExploreGame itself, so this path must
  // not go on to start the explore as well.
  if (GuideScore(m_SelectTG) < RecommendScore()) return OpenScoreTip();
  if (GoExploreGame()) Close();
}

void Pop_ExploreTGSelect::OpenScoreTip() {
  Pop_CommonTip::Open()
      ->SetTitle(_ToLanguage("Pop_ExploreScoreNotFullTip_1004"))
      .SetContent(_ToLanguage("Pop_ExploreScoreNotFullTip_1001"))
      .SetAgreenButtonTxt(_ToLanguage("Pop_ExploreScoreNotFullTip_1003"))
      .SetCancelButtonTxt(_ToLanguage("Pop_ExploreScoreNotFullTip_1002"))
      .SetAgreenAction(Bind(this,
                            [this](Ref<Pop_CommonTip> tip) {
                              // Payment is tested again inside GoExploreGame, as the bag may have
                              // changed while the tip was up. If it is refused, only the tip
                              // closes and the player is back at the choice.
                              if (GoExploreGame()) Close();
                              tip->Close();
                            }))
      .SetCancelAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
}

// Both costs are tested together and taken together, so a refused payment leaves the bag as it was.
bool Pop_ExploreTGSelect::GoExploreGame() {
  if (!m_SelectTG || !m_TAStoreCfg) return false;
  std::vector<GoodsItem> cost{
      GoodsItem(GoodsID::ID_ExplorePower, GameDataMgr::_RouteUserData()->GetCurExplorePowerConsume())};
  if (const int64_t price = ExplorePrice(); price > 0) cost.emplace_back(GoodsID::ID_Money, price);
  const PayResult paid = Purse::Pay(cost);
  if (!paid) {
    // A refusal that names no goods is passed on as false without a message.
    if (!paid.shortId.empty()) ShowShortfall(paid.shortId, paid.shortfall);
    return false;
  }
  const auto guide = GameDataMgr::_TGUserData()->GetTGUserData(m_SelectTG->ID);
  guide->SetExploreCDTotalDur(m_TAStoreCfg->TGExploreCD);
  // The rest is counted from the moment of payment, in server time, and not from the end of the
  // explore.
  guide->SetExploreCDEndTime(TimeHelper::GetServerTime() + m_TAStoreCfg->TGExploreCD);
  // The ids are copied into args, so the callback below reads none of the popup's fields; the
  // callers close the popup as soon as this returns true.
  const Window_ExploreGameOpenArgs args{m_TAStoreCfg->ID, m_SelectTG->ID, {}};
  UITransitions::Instance()->Play(Keep(this, [args] {
    ActionCondDataHelper::exploreGameCount.Add(1);
    // The new window opens before the world map closes, and the transition is hidden last, so the
    // swap takes place behind it.
    Window_ExploreGame::Open(args);
    WorldMapService::CloseWindow();
    MEventCentre::Broadcast(MEventType::OnStartExploreGame_NoArgs);
    UITransitions::Instance()->Hide();
  }));
  return true;
}

void Pop_ExploreTGSelect::PreviewAward() {
  if (!m_TAStoreCfg) return;
  Pop_GoodsPoolOpenArgs args;
  args.m_MaxRowCount = 3;
  args.m_ExtraHeight = 0;
  args.m_TitleStr = _ToLanguage("Pop_GoodsPool_1002");
  args.m_MinGrildCount = {4, 3};
  // The ids go in the order of the store's pools, one for each pool, with duplicates kept.
  for (const auto& pool : m_TAStoreCfg->ExploreAwardPools) args.m_Ids.push_back(pool.GoodsID);
  StoreDialogs::OpenGoodsPool(std::move(args));
}

namespace {
// The other features offer an explore through the explore's service.
const bool kExploreServiceFilled = (
    ExploreService::chooseGuide = [](const std::string& storeId) { Pop_ExploreTGSelect::Open(storeId); }, true);
}  // namespace
