/*
 * Runs the partner offer as three states: choosing, feedback and totals. Opening fills the offer
 * and preselects its first entry; a tapped cell reports back to the popup, which draws the whole
 * offer again. Signing hides the other cells, pays, writes the new level and slides the chosen
 * cell to the first place, after which a timer leads from the feedback to the totals. The cells
 * keep the level rows they read in Init, so the later states can still tell a first signing from a
 * raise after the record has changed.
 */
#include "worldmap/screens/Pop_FindService.h"

#include "core/AssetBundleMgr.h"
#include "core/DelayCallAction.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/effects/AffectHelper.h"
#include "data/goods/GoodsID.h"
#include "data/goods/Purse.h"
#include "data/player/TravelScoreGain.h"
#include "engine/animation/Animator.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "store/model/AdsPlayMgr.h"
#include "tutorials/model/Tutorials.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/TopResCT.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceOffer.h"
#include "worldmap/model/ServiceSkillCfgs.h"
#include "worldmap/model/ServiceSkillUserData.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapEvents.h"

REGISTER(Sol_FindServiceSkillAffect)
REGISTER(Sol_FindServiceCell)
REGISTER(Pop_FindService)

namespace {

constexpr const char* kAffectColor = "#5bf1fd";
constexpr float kMoveSeconds = 0.5f;
// Closer than this, the chosen cell counts as already in place and no slide is made.
constexpr float kMoveMinDistance = 0.1f;
constexpr float kAfterLevelUpFX = 0.3f;

Shared<RouteUserData> Routes() { return GameDataMgr::_RouteUserData(); }

Sprite UISprite(const std::string& name) { return AssetBundleMgr::Instance()->LoadSprite("ui", name); }

}  // namespace

// Effect row

void Sol_FindServiceSkillAffect::Init(const std::string& affectType, const std::vector<Affect>& before,
                                      const std::vector<Affect>& after) {
  m_KVTxt_Title->SetText(AffectHelper::ConvertToTitleString(affectType));
  m_KVTxt_Pre->SetText(AffectHelper::ConvertToString(affectType, before, EAffectLanType::Pre, kAffectColor));
  m_KVTxt_Last->SetText(AffectHelper::ConvertToString(affectType, after, EAffectLanType::Last, kAffectColor));
}

// Offered partner

void Sol_FindServiceCell::Init(const Ref<Pop_FindService>& pop, const Shared<SpotServiceCfgsItem>& service) {
  m_Pop = pop;
  m_SpotServiceCfgsItem = service;
  // Read once here, so a change of choice shows only when the cells are initialised again.
  m_IsSelect = pop->curSelectService() == service;
  // Both rows are fixed before any signing: at level 2 the cell holds the rows of levels 2 and 3,
  // and goes on holding them once the record says 3. A null current row is treated as a partner
  // not yet signed.
  const int64_t level = Routes()->GetSpotServiceLv(service->ID);
  m_CurSpotServiceLvCfg = service->GetLvCfg(level);
  m_NextSpotServiceLvCfg = service->GetLvCfg(level + 1);
  m_ServiceSkillCfg = GameDataMgr::ServiceSkillCfgs()->GetConfig(service->SkillID);
  m_SecondAreaCfg = GameDataMgr::SpawnAreaCfgs()->GetServiceProvideSecondArea(service->ID);
  const std::string storeId =
      m_SecondAreaCfg ? GameDataMgr::SpawnAreaCfgs()->GetTAStoreIDBySecondAreaID(m_SecondAreaCfg->ID) : "";
  m_TAStoreCfg = GameDataMgr::TAStoreCfgs()->GetConfig(storeId);
  const int64_t skillLevel = GameDataMgr::_ServiceSkillUserData()->GetLv(service->SkillID);
  m_CurServiceSkillLvCfg = m_ServiceSkillCfg ? m_ServiceSkillCfg->GetTargetLvCfg(skillLevel) : nullptr;
  m_NextServiceSkillLvCfg = m_ServiceSkillCfg ? m_ServiceSkillCfg->GetTargetLvCfg(skillLevel + 1) : nullptr;
  SetOnClick(m_UIBtn_Cell, Bind(this, &Sol_FindServiceCell::OnCellTapped));
  // Signing switches this button off and hides the inner node of the cells not chosen. Both are
  // restored here, or a return to choosing would show cells that are missing or dead to taps.
  m_UIBtn_Cell->SetEnabled(true);
  m_RTran_ServiceCell->SetActive(true);
  RefreshUI();
}

// A partner whose skill has no next level cannot be chosen.
void Sol_FindServiceCell::OnCellTapped() {
  if (m_NextServiceSkillLvCfg && m_Pop) m_Pop->OnServiceCellClick(this);
}

void Sol_FindServiceCell::RefreshUI() {
  // Also guards DrawAffects, which reads the skill config and its next level unchecked: Init can
  // only find a next level through a skill config, so a non-null next row means both exist.
  if (!m_NextServiceSkillLvCfg) return;
  m_KVImg_ServiceBg->SetSprite(UISprite(m_SpotServiceCfgsItem->BgRes));
  m_KVImg_ServiceIcon->SetSprite(UISprite(m_SpotServiceCfgsItem->IconRes));
  m_KVImg_CellBg->SetActive(!m_IsSelect);
  m_KVImg_CellBgHL->SetActive(m_IsSelect);
  m_KVTxt_Name->SetText(_ToLanguage(m_SpotServiceCfgsItem->NameID));
  m_KVImg_New->SetActive(!m_CurSpotServiceLvCfg);
  m_Tran_Star->SetActive(static_cast<bool>(m_CurSpotServiceLvCfg));
  if (m_CurSpotServiceLvCfg) m_KVTxt_Lv->SetText(std::to_string(m_CurSpotServiceLvCfg->Level));
  m_KVTxt_TAStore->SetText(m_SecondAreaCfg ? GameDataMgr::SpawnAreaCfgs()->GetTAFullName(m_SecondAreaCfg->ID) : "");
  DrawAffects();
}

void Sol_FindServiceCell::DrawAffects() {
  const auto next = m_ServiceSkillCfg->GetBeforeLvAllAffectCfg(m_NextServiceSkillLvCfg->Level);
  // A skill with no present level has nothing to compare with, so each row's "before" list stays
  // empty.
  const auto current = m_CurServiceSkillLvCfg
                           ? m_ServiceSkillCfg->GetBeforeLvAllAffectCfg(m_CurServiceSkillLvCfg->Level)
                           : OrderedMap<std::string, std::vector<Affect>>{};
  // Merges the two sets by effect type, so a type found in only one of them still gets a row. If
  // the next level has types A and B and the present one only A, A gets both lists and B gets an
  // empty "before" list.
  OrderedMap<std::string, AffectPreAndLast> byType;
  for (const auto& [type, affects] : next) byType[type].m_LastAffectL = affects;
  for (const auto& [type, affects] : current) byType[type].m_PreAffectL = affects;
  m_Sol_FindServiceSkillAffect->SetActive(false);
  // Must precede the loop, which takes one row per type from this list by index.
  ShowCopies(m_Sol_FindServiceSkillAffect, m_ServiceSkillAffectL, byType.size());
  size_t index = 0;
  for (const auto& [type, totals] : byType) {
    m_ServiceSkillAffectL[index++]->Init(type, totals.m_PreAffectL, totals.m_LastAffectL);
  }
}

// Draws the level just reached from the row kept since Init, without looking at the record again.
// A cell that was at level 2 now shows 3, and a new partner trades its New mark for the star.
void Sol_FindServiceCell::RefreshAfterUpLvUI() {
  m_KVImg_New->SetActive(false);
  m_Tran_Star->SetActive(true);
  if (m_NextSpotServiceLvCfg) m_KVTxt_Lv->SetText(std::to_string(m_NextSpotServiceLvCfg->Level));
}

// Popup

Ref<Pop_FindService> Pop_FindService::Open() { return PopMgr::Instance()->Open<Pop_FindService>(); }

void Pop_FindService::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_FindService::Close));
  SetOnClick(m_UIBtn_ADRefreshList, Bind(this, &Pop_FindService::OnUIBtn_ADRefreshListClick));
  SetOnClick(m_UIBtn_Sign, Bind(this, &Pop_FindService::OnUIBtn_SignClick));
  m_TweenerL.clear();
}

void Pop_FindService::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto bar = TopResCT::ins()) bar->ChangeTopGroupOrder(TopResCT::kAbovePopups);
  // Each opening starts at choosing, whatever state the last one ended in; the sign, ad and cell
  // handlers return at once in the other states.
  m_CurStatus = EFindServiceStatus::WaiteChoose;
  m_SelectServicePoolSize = 10;
  m_SelectChooseSize = 3;
  InitWaiteChooseData();
}

void Pop_FindService::InitWaiteChooseData() {
  m_WaiteChooseServiceCfgL.clear();
  // The tutorial's offer is used only while its guide is running and not yet complete. If that
  // offer is empty, the ordinary one below takes its place.
  if (Tutorials::IsRuningGuideType(GuideGroupType::Guide09) && !Tutorials::IsGuideComplete(GuideGroupType::Guide09)) {
    m_WaiteChooseServiceCfgL = ServiceOffer::TutorialOffer();
  }
  if (m_WaiteChooseServiceCfgL.empty()) {
    m_WaiteChooseServiceCfgL = ServiceOffer::SavedOrNewOffer(static_cast<size_t>(m_SelectServicePoolSize),
                                                             static_cast<size_t>(m_SelectChooseSize));
  }
  // Preselecting the first partner lets the sign button work without a tap on a cell. With an
  // empty offer the choice is null, and signing does nothing.
  m_CurSelectService = m_WaiteChooseServiceCfgL.empty() ? nullptr : m_WaiteChooseServiceCfgL.front();
}

// Draws from m_CurStatus alone, so whoever changes the state must set it before calling this.
void Pop_FindService::RefreshUI(const OpenData&) {
  switch (m_CurStatus) {
    case EFindServiceStatus::WaiteChoose:
      return RefreshWaiteChooseUI();
    case EFindServiceStatus::ShowSignOrUpLv:
      return RefreshShowSignOrUpLvUI();
    case EFindServiceStatus::ShowCageInfo:
      RefreshShowCageInfoUI();
      RefreshCageInfoUI();
      // The totals are already drawn by now; the routine plays the level-up effect and then draws
      // them once more.
      StartRoutine("ShowLastCageInfo", ShowLastCageInfo());
      return;
  }
}

void Pop_FindService::SetTitle(const std::string& key) { m_KVTxt_PadTitle->SetText(_ToLanguage(key)); }

void Pop_FindService::RefreshWaiteChooseUI() {
  m_Tran_SignAndRefreshBtns->SetActive(true);
  // With nothing to offer, the player must still be able to leave.
  m_UIBtn_Close->SetActive(m_WaiteChooseServiceCfgL.empty());
  m_Tran_FeedBack->SetActive(false);
  m_Tran_AffectInfo->SetActive(false);
  m_Tran_ChoosServiceContent->SetActive(true);
  SetTitle("Pop_FindService_1010");
  m_Sol_FindServiceCell->SetActive(false);
  ShowCopies(m_Sol_FindServiceCell, m_SolFindServiceCellL, m_WaiteChooseServiceCfgL.size());
  // Cell i shows offer entry i. Running Init again on every cell is what moves the highlight and
  // undoes the hiding done by a signing that was called off.
  for (size_t i = 0; i < m_WaiteChooseServiceCfgL.size(); ++i) {
    m_SolFindServiceCellL[i]->Init(this, m_WaiteChooseServiceCfgL[i]);
  }
}

void Pop_FindService::OnServiceCellClick(const Ref<Sol_FindServiceCell>& _cell) {
  if (m_CurStatus != EFindServiceStatus::WaiteChoose || !_cell) return;
  m_CurSelectService = _cell->spotServiceCfgsItem();
  RefreshWaiteChooseUI();
}

// Signs or raises the chosen partner. The state changes before any other work, so a second press
// during the slide stops at the first check and cannot pay twice.
void Pop_FindService::OnUIBtn_SignClick() {
  if (m_CurStatus != EFindServiceStatus::WaiteChoose || !m_CurSelectService) return;
  m_CurStatus = EFindServiceStatus::ShowSignOrUpLv;
  std::optional<Vector3> target;
  m_SelectServiceCell = nullptr;
  for (const auto& cell : m_SolFindServiceCellL) {
    // Inactive copies hold no part of the present offer. The first active cell gives the slide its
    // target: with the third of three chosen, the first cell's position is noted, the first two
    // are hidden and the third stays.
    if (!cell->node()->ActiveSelf()) continue;
    if (!target) target = cell->m_RTran_ServiceCell->Position();
    if (cell->spotServiceCfgsItem() == m_CurSelectService) {
      m_SelectServiceCell = cell;
    } else {
      cell->m_RTran_ServiceCell->SetActive(false);
    }
    // The cell is its own button: switched off, it stays in sight.
    cell->m_UIBtn_Cell->SetEnabled(false);
  }
  // Tested before the payment, so a partner without a next level costs nothing. The redraw brings
  // back the hidden cells and their buttons.
  if (!m_SelectServiceCell || !m_SelectServiceCell->nextSpotServiceLvCfg()) {
    m_CurStatus = EFindServiceStatus::WaiteChoose;
    return RefreshWaiteChooseUI();
  }

  const auto service = m_CurSelectService;
  const auto next = m_SelectServiceCell->nextSpotServiceLvCfg();
  if (const auto record = Routes()->GetSpotServiceData(service->ID)) {
    // Read once, ahead of the changes below, so the payment and the statistics carry the same
    // figure.
    const int64_t price = Routes()->GetCurGetServicePrice();
    // Signing goes on when the bag holds too few contracts: the opener has tested them.
    Purse::Pay(GoodsID::ID_Contract, price);
    Routes()->SetGetServiceCount(Routes()->getServiceCount() + 1);
    // Empties the saved offer now that it has been used, just as the ad refresh does before it
    // asks for another.
    Routes()->SetWaiteSelectSignServiceId({});
    record->SetLv(next->Level);
    ActionCondDataHelper::totalGetServiceCount.Add();
    // Sent after the payment, the count and the level are written, so a listener that reads them
    // finds the new values.
    MEventCentre::Broadcast(MEventType::OnGetService);
    MStatistics::OnBuy_Provider(next->ID, price);
  }
  HudCounters::FlyScorePoint(TravelScoreGain::kSpot, m_SelectServiceCell->node()->Position());
  const Ref<Node> part = m_SelectServiceCell->m_RTran_ServiceCell;
  // The target is certainly set here, because the chosen cell was itself active in the loop. When
  // the chosen cell is the first one the distance is zero, and the feedback is drawn at once.
  if (glm::distance(part->Position(), *target) < kMoveMinDistance) return RefreshUI();
  Tween move = Tween::Move(part, *target, kMoveSeconds).SetEase(Ease::Linear);
  m_TweenerL.push_back(move);
  // The slide takes itself off the list before the feedback is drawn, so the list holds only
  // slides still under way, which OnRecycled kills.
  move.OnComplete(Bind(this, [this, move] {
    std::erase(m_TweenerL, move);
    RefreshUI();
  }));
}

void Pop_FindService::RefreshShowSignOrUpLvUI() {
  m_Tran_SignAndRefreshBtns->SetActive(false);
  m_UIBtn_Close->SetActive(false);
  m_Tran_FeedBack->SetActive(true);
  m_Tran_AffectInfo->SetActive(false);
  m_Tran_ChoosServiceContent->SetActive(true);
  // These rows date from before the signing. A null current row means a first signing, shown as a
  // handshake with 0 as the lower level; a raise from 2 to 3 shows the stars with 2 and 3.
  const auto current = m_SelectServiceCell ? m_SelectServiceCell->curSpotServiceLvCfg() : nullptr;
  const auto next = m_SelectServiceCell ? m_SelectServiceCell->nextSpotServiceLvCfg() : nullptr;
  SetTitle(current ? "Pop_FindService_1012" : "Pop_FindService_1011");
  m_Go_HandShakeFeedBack->SetActive(!current);
  m_Go_StarFeedBack->SetActive(static_cast<bool>(current));
  const std::string higher = next ? std::to_string(next->Level) : "";
  m_KVTxt_LvFeedBack->SetText(higher);
  m_KVTxt_LvFeedBack_Higher->SetText(higher);
  m_KVTxt_LvFeedBack_Lower->SetText(current ? std::to_string(current->Level) : "0");
  if (m_SelectServiceCell) m_SelectServiceCell->RefreshAfterUpLvUI();
  // The close button is hidden in this state, so this timer is what carries the popup on to the
  // totals.
  DelayCallAction::Instance()->DelayStart(kFeedbackSeconds, Bind(this, &Pop_FindService::OnFeedbackShown));
}

void Pop_FindService::OnFeedbackShown() {
  m_CurStatus = EFindServiceStatus::ShowCageInfo;
  RefreshUI();
}

void Pop_FindService::RefreshShowCageInfoUI() {
  m_UIBtn_Close->SetActive(true);
  m_Tran_AffectInfo->SetActive(true);
  m_Tran_SignAndRefreshBtns->SetActive(false);
  m_Tran_FeedBack->SetActive(false);
  m_CageInfo_Templete->SetActive(false);
  m_Tran_AffectTitle->SetActive(false);
  const bool isLevelUp = m_SelectServiceCell && m_SelectServiceCell->curSpotServiceLvCfg();
  SetTitle(isLevelUp ? "Pop_FindService_1012" : "Pop_FindService_1011");
}

// Adds up what the partner gives at its new level. Each level row counts as an increment, so all
// rows up to and including that level are summed: with scores of 10, 20 and 30 and a new level of
// 2, the total is 30. Higher rows are skipped rather than ending the loop, so the order of the
// rows doesn't matter.
void Pop_FindService::RefreshCageInfoUI() {
  const auto next = m_SelectServiceCell ? m_SelectServiceCell->nextSpotServiceLvCfg() : nullptr;
  if (!next || !m_CurSelectService) return;
  int64_t score = 0, signBonus = 0, goodRate = 0;
  for (const auto& row : m_CurSelectService->Lv) {
    if (row->Level > next->Level) continue;
    score += row->AwardSpotScore;
    signBonus += row->SignCoinsBuff;
    goodRate += row->PerCusGoodRate;
  }
  const std::pair<const char*, std::string> rows[] = {
      {"Pop_FindService_1013", MString::Format(_ToLanguage("Pop_FindService_1016_F1"), std::to_string(score))},
      {"Pop_FindService_1014", MString::Format(_ToLanguage("Pop_FindService_1017_F1"), std::to_string(signBonus))},
      {"Pop_FindService_1015", MString::Format(_ToLanguage("Pop_FindService_1018_F1"), std::to_string(goodRate))},
  };
  ShowCopies(m_CageInfo_Templete, m_CageTplL, std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    m_CageTplL[i]
        ->Init()
        .SetTitle(_ToLanguage(rows[i].first) + " " + rows[i].second)
        .SetPre("")
        .SetLast("")
        .RefreshUI();
  }
}

Routine Pop_FindService::ShowLastCageInfo() {
  // With the default interval, the effect starts after 0.3 seconds and the redraw follows 0.3
  // seconds later.
  co_await WaitSeconds(m_ShowLastCageInfoIntv);
  m_UpLvAnim->Play("LevelUpFX_Animation", 0);
  co_await WaitSeconds(kAfterLevelUpFX);
  RefreshCageInfoUI();
}

void Pop_FindService::OnUIBtn_ADRefreshListClick() {
  if (m_CurStatus != EFindServiceStatus::WaiteChoose) return;
  AdsPlayMgr::Reward()->Play(Keep(this,
                                  [this] {
                                    // Cleared before the node check, so a player whose popup has
                                    // gone by the time the ad ends still gets a new offer at the
                                    // next opening. Only the redraw needs the popup.
                                    Routes()->SetWaiteSelectSignServiceId({});
                                    if (!node()) return;
                                    InitWaiteChooseData();
                                    RefreshUI();
                                  }),
                             EADReson::广告换一批服务商);
}

void Pop_FindService::OnDisabled() {
  Base::OnDisabled();
  // Otherwise the routine could go on to animate and refill a popup that is no longer shown.
  StopRoutine("ShowLastCageInfo");
}

void Pop_FindService::OnRecycled() {
  Base::OnRecycled();
  // A slide cut short by recycling must not go on moving a cell or draw the feedback afterwards.
  for (const Tween& tween : m_TweenerL) tween.Kill();
  m_TweenerL.clear();
}
