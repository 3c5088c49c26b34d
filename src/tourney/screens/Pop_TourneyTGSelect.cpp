/*
 * Lets the player pick the tour guide for a tourney round. OnOpen lists the recruited guides by
 * falling score, and RefreshUI draws the selected guide, its estimated targets and the table,
 * whose rows hold up to five cells. A tapped cell calls back into the popup, which refuses the
 * guide, offers a speed-up or selects it and redraws. The selected id reaches the opener's
 * callback when the popup closes through either button. Cells refresh their status on a repeating
 * timer while enabled.
 */
#include "tourney/screens/Pop_TourneyTGSelect.h"

#include "core/ExtendMethods.h"
#include "core/TimerMgr.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideService.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Sol_TourneyTGSelectTGCell)
REGISTER(Sol_TourneyTGSelectTGHor)
REGISTER(Pop_TourneyTGSelect)

namespace {

constexpr size_t kGuidesPerRow = 5;

// Scores the guide at the level saved for the player; a level without config counts as 0.
int64_t ScoreAtSavedLevel(const TGCfgsItem& guide) {
  const auto level = guide.GetCfgByLevel(GameDataMgr::_TGUserData()->GetTGLv(guide.ID));
  return level ? level->GetTGScore() : 0;
}

}  // namespace

// --- Sol_TourneyTGSelectTGCell

void Sol_TourneyTGSelectTGCell::Init(const Ref<Pop_TourneyTGSelect>& pop, const Shared<TGCfgsItem>& guide,
                                     bool isTheSelectCell) {
  m_Pop = pop;
  tgCfgsItem = guide;
  m_IsTheSelectCell = isTheSelectCell;
  const auto guides = GameDataMgr::_TGUserData();
  // The lookups accept a missing guide and leave null, which the drawing code below tests for.
  tgUserData = guide ? guides->GetTGUserData(guide->ID) : nullptr;
  tgLevelItem = guide ? guide->GetCfgByLevel(guides->GetTGLv(guide->ID)) : nullptr;
  roleCfg = guide ? GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID) : nullptr;
  rarityCfg = guide ? GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID) : nullptr;
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  // Read once per Init; the timer's RefreshStatus uses this stored answer and does not ask the run
  // again.
  tourneyIsUseTG = guide && run && run->CheckTGIsSelect(guide->ID);
  if (m_UIBtn) SetOnClick(m_UIBtn.Get(), Bind(this, &Sol_TourneyTGSelectTGCell::OnClick), "SoundEffect_Click");
  if (rarityCfg) {
    if (m_KVImg_HeadBg) LoadSpriteAsync(m_KVImg_HeadBg.Get(), "ui", rarityCfg->TGHeadBgRes);
    LoadSpriteAsync(m_KVImg_Border, "ui", rarityCfg->TGBorderRes);
    m_KVImg_Border->color = _ToColor(rarityCfg->Color);
  }
  if (roleCfg) LoadSpriteAsync(m_KVImg_Icon, "character", roleCfg->IconRes);
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), guides->GetTGLv(guide ? guide->ID : "")));
  // The large cell that shows the selection never marks itself; in the table the mark follows the
  // popup's selected id.
  m_Tran_Select->SetActive(!m_IsTheSelectCell && m_Pop && guide && m_Pop->selectTGID() == guide->ID);
  RefreshStatus();
}

void Sol_TourneyTGSelectTGCell::OnEnabled() {
  Base::OnEnabled();
  // Any timer left under this name is removed first, so enabling the cell again does not leave two
  // running.
  TimerMgr::Instance()->Destroy(TimerName());
  TimerMgr::Instance()->AddTimerRepeat(TimerName(), 1, Bind(this, &Sol_TourneyTGSelectTGCell::RefreshStatus));
}

void Sol_TourneyTGSelectTGCell::OnDisabled() {
  TimerMgr::Instance()->Destroy(TimerName());
  Base::OnDisabled();
}

void Sol_TourneyTGSelectTGCell::RefreshStatus() {
  // Use in this run outranks rest and touring, so those marks are switched off and the status is
  // not looked at.
  if (tourneyIsUseTG) {
    m_Tran_GreyMask->SetActive(true);
    m_Tran_Used->SetActive(true);
    m_Tran_Rest->SetActive(false);
    m_Tran_OnTour->SetActive(false);
    return;
  }
  const ETGStatus status = tgUserData ? tgUserData->GetTGNowStatus() : ETGStatus::None;
  m_Tran_Used->SetActive(false);
  // Any status but None greys the cell, even one that has no mark of its own below.
  m_Tran_GreyMask->SetActive(status != ETGStatus::None);
  m_Tran_Rest->SetActive(status == ETGStatus::InExploreCD);
  m_Tran_OnTour->SetActive(status == ETGStatus::InTourGp);
}

void Sol_TourneyTGSelectTGCell::OnClick() {
  if (m_IsTheSelectCell || !m_Pop) return;
  m_Pop->OnCellTapped(this);
}

// --- Sol_TourneyTGSelectTGHor

void Sol_TourneyTGSelectTGHor::Init(const Ref<Pop_TourneyTGSelect>& pop, const Ref<Sol_TourneyTGSelectTGCell>& pre,
                                    const std::vector<Shared<TGCfgsItem>>& ls) {
  m_TGCfgL = ls;
  // The popup passes null here, so a row copies its own template cell; that template stays hidden.
  const Ref<Sol_TourneyTGSelectTGCell> from = pre ? pre : m_Sol_Cell;
  from->SetActive(false);
  for (size_t i = 0; i < ls.size(); ++i) {
    // A row is reused for other guides: after 5 cells, a row of 2 refills the first two and hides
    // the other three.
    if (i >= m_SolL.size()) m_SolL.push_back(Instantiate(from, node()));
    m_SolL[i]->SetActive(true);
    m_SolL[i]->node()->SetName(ls[i]->ID);
    m_SolL[i]->Init(pop, ls[i], false);
  }
  for (size_t i = ls.size(); i < m_SolL.size(); ++i) m_SolL[i]->SetActive(false);
}

// --- Pop_TourneyTGSelect

Ref<Pop_TourneyTGSelect> Pop_TourneyTGSelect::Open(const Pop_TourneyTGSelectOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_TourneyTGSelect>(args);
}

// Keeps recruited guides only. The stable sort leaves equal scores in DesList order: 50, 80, 50
// becomes 80, then the two 50s in the order they came.
std::vector<Shared<TGCfgsItem>> Pop_TourneyTGSelect::ListedGuides() {
  std::vector<Shared<TGCfgsItem>> guides;
  for (const auto& guide : GameDataMgr::TGCfgs()->DesList()) {
    if (GameDataMgr::_TGUserData()->TGIsRecruit(guide->ID)) guides.push_back(guide);
  }
  std::stable_sort(guides.begin(), guides.end(),
                   [](const auto& a, const auto& b) { return ScoreAtSavedLevel(*a) > ScoreAtSavedLevel(*b); });
  return guides;
}

void Pop_TourneyTGSelect::Init(const OpenData&) {
  SetOnClick(m_UIBtn_MakeSure, Bind(this, &Pop_TourneyTGSelect::OnMakeSure), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneyTGSelect::OnCloseClick), "SoundEffect_Click");
}

void Pop_TourneyTGSelect::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Pop_TourneyTGSelectOpenArgs>();
  m_Args = args ? *args : Pop_TourneyTGSelectOpenArgs{};
  m_SelectTGID = m_Args.m_SelectTGID;
  // Cleared on opening, so SetOnSelectTGCall has to follow Open.
  m_OnSelectTG = {};
  // Taken once per opening; later refreshes redraw this list without sorting it again.
  m_TGCfgL = ListedGuides();
}

void Pop_TourneyTGSelect::RefreshUI(const OpenData&) {
  // An empty id and an id without config both count as no selection.
  const auto selected = m_SelectTGID.empty() ? nullptr : GameDataMgr::TGCfgs()->GetConfig(m_SelectTGID);
  const bool none = selected == nullptr;
  m_Tran_Score->SetActive(!none);
  m_Sol_SelectCell->SetActive(!none);
  m_Tran_NotSelectBg->SetActive(none);
  m_Tran_MakeSureGrey->SetActive(none);
  if (none) {
    m_KVTxt_Name->SetText(_ToLanguage("Pop_TourneyTGSelect_1003"));
    m_Tran_SelfFirst->SetActive(false);
    m_Tran_EnemyFirst->SetActive(false);
  } else {
    const auto role = GameDataMgr::RoleCfgs()->GetConfig(selected->RoleID);
    m_KVTxt_Name->SetText(role ? _ToLanguage(role->NameID) : "");
    const int64_t score = GameDataMgr::_TGUserData()->GetTGScore(selected->ID);
    // Meeting the recommendation is enough: against 100, a score of 100 shows the player going
    // first and 99 the enemy.
    const bool below = score < m_Args.m_RecommTGScore;
    m_KVTxt_Score->SetText(std::to_string(score));
    m_KVTxt_Score->color = below ? m_NotFullColor : m_FullColor;
    m_Tran_EnemyFirst->SetActive(below);
    m_Tran_SelfFirst->SetActive(!below);
    m_Sol_SelectCell->Init(this, selected, true);
  }
  m_KVTxt_RecommScore->SetText(std::to_string(m_Args.m_RecommTGScore));

  const auto level = none ? nullptr : selected->GetCfgByLevel(GameDataMgr::_TGUserData()->GetTGLv(selected->ID));
  m_Sol_Estimate->SetActive(false);
  const std::vector<ETGPropertyType> types = {ETGPropertyType::Property1, ETGPropertyType::Property2,
                                              ETGPropertyType::Property3};
  for (size_t i = 0; i < types.size(); ++i) {
    // The three estimate cells are made on the first refresh and reused afterwards.
    if (i >= m_Estimates.size()) m_Estimates.push_back(Instantiate(m_Sol_Estimate, m_Tran_EstimateContent));
    const int64_t value = !level                                   ? 0
                          : types[i] == ETGPropertyType::Property1 ? level->Property1
                          : types[i] == ETGPropertyType::Property2 ? level->Property2
                                                                   : level->Property3;
    // Turns the property value into a target for this tourney and round; without a selection or
    // level config it is 0.
    const int64_t target = level ? GameDataMgr::TourneyCfgs()->GetPropertyEliminateTarget(
                                       m_Args.m_TourneyCfgID, m_Args.m_TourneyRoundCfgID, value)
                                 : 0;
    m_Estimates[i]->SetActive(true);
    m_Estimates[i]->Init(static_cast<int>(types[i]), target);
  }

  const auto guides = m_TGCfgL;
  // Rounds up, so a part-filled last row counts: 12 guides give (12 + 4) / 5 = 3 rows, and none
  // give 4 / 5 = 0.
  const int rows = static_cast<int>((guides.size() + kGuidesPerRow - 1) / kGuidesPerRow);
  // The callback holds a reference to the popup, which the cells need to report taps.
  const Ref<Pop_TourneyTGSelect> self = this;
  m_TV_TGContent->Show<Sol_TourneyTGSelectTGHor>(rows, [guides, self](Sol_TourneyTGSelectTGHor& row, int index) {
    const size_t first = static_cast<size_t>(index) * kGuidesPerRow;
    // Cuts the last row short: with 12 guides, row 2 runs from 10 to min(12, 15) = 12, two cells.
    const size_t last = std::min(guides.size(), first + kGuidesPerRow);
    row.Init(self, nullptr,
             {guides.begin() + static_cast<std::ptrdiff_t>(first), guides.begin() + static_cast<std::ptrdiff_t>(last)});
  });
}

Ref<Pop_TourneyTGSelect> Pop_TourneyTGSelect::SetOnSelectTGCall(SelectCall onSelectTG) {
  m_OnSelectTG = std::move(onSelectTG);
  return this;
}

void Pop_TourneyTGSelect::OnCellTapped(const Ref<Sol_TourneyTGSelectTGCell>& cell) {
  if (!cell->tgCfgsItem) return;
  // Tested before the status, in the same order as RefreshStatus, so the answer to a tap fits the
  // mark on the cell.
  if (cell->tourneyIsUseTG) return UIMgr::ShowMessageCenter("Pop_TourneyTGSelect_1010");
  const ETGStatus status = cell->tgUserData ? cell->tgUserData->GetTGNowStatus() : ETGStatus::None;
  if (status == ETGStatus::InExploreCD || status == ETGStatus::InTourGp) {
    // A resting or touring guide is not selected by this tap; the player gets the speed-up
    // instead.
    TourGuideService::SpeedUp(cell->tgUserData);
    return;
  }
  m_SelectTGID = cell->tgCfgsItem->ID;
  // Redraws the whole popup, as the score, the estimates and the selection marks all depend on the
  // id.
  RefreshUI();
}

void Pop_TourneyTGSelect::OnMakeSure() {
  // Stays open with a message until a guide with a config is selected.
  if (m_SelectTGID.empty() || !GameDataMgr::TGCfgs()->GetConfig(m_SelectTGID)) {
    return UIMgr::ShowMessageCenter("Pop_TourneyTGSelect_1009");
  }
  OnCloseClick();
}

void Pop_TourneyTGSelect::OnCloseClick() {
  // Confirm ends here too, so the close button also hands on an id that is held; without one, the
  // popup just closes.
  if (!m_SelectTGID.empty() && m_OnSelectTG) m_OnSelectTG(m_SelectTGID);
  Close();
}
