/*
 * Draws a run's rounds as a row of cells and leads the player on to the preparation of the next
 * round. OnOpen loads the run and, if it has no rounds yet, has them drawn; RefreshUI then fills
 * the cells and starts either the reveal of a new schedule or the countdown to the next start. The
 * end of the reveal, the end of the countdown and a watched ad each lead to the preparation popup.
 * Cells work out their own look from the round data, except during the reveal, which passes them a
 * neutral state.
 */
#include "tourney/screens/Pop_TourneySchedule.h"

#include "core/ExtendMethods.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "engine/animation/Animator.h"
#include "store/model/AdsPlayMgr.h"
#include "tourney/model/TourneyCfgs.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyUserData.h"
#include "tourney/screens/Pop_TourneyPrepare.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Sol_TourneyScheduleCell)
REGISTER(Pop_TourneySchedule)

namespace {

// The venue name slides in from x 272 to x 100, a move of 172 units; its y stays as laid out.
constexpr float kVenueStartX = 272;
constexpr float kVenueEndX = 100;

// The preparation of a round, where its guide is picked.
void OpenPreparation() { Pop_TourneyPrepare::Open(); }

}  // namespace

// --- Sol_TourneyScheduleCell

void Sol_TourneyScheduleCell::Init(const Shared<TourneyCfgsItem>& tourney,
                                   const TourneyInRaceUserDataArgs::Round& data) {
  tourneyCfg = tourney;
  roundData = data;
  // The cup may be null when its config was not found, and the round's name is then left
  // unwritten. The round data itself must not be null.
  roundCfg = tourney ? tourney->GetTourneyRoundCfg(data->cfgID()) : nullptr;
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  const auto next = run ? run->GetNextCompeteData() : nullptr;
  isNextRound = next && next->cfgID() == data->cfgID();
  const auto final = tourney ? tourney->GetFinalRoundCfg() : nullptr;
  isFinalRound = final && final->ID == data->cfgID();
  // Refresh reads roundCfg, roundData and isFinalRound, so it has to come after they are set.
  Refresh(data->status(), data->result(), isNextRound);
}

// The state comes in as parameters instead of being read from roundData, so that the reveal can
// show a round as not played whatever the data says.
void Sol_TourneyScheduleCell::Refresh(ETourneyRoundStatus status, ETourneyRoundResult result, bool next) {
  if (roundCfg) m_KVTxt_RoundName->SetText(_ToLanguage(roundCfg->NameID));
  const bool hasAward = roundData && !roundData->awardCfgID().empty();
  m_Sol_Award->SetActive(hasAward && roundData->awardType() == ETourneyAwardType::Goods);
  if (hasAward && roundData->awardType() == ETourneyAwardType::Goods) {
    m_Sol_Award->Init(GoodsItem(roundData->awardCfgID(), roundData->awardAmount()))
        .SetShowModel(GoodsShowAmountModel::OnlyShowAmount)
        .RefreshUI();
  }
  const bool won = status == ETourneyRoundStatus::Won && result == ETourneyRoundResult::Won;
  m_Tran_AwardGot->SetActive(won);
  m_Tran_Final->SetActive(isFinalRound);
  m_Tran_Normal->SetActive(!isFinalRound);
  const Ref<KVImage> image = isFinalRound ? m_KVImg_FinalStatus : m_KVImg_Status;
  std::string state;
  // Being next takes precedence over being won. An unfinished final hides its status image, while
  // an unfinished normal round shows it in the normal colour.
  if (next) {
    image->SetActive(true);
    image->color = m_NextColor;
    state = isFinalRound ? "TourneyFinalSchedule_Animation_Current" : "TourneySchedule_Animation_Current";
  } else if (won) {
    image->SetActive(true);
    image->color = m_WinColor;
    state = isFinalRound ? "TourneyFinalSchedule_Animation_Win" : "TourneySchedule_Animation_Finished";
  } else {
    image->SetActive(!isFinalRound);
    image->color = m_NormalColor;
    state = isFinalRound ? "TourneyFinalSchedule_Animation_Unfinished" : "TourneySchedule_Animation_Unfinished";
  }
  // A name set beforehand through SetStatusAnimName takes the place of the state worked out above.
  if (m_StatusAnim.empty()) m_StatusAnim = state;
  if (m_StatusAnim != m_LastStatusAnim) StartRoutine("IPlayStatus", IPlayStatus());
  if (roundData) RefreshTAStoreInfo(roundData->competeTourneyTAStoreID());
}

Routine Sol_TourneyScheduleCell::IPlayStatus() {
  // The name is read only after this wait, so a SetStatusAnimName call made later in the same
  // frame still counts.
  co_await NextFrame();
  if (m_Anim && m_Anim->HasState(m_StatusAnim)) m_Anim->Play(m_StatusAnim, 0);
  m_LastStatusAnim = std::exchange(m_StatusAnim, "");
}

// Writes the venue's name as a side effect. The result tells whether the venue has a config row,
// not whether a name was written.
bool Sol_TourneyScheduleCell::ResolveVenue(const std::string& venueId) {
  const auto venue = venueId.empty() ? nullptr : GameDataMgr::TourneyTAStoreCfgs()->GetConfig(venueId);
  if (!venue) return false;
  const auto areas = GameDataMgr::SpawnAreaCfgs();
  if (const auto area = areas->GetSecondAreaByTAStoreId(venue->TAStoreID)) {
    m_KVTxt_Venue->SetText(_ToLanguage(areas->GetTAFullName(area->ID)));
  }
  return true;
}

void Sol_TourneyScheduleCell::RefreshTAStoreInfo(const std::string& venueId) {
  const bool known = ResolveVenue(venueId);
  m_KVTxt_Venue->SetActive(known);
  m_KVTxt_VenueHolder->SetActive(!known);
}

// Shows the name for the length of the slide even if the venue is unknown; RefreshTAStoreInfo then
// settles whether the name or the placeholder stays.
void Sol_TourneyScheduleCell::PlayTAStoreNameIn(const std::string& venueId) {
  ResolveVenue(venueId);
  m_KVTxt_Venue->SetActive(true);
  m_KVTxt_VenueHolder->SetActive(false);
  const Ref<Node> text = m_KVTxt_Venue->node();
  text->SetAnchoredPosition(Vector2(kVenueStartX, text->AnchoredPosition().y));
  Tween move = Tween::MoveAnchored(text, Vector2(kVenueEndX, text->AnchoredPosition().y), 0.1f).SetEase(Ease::Linear);
  m_Moves.push_back(move);
  move.OnComplete(Bind(this, [this, venueId] { RefreshTAStoreInfo(venueId); }));
}

// Kills the moves before the base class cleans up, so that none goes on with the text of a
// destroyed cell.
void Sol_TourneyScheduleCell::OnDestroyed() {
  for (Tween& move : m_Moves) move.Kill();
  m_Moves.clear();
  Base::OnDestroyed();
}

// --- Pop_TourneySchedule

Ref<Pop_TourneySchedule> Pop_TourneySchedule::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TourneySchedule>(data);
}

// With 5 rounds, 1 win gives 0, 3 wins give 2/4 = 0.5 and 5 wins give 1; no win gives -1/4, which
// is clamped to 0. A single round would divide by zero, so it is simply empty or full.
float Pop_TourneySchedule::ScheduleFill(int won, int rounds) {
  if (rounds <= 1) return won >= 1 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(won - 1) / static_cast<float>(rounds - 1), 0.0f, 1.0f);
}

void Pop_TourneySchedule::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneySchedule::Close), "SoundEffect_Click");
  SetOnClick(m_UIBtn_AdStart, Bind(this, &Pop_TourneySchedule::OnAdStart), "SoundEffect_Click");
}

void Pop_TourneySchedule::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Everything is reset before the early return, so opening without a run cannot show the rounds
  // of an earlier one.
  isRandomScheduleEnd = false;
  m_RandomScheduleEndClose = true;
  m_IsPlaneSchedule = false;
  const auto tourney = GameDataMgr::_TourneyUserData();
  m_InRaceUserData = tourney->inRaceData();
  m_AllInRaceRoundDataL.clear();
  m_TourneyCfg = nullptr;
  m_NextCompeteData = nullptr;
  if (!m_InRaceUserData) return;
  m_AllInRaceRoundDataL = m_InRaceUserData->GetAllInRaceRoundDataL();
  // An empty list means the rounds have not been drawn yet. The member is a vector of its own, so
  // it must be fetched again after the draw.
  if (m_AllInRaceRoundDataL.empty()) {
    m_IsPlaneSchedule = true;
    tourney->SpawnTourneySchedule();
    m_AllInRaceRoundDataL = m_InRaceUserData->GetAllInRaceRoundDataL();
  }
  m_TourneyCfg = GameDataMgr::TourneyCfgs()->GetConfig(m_InRaceUserData->tourneyCfgID());
  // Read after the draw, so that a newly made schedule is taken into account.
  m_NextCompeteData = m_InRaceUserData->GetNextCompeteData();
}

void Pop_TourneySchedule::RefreshUI(const OpenData&) {
  if (m_TourneyCfg) {
    m_KVImg_Cup->SetSprite(LoadSprite("ui", m_TourneyCfg->IconRes));
    m_KVTxt_Name->SetText(_ToLanguage(m_TourneyCfg->NameID));
  }
  // The laid-out cell serves only as the template for copies. Copies are kept between refreshes:
  // with 5 built and 3 rounds to show, the last 2 are hidden.
  m_Sol_Cell->SetActive(false);
  for (size_t i = 0; i < m_AllInRaceRoundDataL.size(); ++i) {
    if (i >= m_Cells.size()) m_Cells.push_back(Instantiate(m_Sol_Cell, m_Sol_Cell->node()->Parent()));
    m_Cells[i]->SetActive(true);
    m_Cells[i]->Init(m_TourneyCfg, m_AllInRaceRoundDataL[i]);
  }
  for (size_t i = m_AllInRaceRoundDataL.size(); i < m_Cells.size(); ++i) m_Cells[i]->SetActive(false);
  // Must follow the loop above, because the reveal works on the cells and their round data.
  if (m_IsPlaneSchedule) StartRoutine("IRandomRoundCompeteInfo", IRandomRoundCompeteInfo());
  int won = 0;
  for (const auto& round : m_AllInRaceRoundDataL) won += round->status() == ETourneyRoundStatus::Won;
  m_KVImg_Fill->fillAmount = ScheduleFill(won, static_cast<int>(m_AllInRaceRoundDataL.size()));
  m_Tran_DrawTip->SetActive(m_IsPlaneSchedule);
  // A reveal cannot be closed by this button, which comes back when the routine ends.
  m_UIBtn_Close->SetActive(!m_IsPlaneSchedule);
  // A start time of 0 counts as no wait, so neither the countdown nor the ad button appears.
  const bool waiting = !m_IsPlaneSchedule && m_NextCompeteData && m_NextCompeteData->startTime() != 0 &&
                       TimeHelper::GetServerTime() < m_NextCompeteData->startTime();
  m_UIBtn_AdStart->SetActive(waiting);
  m_ImgTxt_Countdown->SetActive(waiting);
  if (waiting) StartRoutine("IStartCD", IStartCD());
}

Routine Pop_TourneySchedule::IStartCD() {
  while (m_NextCompeteData) {
    // Worked out from the server time on each pass, so late wake-ups do not add up.
    const int64_t left = m_NextCompeteData->startTime() - TimeHelper::GetServerTime();
    if (left <= 0) co_return GoOn();
    m_ImgTxt_Countdown->SetText(MString::Format(_ToLanguage("Pop_TourneySchedule_1003_F1"), Tools::FormatTime(left)));
    co_await WaitSeconds(1);
  }
}

Routine Pop_TourneySchedule::IRandomRoundCompeteInfo() {
  for (const auto& cell : m_Cells) {
    if (!cell->ActiveSelf()) continue;
    // Overrides the look that Init has just given the cells and hides the venues, so that they can
    // be revealed one by one.
    cell->Refresh(ETourneyRoundStatus::NotPlayed, ETourneyRoundResult::Undecided, false);
    cell->RefreshTAStoreInfo("");
  }
  co_await WaitSeconds(1);
  for (const auto& cell : m_Cells) {
    if (cell->ActiveSelf()) cell->PlayTAStoreNameIn(cell->roundData->competeTourneyTAStoreID());
    // The pause applies to each cell in the pool, so 4 cells take 1 + 4 × 0.5 + 1 = 4 seconds in
    // all.
    co_await WaitSeconds(0.5f);
  }
  co_await WaitSeconds(1);
  isRandomScheduleEnd = true;
  // Cleared so that a later RefreshUI does not start the reveal again.
  m_IsPlaneSchedule = false;
  m_Tran_DrawTip->SetActive(false);
  m_UIBtn_Close->SetActive(true);
  if (m_RandomScheduleEndClose) GoOn();
}

void Pop_TourneySchedule::GoOn() {
  Close();
  OpenPreparation();
}

void Pop_TourneySchedule::OnAdStart() {
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_TourneySchedule::AfterAd), EADReson::重置大奖赛CD);
}

void Pop_TourneySchedule::AfterAd() {
  const auto run = GameDataMgr::_TourneyUserData()->inRaceData();
  // Looks the round up afresh instead of using m_NextCompeteData, which dates from when the popup
  // was opened.
  const auto next = run ? run->GetNextCompeteData() : nullptr;
  if (!next) return;
  // A start time of now ends the wait, since waiting needs a start that is still ahead. It is
  // saved before the next popup opens.
  next->SetStartTime(TimeHelper::GetServerTime());
  GameDataMgr::_TourneyUserData()->SaveData();
  // The popup may already be closed or inactive when the ad ends; the preparation opens either
  // way.
  if (IsActiveAndEnabled()) Close();
  OpenPreparation();
}
