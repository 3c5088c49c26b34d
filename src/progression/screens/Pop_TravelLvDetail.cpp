/*
 * Shows the agency's level and its three scores above a carousel with a page for each level. Init
 * ties score, level and route events to RefreshBaseInfoUI, which leaves the carousel where the
 * player has turned it. RefreshUI redraws both and centres the carousel on the present level. The
 * carousel asks for its pages through OnSetData, which reads the list taken in OnOpen.
 */
#include "progression/screens/Pop_TravelLvDetail.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "data/conditions/ConditionHelper.h"
#include "data/player/PlayerUserData.h"
#include "data/unlocks/SystemUnlockHelper.h"
#include "engine/ui/Slider.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallEvents.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "progression/observers/TravelLvObserver.h"
#include "progression/screens/LevelProgressBar.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideSysIDs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/WorldMapEvents.h"

REGISTER(Sol_TravelLvUnlockInfo)
REGISTER(LevelScoreRow)
REGISTER(Pop_TravelLvDetail)

void Sol_TravelLvUnlockInfo::Init(const TravelAgencyLvCfgsItem& travelLvCfg) {
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), travelLvCfg.Lv));
  ShowTourGroupLock();
  // Ordinary unlocks and tour groups have separate patterns and cell lists, so that filling one
  // does not disturb the other.
  Sol_TravelLvUnlockCell::ShowAll(m_Sol_TravelLvUnlockCell2, m_UnlockCellL,
                                  travelLvCfg.GetUnlockItemByType(ETravelAgencyLvUnlockType::Normal));
  Sol_TravelLvUnlockCell::ShowAll(m_Sol_TravelLvUnlockCell, m_TGpCellL,
                                  travelLvCfg.GetUnlockItemByType(ETravelAgencyLvUnlockType::TGp));
}

void Sol_TravelLvUnlockInfo::ShowTourGroupLock() {
  const bool isUnlocked = SystemUnlockHelper::CheckIsUnlock(SysID::FBtn_TGDispatch);
  m_Tran_TGpContent->SetActive(isUnlocked);
  m_Tran_LockTGp->SetActive(!isUnlocked);
  if (isUnlocked) return;
  const auto conditions = SystemUnlockHelper::GetUnlockCond(SysID::FBtn_TGDispatch);
  // One unmet condition is enough for the lock's text. Without conditions, or with none unmet, the
  // text is emptied rather than left from an earlier page.
  const auto unmet = conditions ? ConditionHelper::GetNotMeetCondition(*conditions) : std::nullopt;
  m_KVTxt_LockTGP->SetText(unmet ? ConditionHelper::ConvertToString(*unmet, "") : "");
}

void LevelScoreRow::Show(int64_t score, int64_t threshold, int64_t span, bool glide) {
  // The text counts from zero and the bar from the present level. A score of 130 with a threshold
  // of 100 and a span of 50 prints 130 and 150, while the bar stands at 30 of 50.
  m_Text->SetText(MString::Format(_ToLanguage("Common_1006_F2"), score, threshold + span));
  ShowLevelProgress(m_Slider, m_FullMark, score - threshold, span, glide);
}

Ref<Pop_TravelLvDetail> Pop_TravelLvDetail::Open() { return PopMgr::Instance()->Open<Pop_TravelLvDetail>(); }

void Pop_TravelLvDetail::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Self::Close));
  SetOnClick(m_UIBtn_Left, Bind(this, &Self::OnUIBtn_LastClick));
  SetOnClick(m_UIBtn_Right, Bind(this, &Self::OnUIBtn_NextClick));

  const Action<> redraw = Bind(this, &Self::RefreshBaseInfoUI);
  TravelLvObserver::ListenToScores(this, redraw);
  MEventCentre::AddListener(this, MEventType::OnTravelLvChanged_NoAgrs, redraw);
  // This event brings arguments that the redraw does not take, so a lambda drops them.
  MEventCentre::AddListener<OnRouteStatusChangedArgs>(this, MEventType::OnRouteStatusChangedArgs,
                                                      Bind(this, [redraw](const auto&) { redraw(); }));
}

void Pop_TravelLvDetail::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Makes the first drawing of each opening set the bars at once instead of gliding from old
  // values.
  m_IsSync = false;
  m_AllTravelAgencyLvCfgL = GameDataMgr::TravelAgencyLvCfgs()->GetListCopy();
}

void Pop_TravelLvDetail::RefreshUI(const OpenData&) {
  RefreshBaseInfoUI();
  RefreshAutoCenterUI();
}

void Pop_TravelLvDetail::OnRecycled() { MEventCentre::RemoveListener(this); }

void Pop_TravelLvDetail::RefreshBaseInfoUI() {
  const auto levels = GameDataMgr::TravelAgencyLvCfgs();
  const auto row = levels->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  if (!row) return;
  m_KVTxt_Title->SetText(GameDataMgr::_PlayerUserData()->travelAgencyName());
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), row->Lv));
  LoadSpriteAsync(m_KVImg_LvIcon, ABNames::ui, row->IconRes);

  // Gives false the first time and true afterwards. It comes after the check of the row, so a
  // missing row does not use up the first drawing.
  const bool glide = std::exchange(m_IsSync, true);
  m_MainTAScore->Show(GameDataMgr::_AffectUserData()->mainTAScore(), row->MainTAScore,
                      levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kMainScore), glide);
  m_TGScore->Show(GameDataMgr::_TGUserData()->GetTotalTGScore(), row->TGScore,
                  levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kGuideScore), glide);
  m_SpotScore->Show(GameDataMgr::_RouteUserData()->GetCurTotalSpotScoreValue(), row->SpotScore,
                    levels->GetNowLvNeedScore(TravelAgencyLvCfgs::kSpotScore), glide);
}

void Pop_TravelLvDetail::RefreshAutoCenterUI() {
  constexpr int kPageWidgets = 4;
  // OnSetData divides by the size of this list, so the carousel must not ask for pages while it is
  // empty.
  if (m_AllTravelAgencyLvCfgL.empty()) return;
  // The source is set before the count and the centring, either of which may call for pages.
  m_AutoCenterList->SetIAutoCenterList(this);
  m_AutoCenterList->SetCount(kPageWidgets);
  // Levels count from 1 and pages from 0, so level 3 is centred as page 2.
  m_AutoCenterList->ItemCenterIndex(static_cast<int>(GameDataMgr::_TALvUserData()->lv()) - 1, true);
}

void Pop_TravelLvDetail::OnSetData(AutoCenterListItem& page) {
  const int count = static_cast<int>(m_AllTravelAgencyLvCfgL.size());
  // The page index may run past either end, and the sum wraps it round. With 10 levels, -1 becomes
  // 9 and 12 becomes 2. Adding the count is needed because % keeps the sign of a negative index.
  page.GetComponent<Sol_TravelLvUnlockInfo>()->Init(
      *m_AllTravelAgencyLvCfgL.at((page.index() % count + count) % count));
}
