/*
 * Prepares a bus tour by letting the player settle the store and the guide. OnOpen picks a default
 * store, lists the recruited guides and clears the guide choice; RefreshUI then draws all four
 * parts from those members. Changing the store or tapping a guide alters a member and redraws
 * everything, because the score colour depends on both. OnNext checks the bus, the guide and the
 * store before it plays the Next animation, and OpenOneLineGame passes the two choices to the
 * puzzle.
 */
#include "minigames/bustour/screens/Pop_BusTGroupTGSet.h"

#include <cstdio>
#include "minigames/bustour/model/BusTourService.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/player/PlayerUserData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/bustour/model/BusTourGroupUserData.h"
#include "minigames/bustour/screens/Pop_BusTGroupTASelect.h"
#include "minigames/bustour/screens/Pop_OneLineGame.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/Sol_TGroupTGCell.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/TAStoreUserDataArgs.h"

REGISTER(Pop_BusTGroupTGSet)

namespace {

// The constant exists for its initialiser, which registers the opener at start-up. Code that calls
// BusTourService::openSetup can thus open this screen without including it.
const bool kSetupHooked = (
    BusTourService::openSetup = [] { Pop_BusTGroupTGSet::Open(); }, true);

constexpr char kInState[] = "Pop_BusTGroup_In";
constexpr char kNextState[] = "Pop_BusTGroup_Next";
constexpr char kOutState[] = "Pop_BusTGroup_Out";

// Gives the colour as eight hex digits, red first and alpha last. A channel of 0.5 is 127.5 of
// 255, rounds to 128 and is written 80.
std::string HexOf(const Color& color) {
  const auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
  // Clamping holds each channel to two digits, so eight digits and the terminator take 9 of the 10
  // chars.
  char text[10];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  return text;
}

// A store that is missing, unbuilt or short of spots has some other status and is refused by
// OnNext.
bool CanTour(EBusTourStoreStatus status) {
  return status == EBusTourStoreStatus::Toured || status == EBusTourStoreStatus::New;
}

}  // namespace

// --- The set-up

Ref<Pop_BusTGroupTGSet> Pop_BusTGroupTGSet::Open() { return PopMgr::Instance()->Open<Pop_BusTGroupTGSet>(); }

// Replaces the defaults set by OnOpen, so it has to come after Open. It draws nothing itself; the
// caller follows it with RefreshUI.
Ref<Pop_BusTGroupTGSet> Pop_BusTGroupTGSet::SetTAStoreAndTG(Shared<const TAStoreCfgsItem> store,
                                                            Shared<const TGCfgsItem> guide) {
  m_TAStoreCfg = std::move(store);
  m_CurSelectTGCfgsItem = std::move(guide);
  return this;
}

void Pop_BusTGroupTGSet::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_BusTGroupTGSet::OnClose));
  SetOnClick(m_UIBtn_Next, Bind(this, &Pop_BusTGroupTGSet::OnNext));
  SetOnClick(m_UIBtn_ChangeTA, Bind(this, &Pop_BusTGroupTGSet::OnChangeTA));
  SetOnClick(m_UIBtn_SeeTG, Bind(this, &Pop_BusTGroupTGSet::OnSeeTG));
}

void Pop_BusTGroupTGSet::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto stores = GameDataMgr::TAStoreCfgs();
  m_TAStoreCfg = stores->GetConfig(GameDataMgr::_BusTourGroupUserData()->lastTGroupTAStoreID());
  // Without a config for the last toured store the first configured one is offered. The store
  // stays null only when there are no configs.
  if (!m_TAStoreCfg && !stores->GetListCopy().empty()) m_TAStoreCfg = stores->GetListCopy().front();
  ListGuides();
  m_CurSelectTGCfgsItem = nullptr;
  m_Anim->Play(kInState);
}

void Pop_BusTGroupTGSet::ListGuides() {
  m_FullCondTGL.clear();
  const auto guides = GameDataMgr::_TGUserData();
  for (const auto& guide : GameDataMgr::TGCfgs()->GetListCopy()) {
    if (guides->TGIsRecruit(guide->ID)) m_FullCondTGL.push_back(guide);
  }
  // Highest score first. The stable sort keeps config order among equals: scores 40, 70, 40 become
  // 70 and then the two 40s as they were.
  std::ranges::stable_sort(m_FullCondTGL, std::greater{},
                           [&](const auto& guide) { return guides->GetTGScore(guide->ID); });
}

void Pop_BusTGroupTGSet::RefreshUI(const OpenData&) {
  DrawCover();
  DrawDestination();
  DrawGuideChoice();
  DrawBusLoad();
}

void Pop_BusTGroupTGSet::DrawCover() {
  m_KVTxt_AgencyName->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
  m_KVTxt_CusNum->SetText(
      MString::Format(_ToLanguage("Pop_BusTGroupTGSet_1002_F1"), GameDataMgr::_BusTourGroupUserData()->inBusCusNum()));
}

void Pop_BusTGroupTGSet::DrawDestination() {
  const auto world = GameDataMgr::_RouteUserData();
  const auto bus = GameDataMgr::_BusTourGroupUserData();
  m_KVTxt_BestScore->SetActive(static_cast<bool>(m_TAStoreCfg));
  // Everything that depends on the store is hidden first, so the early return below leaves no mark
  // or award from an earlier draw.
  for (const auto& slot : m_AwardPoolL) slot->SetActive(false);
  m_Tran_TANew->SetActive(false);
  bool otherIsNew = false;
  for (const auto& store : world->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded)) {
    const std::string& id = store->taStoreId();
    // The chosen store is left out because it has its own mark. If it alone is new, the change
    // button shows nothing.
    otherIsNew |= (!m_TAStoreCfg || id != m_TAStoreCfg->ID) && bus->GetTAStoreStatus(id) == EBusTourStoreStatus::New;
  }
  m_Tran_ChangeTANew->SetActive(otherIsNew);
  if (!m_TAStoreCfg) return;

  const std::string& id = m_TAStoreCfg->ID;
  LoadSpriteAsync(m_KVImg_TAIcon, ABNames::ui, world->GetTAIconRes(id));
  m_KVTxt_Star->SetText(std::to_string(world->GetTAStoreServiceCurTotalLv(id)));
  const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaByTAStoreId(id);
  m_KVTxt_TAName->SetText(area ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(area->ID) : "");
  const std::vector<std::string> awards{m_TAStoreCfg->BusTGroupAwardGoodsId, "goods_contract"};
  // Stops at the shorter of the two lists. With a single slot just the store's own award is shown,
  // and slots beyond the second stay hidden.
  for (size_t i = 0; i < awards.size() && i < m_AwardPoolL.size(); ++i) {
    m_AwardPoolL[i]->SetActive(true);
    m_AwardPoolL[i]->Init(GoodsItem(awards[i], int64_t{0})).RefreshUI();
  }
  m_Tran_TANew->SetActive(bus->GetTAStoreStatus(id) == EBusTourStoreStatus::New);
  const auto record = bus->GetBusTourGroupTAStoreData(id);
  m_KVTxt_BestScore->SetText(!record || record->bestScore() < 1
                                 ? _ToLanguage("Pop_BusTGroupTGSet_1016")
                                 : MString::Format(_ToLanguage("Pop_BusTGroupTGSet_1017_F1"), record->bestScore()));
}

int64_t Pop_BusTGroupTGSet::GuideScore(const TGCfgsItem& guide) const {
  const auto record = GameDataMgr::_TGUserData()->GetTGUserData(guide.ID);
  // A guide without a record counts as level 0, and a level without a config scores 0.
  const auto level = guide.GetCfgByLevel(record ? record->lv() : 0);
  return level ? level->GetTGScore() : 0;
}

void Pop_BusTGroupTGSet::DrawGuideChoice() {
  m_KVTxt_NeedScore->SetText(
      m_TAStoreCfg ? MString::Format(_ToLanguage("Pop_BusTGroupTGSet_1006_F1"), m_TAStoreCfg->BusTGroupTGScore) : "");
  const bool chosen = static_cast<bool>(m_CurSelectTGCfgsItem);
  m_Sol_SelectTG->SetActive(chosen);
  m_KVTxt_TGName->SetActive(chosen);
  m_KVTxt_TGScore->SetActive(chosen);
  m_Tran_ChooseTGHint->SetActive(!chosen);
  if (chosen) {
    m_Sol_SelectTG->Init(ChosenGuide(), ChosenGuide(), true);
    const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_CurSelectTGCfgsItem->RoleID);
    m_KVTxt_TGName->SetText(role ? _ToLanguage(role->NameID) : "");
    const int64_t score = GuideScore(*m_CurSelectTGCfgsItem);
    // Meeting the score exactly is enough, and without a store it never is. The result picks the
    // text colour; OnNext does not test it.
    const bool enough = m_TAStoreCfg && score >= m_TAStoreCfg->BusTGroupTGScore;
    m_KVTxt_TGScore->SetText(MString::Format(_ToLanguage("Pop_BusTGroupTGSet_1012_F2"),
                                             "#" + HexOf(enough ? m_FullTGScoreColor : m_NotFullTGScoreColor), score));
  }
  m_Tran_NoTG->SetActive(m_FullCondTGL.empty());
  // Rounds up, so 9 guides need (9 + 3) / 4 = 3 rows and no guides need 0.
  const int rows = static_cast<int>((m_FullCondTGL.size() + kGuidesPerRow - 1) / kGuidesPerRow);
  m_TV_Content->Show<Sol_TGroupTGHLayout>(rows, Bind(this, [this](Sol_TGroupTGHLayout& row, int index) {
                                            const size_t first = static_cast<size_t>(index) * kGuidesPerRow;
                                            // The last row may be short. With 9 guides, row 2
                                            // starts at 8 and ends at min(9, 12) = 9, which leaves
                                            // one cell.
                                            const size_t last = std::min(m_FullCondTGL.size(), first + kGuidesPerRow);
                                            row.Init({m_FullCondTGL.begin() + first, m_FullCondTGL.begin() + last},
                                                     m_Sol_TGCellTemplate, ChosenGuide(),
                                                     Bind(this, &Pop_BusTGroupTGSet::OnGuideTapped));
                                          }));
}

// The choice is held as a pointer to const, while the guide cells take a non-const one, so the
// guide is looked up again by its id.
Shared<TGCfgsItem> Pop_BusTGroupTGSet::ChosenGuide() const {
  return m_CurSelectTGCfgsItem ? GameDataMgr::TGCfgs()->GetConfig(m_CurSelectTGCfgsItem->ID) : nullptr;
}

void Pop_BusTGroupTGSet::DrawBusLoad() {
  int64_t count = 0, limit = 0;
  // Returns whether the bus has reached its limit and fills in both numbers. The load bar, the
  // hint and the mask over Next show until it has.
  const bool full = GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit(count, limit);
  m_Tran_Load->SetActive(!full);
  m_Tran_NotFullTip->SetActive(!full);
  m_Tran_NextMask->SetActive(!full);
  if (full) return;
  m_KVTxt_Load->SetText(MString::Format(_ToLanguage("Common_1006_F2"), count, limit));
  // A limit below 1 would divide by zero, so the bar is empty then. 12 of 30 gives 0.4.
  m_Sld_Load->SetValue(limit < 1 ? 0 : static_cast<float>(count) / static_cast<float>(limit), false);
}

// A busy guide can be freed first; the list is then drawn afresh, with nobody chosen.
void Pop_BusTGroupTGSet::OnGuideTapped(Ref<Sol_TGroupTGCell> cell) {
  const Shared<TGCfgsItem> guide = cell->tgCfg();
  const auto record = GameDataMgr::_TGUserData()->GetTGUserData(guide->ID);
  if (record && record->GetTGNowStatus() != ETGStatus::None) {
    TourGuideService::SpeedUp(record, Bind(this, [this] {
                                ListGuides();
                                m_CurSelectTGCfgsItem = nullptr;
                                RefreshUI();
                              }));
    // The tap does not choose the guide. Once freed, the guide has to be tapped again.
    return;
  }
  m_CurSelectTGCfgsItem = guide;
  RefreshUI();
}

void Pop_BusTGroupTGSet::OnNext() {
  // The first check that fails decides the message: bus not full, no guide, no store, then a store
  // that cannot be toured.
  if (!GameDataMgr::_BusTourGroupUserData()->CheckInBusCusIsLimit()) {
    return UIMgr::ShowMessageCenter("View_Main_Vehicle_1002");
  }
  if (!m_CurSelectTGCfgsItem) return UIMgr::ShowMessageCenter("Pop_BusTGroupTGSet_1013");
  if (!m_TAStoreCfg) return UIMgr::ShowMessageCenter("Pop_BusTGroupTGSet_1014");
  if (!CanTour(GameDataMgr::_BusTourGroupUserData()->GetTAStoreStatus(m_TAStoreCfg->ID))) {
    return UIMgr::ShowMessageCenter("Pop_BusTGroupTGSet_1015");
  }
  // A second press during the animation would start it over.
  if (!m_Anim->IsInState(kNextState)) m_Anim->Play(kNextState);
}

// The set-up gives way to the puzzle, whose close button brings it back with the same choices.
void Pop_BusTGroupTGSet::OpenOneLineGame() {
  Pop_OneLineGame::Open(Pop_OneLineGameOpenArgs{m_TAStoreCfg, m_CurSelectTGCfgsItem});
  Close();
}

void Pop_BusTGroupTGSet::OnChangeTA() {
  const std::string current = m_TAStoreCfg ? m_TAStoreCfg->ID : "";
  const auto list = Pop_BusTGroupTASelect::Open(current);
  list->SetOnCloseCall(Bind(this, [this](Shared<const TAStoreCfgsItem> store) {
    // The list reports null when it has no selection; the present store is then kept.
    if (!store) return;
    m_TAStoreCfg = store;
    // A new store also changes the needed score and the colour of the guide's score, so the whole
    // screen is redrawn.
    RefreshUI();
  }));
  // Comes after Open, since the row is looked up in the list that OnOpen fills.
  list->JumpToTargetTAStore(current);
}

void Pop_BusTGroupTGSet::OnSeeTG() {
  PopMgr::Instance()->CloseAll({});
  TourGuideService::OpenGuides();
}

void Pop_BusTGroupTGSet::OnClose() {
  // As with Next, a repeated press must not restart the animation.
  if (!m_Anim->IsInState(kOutState)) m_Anim->Play(kOutState);
}
