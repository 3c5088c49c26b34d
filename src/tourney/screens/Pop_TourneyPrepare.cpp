/*
 * Runs the screen shown before a match: it loads the next round of the race in progress, shows its
 * stations, venue and opposing guide, and lets the player choose a guide. OnOpen fills the state
 * that the refresh methods and click handlers read, so it has to run before them. A guide picked
 * in the selection window comes back through OnSelectTG, which redraws the screen. The go button
 * either starts the match or first raises a tip listing the unusable stations, whose agree
 * callback leads to the same StartMatch.
 */
#include "tourney/screens/Pop_TourneyPrepare.h"

#include "core/ExtendMethods.h"
#include "data/player/PlayerUserData.h"
#include "engine/ui/Toggle.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/observers/TourneyObserver.h"
#include "tourney/screens/Pop_TourneySchedule.h"
#include "tourney/screens/Pop_TourneyTGSelect.h"
#include "tourney/screens/TourneyOpenArgs.h"
#include "tourney/screens/TourneyStationCells.h"
#include "tutorials/model/GuideUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GrayCT.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Sol_TourneyPrepareTGCell)
REGISTER(Pop_TourneyPrepare)
REGISTER(Pop_TourneyNotSkillStationTip)

// --- Sol_TourneyPrepareTGCell

void Sol_TourneyPrepareTGCell::Init(const Shared<TGCfgsItem>& tgCfgsItem, const Shared<TGLevelItem>& tgLevelItem,
                                    const Shared<RoleCfgsItem>& roleCfgsItem, bool isFirst) {
  // The configs may be null: without a level row the label shows level 0, and without a role or
  // rarity the matching sprites are not loaded.
  tgCfg = tgCfgsItem;
  tgLvCfg = tgLevelItem;
  roleCfg = roleCfgsItem;
  m_IsFirst = isFirst;
  rarityCfg = tgCfg ? GameDataMgr::TGRarityCfgs()->GetConfig(tgCfg->RarityID) : nullptr;
  if (roleCfg) LoadSpriteAsync(m_KVImg_Icon, "character", roleCfg->IconRes);
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), tgLvCfg ? tgLvCfg->Level : 0));
  if (rarityCfg) {
    LoadSpriteAsync(m_KVImg_Border, "ui", rarityCfg->TGBorderRes);
    m_KVImg_Border->color = _ToColor(rarityCfg->Color);
  }
  // These two nodes are optional in a cell's layout, hence the null checks; m_Tran_First is
  // required.
  if (m_Tran_Select) m_Tran_Select->SetActive(false);
  if (m_Tran_GreyMask) m_Tran_GreyMask->SetActive(false);
  m_Tran_First->SetActive(m_IsFirst);
}

// --- Pop_TourneyPrepare

Ref<Pop_TourneyPrepare> Pop_TourneyPrepare::Open() { return PopMgr::Instance()->Open<Pop_TourneyPrepare>(); }

void Pop_TourneyPrepare::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneyPrepare::Close), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Help, Bind(this, [] { Pop_TourneySchedule::Open(); }), "SoundEffect_Click");
  SetOnClick(m_Tran_SelfTG->GetComponent<UIButton>(), Bind(this, &Pop_TourneyPrepare::OnSelectTGClick),
             "SoundEffect_Click");
  SetOnClick(m_UIBtn_Go, Bind(this, &Pop_TourneyPrepare::OnGoClick), "SoundEffect_Click");
}

// Everything is cleared first because the early returns below leave the remaining fields as they
// are. With no race, tournament or next round, they stay null, and the refresh methods then show
// blanks. The player's guide is cleared too, so each opening starts with none chosen.
void Pop_TourneyPrepare::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_SelfTG = nullptr;
  m_TourneyCfg = nullptr;
  m_RoundData = nullptr;
  m_RoundCfg = nullptr;
  m_TourneyTAStoreCfg = nullptr;
  m_EnemyTG = nullptr;
  m_EnemyTGLv = nullptr;
  m_EnemyRole = nullptr;
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  m_TourneyCfg = run ? GameDataMgr::TourneyCfgs()->GetConfig(run->tourneyCfgID()) : nullptr;
  if (!m_TourneyCfg) return;
  m_RoundData = run->GetNextCompeteData();
  if (!m_RoundData) return;
  m_TourneyTAStoreCfg = GameDataMgr::TourneyTAStoreCfgs()->GetConfig(m_RoundData->competeTourneyTAStoreID());
  m_RoundCfg = m_TourneyCfg->GetTourneyRoundCfg(m_RoundData->cfgID());
  m_EnemyTG = m_RoundCfg ? GameDataMgr::TGCfgs()->GetConfig(m_RoundCfg->TGID) : nullptr;
  // A non-null m_EnemyTG implies a non-null m_RoundCfg, since the line above only looks the guide
  // up when the round config exists.
  m_EnemyTGLv = m_EnemyTG ? m_EnemyTG->GetCfgByLevel(m_RoundCfg->TGLV) : nullptr;
  m_EnemyRole = GameDataMgr::RoleCfgs()->GetConfig(m_RoundData->competeRoleID());
}

void Pop_TourneyPrepare::RefreshUI(const OpenData&) {
  RefreshBaseInfo();
  RefreshEnemyTG();
  RefreshSelfTG();
  m_Tran_GoGrey->SetActive(!m_SelfTG);
}

// Texts whose data is missing are set to an empty string, so nothing from an earlier opening stays
// on screen.
void Pop_TourneyPrepare::RefreshBaseInfo() {
  if (m_TourneyCfg) {
    m_KVImg_Cup->SetSprite(LoadSprite("ui", m_TourneyCfg->IconRes));
    m_KVTxt_CupName->SetText(_ToLanguage(m_TourneyCfg->NameID));
  }
  m_KVTxt_RoundName->SetText(m_RoundCfg ? _ToLanguage(m_RoundCfg->NameID) : "");
  m_Sol_Station->SetActive(false);
  const auto stations = m_RoundData ? m_RoundData->stationDataL() : std::vector<Shared<TourneyStationUserDataArgs>>{};
  // Station cells are pooled and only grow. With 3 cells and 5 stations, i = 3 and i = 4 each add
  // one; if a later round has 2 stations, the loop after this one hides cells 2 to 4.
  for (size_t i = 0; i < stations.size(); ++i) {
    if (i >= m_StationCells.size()) m_StationCells.push_back(Instantiate(m_Sol_Station, m_Tran_StationContent));
    m_StationCells[i]->SetActive(true);
    m_StationCells[i]->Init(stations[i]);
  }
  for (size_t i = stations.size(); i < m_StationCells.size(); ++i) m_StationCells[i]->SetActive(false);
  std::string venue;
  if (m_TourneyTAStoreCfg) {
    const auto areas = GameDataMgr::SpawnAreaCfgs();
    if (const auto area = areas->GetSecondAreaByTAStoreId(m_TourneyTAStoreCfg->TAStoreID)) {
      venue = _ToLanguage(areas->GetTAFullName(area->ID));
    }
  }
  m_KVTxt_Venue->SetText(venue);
  m_KVTxt_SelfName->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
  const auto enemyAgency =
      m_TourneyCfg && m_RoundData ? m_TourneyCfg->GetTargetEnemyTACfg(m_RoundData->competeTAID()) : nullptr;
  m_KVTxt_EnemyName->SetText(enemyAgency ? _ToLanguage(enemyAgency->NameID) : "");
}

// Without an opposing guide the score to beat is 0, which the comparisons below and the selection
// window both use.
int64_t Pop_TourneyPrepare::EnemyScore() const { return m_EnemyTGLv ? m_EnemyTGLv->GetTGScore() : 0; }

void Pop_TourneyPrepare::RefreshEnemyTG() {
  m_Sol_EnemyTG->SetActive(m_EnemyTGLv != nullptr);
  m_KVTxt_EnemyScore->SetText(m_EnemyTGLv ? std::to_string(EnemyScore()) : "");
  if (!m_EnemyTGLv) return;
  m_KVTxt_EnemyScore->color = m_FullColor;
  // The higher score moves first, the player on a tie.
  const bool enemyFirst = m_SelfTG && GameDataMgr::_TGUserData()->GetTGScore(m_SelfTG->ID) < EnemyScore();
  m_Sol_EnemyTG->Init(m_EnemyTG, m_EnemyTGLv, m_EnemyRole, enemyFirst);
}

// The player's cell is created on the first choice, then hidden or refilled rather than created
// again.
void Pop_TourneyPrepare::RefreshSelfTG() {
  if (!m_SelfTG) {
    if (m_SelfTGCell) m_SelfTGCell->SetActive(false);
    m_KVTxt_SelfScore->SetText(_ToLanguage("Pop_TourneyPrepare_1001"));
    m_KVTxt_SelfScore->color = m_NotFullColor;
    return;
  }
  const auto guides = GameDataMgr::_TGUserData();
  const int64_t score = guides->GetTGScore(m_SelfTG->ID);
  if (!m_SelfTGCell) m_SelfTGCell = Instantiate(m_Sol_SelfTGTemplate, m_Tran_SelfTGAnchor);
  m_SelfTGCell->SetActive(true);
  // This test must stay the exact opposite of the one in RefreshEnemyTG so that only one side is
  // marked first. At 500 against 500 it gives true here and false there.
  m_SelfTGCell->Init(m_SelfTG, m_SelfTG->GetCfgByLevel(guides->GetTGLv(m_SelfTG->ID)),
                     GameDataMgr::RoleCfgs()->GetConfig(m_SelfTG->RoleID), score >= EnemyScore());
  m_KVTxt_SelfScore->SetText(std::to_string(score));
  // A tie keeps the full colour; only a lower score is tinted, as the missing choice is above.
  m_KVTxt_SelfScore->color = score < EnemyScore() ? m_NotFullColor : m_FullColor;
}

void Pop_TourneyPrepare::OnSelectTGClick() {
  if (!m_TourneyCfg || !m_RoundData) return;
  const auto picker = Pop_TourneyTGSelect::Open(
      Pop_TourneyTGSelectOpenArgs{EnemyScore(), m_SelfTG ? m_SelfTG->ID : "", m_TourneyCfg->ID, m_RoundData->cfgID()});
  if (picker) picker->SetOnSelectTGCall(Keep(this, &Pop_TourneyPrepare::OnSelectTG));
}

void Pop_TourneyPrepare::OnSelectTG(const std::string& selectTGID) {
  // An empty ID or the guide already chosen changes nothing, so no redraw is needed.
  if (selectTGID.empty() || (m_SelfTG && m_SelfTG->ID == selectTGID)) return;
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(selectTGID);
  if (!guide) return;
  m_SelfTG = guide;
  // A full redraw is needed because the choice also affects the opponent's first marker and the
  // grey cover on the go button.
  RefreshUI();
}

// The tip appears only if at least one station is unusable, the player has not turned the tip off
// and guide group Guide12 is complete. Otherwise the match starts at once.
void Pop_TourneyPrepare::OnGoClick() {
  if (!m_SelfTG) return UIMgr::ShowMessageCenter("Pop_TourneyPrepare_1004");
  std::vector<Shared<TourneyStationUserDataArgs>> unusable;
  for (const auto& cell : m_StationCells) {
    // Hidden pooled cells can still hold stations of an earlier round, so only active ones count.
    if (cell->ActiveSelf() && !cell->isValid && cell->data) unusable.push_back(cell->data);
  }
  const bool warn = !unusable.empty() && GameDataMgr::_TourneyUserData()->isShowNotSkillStationTip() &&
                    GameDataMgr::_GuideUserData()->IsGuideComplete(GuideGroupType::Guide12);
  if (!warn) return StartMatch();
  if (const auto tip = Pop_TourneyNotSkillStationTip::Open(Common_GeneralArgs{OpenData(unusable)})) {
    tip->SetAgreenBtnClick(Keep(this, [this](Ref<Pop_TourneyNotSkillStationTip>) { StartMatch(); }));
  }
}

void Pop_TourneyPrepare::StartMatch() {
  if (!m_SelfTG || !m_RoundData) return;
  // The chosen guide is stored for this round before the race is opened, so the race can find it
  // in the user data.
  GameDataMgr::_TourneyUserData()->SetCurRoundTourneyPlayerTG(m_RoundData->cfgID(), m_SelfTG->ID);
  TourneyObserver::OpenRace(true);
  Close();
}

// --- Pop_TourneyNotSkillStationTip

Ref<Pop_TourneyNotSkillStationTip> Pop_TourneyNotSkillStationTip::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneyNotSkillStationTip>(data);
}

void Pop_TourneyNotSkillStationTip::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Agreen, Bind(this, &Pop_TourneyNotSkillStationTip::OnAgree), "SoundEffect_Click");
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneyNotSkillStationTip::Close), "SoundEffect_Click");
  m_Tog_NeverShow->onValueChanged.Add(Bind(this, &Pop_TourneyNotSkillStationTip::OnSwitch));
}

void Pop_TourneyNotSkillStationTip::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // The old callback is dropped on opening, so a caller has to attach its own after Open returns,
  // as OnGoClick does.
  m_OnAgreen = {};
  m_InvalidStationDataL.clear();
  const auto args = data.As<Common_GeneralArgs>();
  // The list must arrive wrapped in Common_GeneralArgs, as OnGoClick sends it; otherwise the tip
  // shows no stations.
  if (const auto list = args ? args->_obj.As<std::vector<Shared<TourneyStationUserDataArgs>>>() : nullptr) {
    m_InvalidStationDataL = *list;
  }
}

void Pop_TourneyNotSkillStationTip::RefreshUI(const OpenData&) {
  // The toggle means "never show" while the stored flag means "show", so the value is inverted
  // here and again in OnSwitch: ticking it stores false.
  m_Tog_NeverShow->SetOn(!GameDataMgr::_TourneyUserData()->isShowNotSkillStationTip(), false);
  m_Sol_Station->SetActive(false);
  // Unlike the pooled cells of the prepare screen, these are destroyed and rebuilt on each
  // refresh.
  for (const auto& cell : m_Cells) {
    if (cell) Destroy(cell->node());
  }
  m_Cells.clear();
  for (const auto& station : m_InvalidStationDataL) {
    const Ref<Sol_TourneyNotSkillStation> cell = Instantiate(m_Sol_Station, m_Tran_Content);
    cell->SetActive(true);
    cell->Init(station);
    m_Cells.push_back(cell);
  }
}

Pop_TourneyNotSkillStationTip& Pop_TourneyNotSkillStationTip::SetAgreenBtnClick(AgreeCall onAgreen) {
  m_OnAgreen = std::move(onAgreen);
  return *this;
}

void Pop_TourneyNotSkillStationTip::OnAgree() {
  // The exchange empties the member before the call, so the callback runs at most once even if the
  // button is pressed again. Closing the tip by its other button never runs it, and the match does
  // not start.
  if (m_OnAgreen) std::exchange(m_OnAgreen, {})(this);
  Close();
}

void Pop_TourneyNotSkillStationTip::OnSwitch(bool on) {
  GameDataMgr::_TourneyUserData()->SetIsShowNotSkillStationTipStatus(!on);
}
