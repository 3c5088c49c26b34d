/*
 * Runs the desk where tour groups are refreshed, sent off, sped up and paid out. InitData gathers
 * the missions by status into m_TGroupDataL and RefreshUI hands them to a table of cells, so a
 * change in the missions calls for both, in that order. A cell draws one mission by its status and
 * ticks once a second while enabled. Its buttons open the dispatch, speed-up and award popups,
 * whose callbacks lead back to the list to reload it or pay out.
 */
#include "tourguides/screens/Pop_TGroupList.h"

#include "characters/UICharacter.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/conditions/ConditionHelper.h"
#include "data/daily/DailyUserData.h"
#include "data/goods/AwardTip.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "hall/model/RoleCfgs.h"
#include "hall/model/TALvUserData.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/explore/model/ExploreService.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/DailyDispatchUserDataArgs.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideRedDots.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/observers/TGGroupDispatch.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_TGroupTGDispatch.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/reddot/RedDot.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/RouteUserDataArgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"
#include "worldmap/model/SpotServiceUserDataArgs.h"
#include "worldmap/model/TAStoreCfgs.h"
#include "worldmap/model/WorldMapRedDots.h"

REGISTER(Sol_TGroupCell)
REGISTER(TGroupSucAnim)
REGISTER(Pop_TGroupList)
REGISTER(Pop_TGGetAward)

namespace {

// Given to the first store picked in a refresh, free or paid for with an ad.
constexpr char kRareRarity[] = "TourGroupRarity_1004";
// Given to the later picks of the free refresh, and shown on cells before that refresh while the
// tutorial runs.
constexpr char kPlainRarity[] = "TourGroupRarity_1001";
constexpr char kStandInGroup[] = "TourGroup_1001";
constexpr char kStandInStore[] = "TAStore_1001";
constexpr int kTutorialPicks = 2;
constexpr int kMostPicks = 3;
// Slightly below 1, so that a float that ends just short of the full bar still reads as done.
constexpr float kDoneValue = 0.99999f;

Shared<DailyTGroupUserDataArgs> Missions() { return GameDataMgr::_TGroupDispatchUserData(); }
Shared<DailyDispatchUserDataArgs> AdRefreshes() {
  return GameDataMgr::_DailyUserData()->Get<DailyDispatchUserDataArgs>();
}

// A mission without a rarity row counts as level 0 instead of failing in the sort.
int64_t RarityLv(const Shared<TGroupUserDataArgs>& mission) {
  const auto rarity = mission->GetRarityConfig();
  return rarity ? rarity->Lv : 0;
}

// Built stores where no group is waiting, newest first and weighted.
std::vector<Shared<TAStoreUserDataArgs>> CandidateStores() {
  // Only a waiting group rules a store out; one whose group is on tour or finished can still be
  // drawn.
  auto stores = _Where(
      GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded),
      [](const auto& store) { return !Missions()->GetDataByTAStoreID(store->taStoreId(), ETGroupStatus::Waiting); });
  std::ranges::reverse(stores);
  TGGroupDispatch::WeighStores(stores);
  return stores;
}

// Asks the live mission data, so it also sees groups made a moment earlier in the same refresh.
bool IsWaitingAt(const Shared<TAStoreUserDataArgs>& store) {
  return static_cast<bool>(Missions()->GetDataByTAStoreID(store->taStoreId(), ETGroupStatus::Waiting));
}

}  // namespace

// The list

Ref<Pop_TGroupList> Pop_TGroupList::Open() { return PopMgr::Instance()->Open<Pop_TGroupList>(); }

// The true call saves the tip's text before overwriting it and the false call puts it back, so a
// false call relies on an earlier true one. While the flag is set, DrawCounts leaves the tip
// alone.
void Pop_TGroupList::GuideSetFree(bool isFree) {
  if (isFree) {
    tempRefeshTipText = m_ImgTxt_RefreshTip->GetText();
    m_ImgTxt_RefreshTip->SetText(_ToLanguage("免费"));
  } else {
    m_ImgTxt_RefreshTip->SetText(tempRefeshTipText);
  }
  isGuideFree = isFree;
}

void Pop_TGroupList::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGroupList::Close));
  SetOnClick(m_UIBtn_Refresh, Bind(this, &Pop_TGroupList::OnUIBtn_RefreshClick));
}

void Pop_TGroupList::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupStatusChanged_Args,
                                           Bind(this, &Pop_TGroupList::OnStatusChanged));
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupDispatch,
                                           Bind(this, &Pop_TGroupList::OnDispatched));
  // A group that waited too long leaves without a status change.
  MEventCentre::AddListener(this, MEventType::OnTGroupMissionCountChanged_NoArgs,
                            Bind(this, &Pop_TGroupList::OnCountChanged));
  InitData();
}

void Pop_TGroupList::OnStatusChanged(const OnGeneralArgs&) {
  InitData();
  RefreshUI();
}

void Pop_TGroupList::OnCountChanged() {
  InitData();
  RefreshUI();
}

void Pop_TGroupList::OnDispatched(const OnGeneralArgs& args) {
  const auto mission = args.As<Shared<TGroupUserDataArgs>>();
  if (!mission) return;
  m_SucAnim->ShowAnim(mission);
  // A group that sets off moves down among those on tour: the list follows it, so that it does not seem to vanish.
  const auto sent = std::ranges::find(m_TGroupDataL, mission->missionID(), &TGroupUserDataArgs::missionID);
  if (sent != m_TGroupDataL.end()) m_TV_Content->JumpTo(static_cast<int>(sent - m_TGroupDataL.begin()));
}

void Pop_TGroupList::InitData() {
  m_TGroupDataL.clear();
  // This order is the order on screen: awards to collect come first, then groups to send, then
  // those under way. Within a status the higher rarity level leads, and equal levels keep the
  // order of the mission data.
  for (const auto status : {ETGroupStatus::Finished, ETGroupStatus::Waiting, ETGroupStatus::OnTour}) {
    auto group = Missions()->GetTargetStatusData({status});
    std::ranges::stable_sort(group, std::greater{}, &RarityLv);
    m_TGroupDataL.insert(m_TGroupDataL.end(), group.begin(), group.end());
  }
  const auto level = GameDataMgr::TravelAgencyLvCfgs()->GetCfgByLevel(GameDataMgr::_TALvUserData()->lv());
  // The rarity named in the refresh tip depends on the agency's level. It stays null if the level
  // has no row, and DrawCounts then falls back to the other text.
  m_ADMustTGroupRCfg = level ? GameDataMgr::TGroupRCfgs()->GetConfig(level->ADMustTGroupRID) : nullptr;
}

void Pop_TGroupList::RefreshUI(const OpenData&) {
  m_Sol_TGroupCell->SetActive(false);
  // One cell more than there are missions: with 4 missions the table asks for indices 0 to 4, and
  // index 4 gets a null mission, which draws the countdown.
  const int count = static_cast<int>(m_TGroupDataL.size()) + 1;
  m_TV_Content->Show<Sol_TGroupCell>(count, Bind(this, [this](Sol_TGroupCell& cell, int index) {
                                       cell.Init(this,
                                                 index < std::ssize(m_TGroupDataL) ? m_TGroupDataL[index] : nullptr);
                                     }));
  DrawCounts();
}

void Pop_TGroupList::DrawCounts() {
  const int left = AdRefreshes()->GetRemainADRefreshCount();
  m_KVTxt_ADCount->SetText(MString::Format(_ToLanguage("Pop_TGroupList_1005_F2"), left,
                                           Tuning<TourGuideTuning>()->TGTourMissionADRefreshLimit));
  if (!isGuideFree) {
    if (left < 1 || !m_ADMustTGroupRCfg) {
      m_ImgTxt_RefreshTip->SetText(_ToLanguage("Pop_TGroupList_1015"));
    } else {
      m_ImgTxt_RefreshTip->SetText(MString::Format(_ToLanguage("Pop_TGroupList_1006_F1"), m_ADMustTGroupRCfg->IconRes));
    }
  }
  const auto equips = GameDataMgr::ViewEquipCfgs();
  const std::string vehicle = equips->ConvertSlotTypeToID("Vehicle");
  const auto row = equips->GetConfig(vehicle);
  const int64_t lv = GameDataMgr::_ViewEquipUserData()->GetTargetEquipLv(vehicle);
  const auto lvRow = row ? row->GetTargetLvCfg(lv) : nullptr;
  // Without a vehicle row for this level there is no saving to add up, so a fixed text is shown
  // instead.
  if (!lvRow) {
    m_ImgTxt_SubTGroupCD->SetText(_ToLanguage("Pop_TGroupList_1012"));
    return;
  }
  // The savings add up: affects of 300 and 600 are shown as one time of 900.
  int64_t cut = 0;
  for (const Affect& affect : row->GetBeforTargetAffects("SubTourGroupDur", lv)) {
    cut += ToLong(affect.GetMainAffectValue());
  }
  m_ImgTxt_SubTGroupCD->SetText(MString::Format(_ToLanguage("Pop_TGroupList_1011_F2"), _ToLanguage(lvRow->NameID),
                                                Tools::FormatTime1(cut, true)));
}

// The checks come before the ad, so that nobody watches one when no group could be made. The first
// two also hold for the free refresh, which skips only the room check and the ad.
void Pop_TGroupList::OnUIBtn_RefreshClick() {
  if (AdRefreshes()->GetRemainADRefreshCount() < 1)
    return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGroupList_1016"), 1);
  if (CandidateStores().empty()) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGroupList_1014"), 1);
  if (isGuideFree) {
    // Ends the cells' plain look from the tutorial; it has to be set before Refresh redraws them.
    IsAreadlyRefresh = true;
    return Refresh(true);
  }
  if (Missions()->GetNowCanGenMaxCount() <= 0) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGroupList_1014"), 1);
  AdsPlayMgr::Reward()->Play(Keep(this, [this] { Refresh(false); }), EADReson::刷新求助任务);
}

// Draws stores by weight and makes a new group at each. The candidates are collected anew, because
// missions may have changed while the ad played.
void Pop_TGroupList::Refresh(bool isFree) {
  auto stores = CandidateStores();
  if (isFree) {
    const auto picks = _GetRandElementByWeightAndRemove(stores, kTutorialPicks);
    for (size_t i = 0; i < picks.size(); ++i) {
      if (!IsWaitingAt(picks[i])) {
        Missions()->GenTGroupMissionQuality(i == 0 ? kRareRarity : kPlainRarity, picks[i]->taStoreId());
      }
    }
  } else {
    // Room is asked for again after the ad for the same reason. A draw of 3 with room for 2 picks
    // two stores, and no room means no new groups.
    const int64_t room = Missions()->GetNowCanGenMaxCount();
    if (room > 0) {
      const int drawn = Random::Range(1, kMostPicks + 1);
      const auto picks = _GetRandElementByWeightAndRemove(stores, static_cast<int>(std::min<int64_t>(drawn, room)));
      for (size_t i = 0; i < picks.size(); ++i) {
        if (IsWaitingAt(picks[i])) continue;
        if (i == 0) {
          // The first pick gets the rare quality; the later ones leave the quality to
          // GenTGroupMission.
          Missions()->GenTGroupMissionQuality(kRareRarity, picks[i]->taStoreId());
        } else {
          Missions()->GenTGroupMission(picks[i]->taStoreId());
        }
      }
    }
    // Counted whenever an ad was played, even if no room was left for a group. The free refresh
    // does not count.
    AdRefreshes()->AddADRefreshCount(1);
  }
  // The popup may have lost its node while the ad played. The groups are made by then, and only
  // the redraw is skipped.
  if (!node()) return;
  InitData();
  RefreshUI();
}

void Pop_TGroupList::GetGroupAward(const Shared<TGroupUserDataArgs>& mission) {
  const auto row = mission->GetConfig();
  // One description is drawn at random from the group's pool; a missing row or an empty pool gives
  // no tip.
  const std::string tip =
      row && !row->GetAwardDesPools.empty() ? _ToLanguage(_GetRandElement(row->GetAwardDesPools)) : "";
  const Ref<Pop_TGGetAward> popup = Pop_TGGetAward::Open()
                                        ->SetTitle(row ? _ToLanguage(row->NameID) : "")
                                        ->SetIllustrationsSprite("ui", "Illu_Sights_EndTourgroup")
                                        ->SetTip(tip)
                                        ->SetGoodsInfo(mission->awardL());
  const Ref<Pop_TGroupList> list = this;
  // Nothing is paid out until the popup calls back. The list pays first and the popup closes
  // afterwards, and both are tested because either may be gone by then.
  popup->SetGetCallBack(Keep(this, [list, mission, popup](bool isDouble) {
    if (list) list->GetTGroupAward(mission, isDouble);
    if (popup) popup->Close();
  }));
}

// The payout does not need the popup on screen: only the redraw at the end does. The red dots are
// cleared under the mission's ID, the tag its cell uses.
void Pop_TGroupList::GetTGroupAward(const Shared<TGroupUserDataArgs>& mission, bool _isDouble) {
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::SpotBuild_Complete, false, mission->missionID());
  ReddotMgr::Instance()->MarkReddot(RedDotTypes::Travel_Get_Item, false, mission->missionID());
  const auto goods = mission->GetAward(_isDouble);

  // Now and then the group brings a partner service of its area along.
  Shared<SpotServiceCfgsItem> found;
  const auto row = mission->GetConfig();
  const auto rarity = mission->GetRarityConfig();
  RandomSource chance(GetRandomSeed());
  // With FindSpotServicePCT at 30, a roll of 29 finds a service and a roll of 30 does not.
  if (row && rarity && Range(chance, 0, 100) < rarity->FindSpotServicePCT) {
    std::vector<Shared<SpotServiceCfgsItem>> offered;
    if (const auto area = GameDataMgr::SpawnAreaCfgs()->GetSecondAreaBySecondId(row->SecondAreaID)) {
      for (const std::string& id : area->ServiceIds) {
        const auto service = GameDataMgr::SpotServiceCfgs()->GetConfig(id);
        // A service at its top level is left out, so the raise by one below stays within maxLv:
        // level 2 of 3 may become 3, while level 3 of 3 is not offered.
        if (service && GameDataMgr::_RouteUserData()->GetSpotServiceLv(id) < service->maxLv &&
            ConditionHelper::IsMeetConditions(service->ExploreCond)) {
          offered.push_back(service);
        }
      }
    }
    found = _GetRandElement(offered);
  }
  if (!goods.empty()) {
    ShowAwardTip(goods, [found] {
      if (!found) return;
      const auto record = GameDataMgr::_RouteUserData()->GetSpotServiceData(found->ID);
      if (!record) return;
      std::vector<Shared<const TravelRouteCfgsItem>> raised;
      // The level rises here, in the callback given to ShowAwardTip, and is read again at that
      // moment. SetLv returns routes, and those with a config row are passed on to be shown with
      // the service.
      for (const auto& route : record->SetLv(GameDataMgr::_RouteUserData()->GetSpotServiceLv(found->ID) + 1)) {
        if (const auto row = GameDataMgr::TAStoreCfgs()->GetTravelRouteCfgById(route->routeId())) raised.push_back(row);
      }
      ExploreService::ShowFoundService(found, record, raised);
    });
  }
  if (!node()) return;
  InitData();
  RefreshUI();
}

// Counterpart of OnOpen, which registers the listeners under this popup; left in place, they would
// go on calling a recycled popup.
void Pop_TGroupList::OnRecycled() { MEventCentre::RemoveListener(this); }

// A cell

std::string Sol_TGroupCell::TimerKey() const { return "Sol_TGroupCell" + std::to_string(GetHashCode()); }

// Called again whenever the table fills the cell, so it must replace everything the previous
// mission left behind.
void Sol_TGroupCell::Init(const Ref<Pop_TGroupList>& _pop, const Shared<TGroupUserDataArgs>& _data) {
  m_Pop = _pop;
  m_Data = _data;
  InitData();
  RefreshUI();
  // The flag sits on the mission, not on the cell, so the entry animation plays once per mission
  // object however often the list is redrawn.
  if (m_Data && !m_Data->isPlayAnim) {
    m_Data->isPlayAnim = true;
    if (m_Animation) m_Animation->Play("Sol_TGroupCell_In");
  }
}

void Sol_TGroupCell::InitData() {
  SetOnClick(m_UIBtn_Jump, Bind(this, &Sol_TGroupCell::OnJump));
  SetOnClick(m_UIBtn_Dispatch, Bind(this, &Sol_TGroupCell::OnDispatch));
  SetOnClick(m_UIBtn_Speed, Bind(this, &Sol_TGroupCell::OnSpeed));
  SetOnClick(m_UIBtn_Get, Bind(this, &Sol_TGroupCell::OnGet));
  m_TGroupCfg = m_Data ? m_Data->GetConfig() : nullptr;
  m_TGroupRCfg = m_Data ? m_Data->GetRarityConfig() : nullptr;
  m_ShownAwards = m_Data ? m_Data->awardL() : std::vector<GoodsItem>{};
  // Before the tutorial's refresh every group looks plain: the cell shows a stand-in's rarity and awards, and the
  // saved group keeps its own.
  if (m_Data && m_Pop && !m_Pop->IsAreadlyRefresh && Tutorials::IsRuningGuideType(GuideGroupType::Guide08)) {
    if (const auto plain = GameDataMgr::TGroupRCfgs()->GetConfig(kPlainRarity)) m_TGroupRCfg = plain;
    m_ShownAwards = TGroupUserDataArgs(kStandInGroup, kStandInStore).awardL();
  }
  if (m_Data) m_RedDot->SetTag(m_Data->missionID());
}

void Sol_TGroupCell::RefreshUI() {
  // A mission without its group or rarity row is drawn like the empty cell, which lets DrawMission
  // use both rows without checks.
  const bool empty = !m_Data || !m_TGroupCfg || !m_TGroupRCfg;
  m_UIBtn_Jump->SetActive(empty);
  m_Tran_Body->SetActive(!empty);
  if (empty) return DrawEmpty();
  DrawMission();
}

void Sol_TGroupCell::DrawEmpty() {
  const auto generator = TGGroupDispatch::Instance();
  // Without a generator the time left shows as zero.
  const int64_t left = generator ? generator->GetRefreshRemainTime() : 0;
  m_KVTxt_Jump->SetText(MString::Format(_ToLanguage("Pop_TGroupList_1008_F1"), Tools::FormatTime1(left, true)));
}

void Sol_TGroupCell::DrawMission() {
  LoadSpriteAsync(m_KVImg_RarityIcon, ABNames::ui, m_TGroupRCfg->IconRes);
  m_KVTxt_Name->SetText(_ToLanguage(m_TGroupCfg->NameID));
  desText->SetText(_ToLanguage(m_TGroupCfg->DesID));
  m_Awards->SetGoods(m_ShownAwards);

  // A waiting group may have no guide yet. The guide's side depends on the role row, so an unknown
  // guide or role shows the no-guide node.
  const auto guide = m_Data->tgID().empty() ? nullptr : GameDataMgr::TGCfgs()->GetConfig(m_Data->tgID());
  const auto role = guide ? GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID) : nullptr;
  const auto guideRarity = guide ? GameDataMgr::TGRarityCfgs()->GetConfig(guide->RarityID) : nullptr;
  m_Tran_NoGuide->SetActive(!role);
  m_Tran_Guide->SetActive(static_cast<bool>(role));
  if (role) {
    m_Character->SetRoleId(role->ID);
    LoadSpriteAsync(m_KVImg_GuideIcon, ABNames::character, role->IconRes);
    if (guideRarity) {
      LoadSpriteAsync(m_KVImg_GuideBg, ABNames::ui, guideRarity->TGHeadBgRes);
      LoadSpriteAsync(m_KVImg_GuideBorder, ABNames::ui, guideRarity->TGBorderRes);
      m_KVImg_GuideBorder->color = _ToColor(guideRarity->Color);
    }
  }

  const ETGroupStatus status = m_Data->status();
  // Waiting shows the dispatch button, description and tour length; on tour, the speed-up button
  // and time left; finished, the get button. The bar belongs to the last two.
  m_UIBtn_Dispatch->SetActive(status == ETGroupStatus::Waiting);
  desText->SetActive(status == ETGroupStatus::Waiting);
  m_KVTxt_DispatchTime->SetActive(status == ETGroupStatus::Waiting);
  m_UIBtn_Speed->SetActive(status == ETGroupStatus::OnTour);
  m_KVTxt_RemainTime->SetActive(status == ETGroupStatus::OnTour);
  m_UIBtn_Get->SetActive(status == ETGroupStatus::Finished);
  m_Sld_Progress->SetActive(status != ETGroupStatus::Waiting);
  if (status == ETGroupStatus::Waiting) {
    m_KVTxt_DispatchTime->SetText(Tools::FormatTime1(m_TGroupRCfg->GetCurTGroupDur(), true));
  } else if (status == ETGroupStatus::OnTour) {
    DrawProgress(true);
  } else {
    // A tween still running would pull the bar back from full after this.
    SldTweener.Kill();
    m_Sld_Progress->SetValue(1);
    sldText->SetText(_ToLanguage("已完成"));
  }
}

// The share of the tour behind the group. The rarity's tour may have been shortened since the group set off.
void Sol_TGroupCell::DrawProgress(bool isFirst) {
  const int64_t remaining = m_Data->GetRemainTGroupTime();
  const int64_t duration = m_TGroupRCfg->GetCurTGroupDur();
  m_KVTxt_RemainTime->SetText(Tools::FormatTime1(remaining, true));
  // With a duration of 600 and 150 remaining the share is 450 / 600 = 0.75, shown as 75.00%. A
  // duration below 1 counts as done, which avoids dividing by zero, and the clamp catches a
  // remaining time longer than the shortened duration.
  const float value =
      duration < 1 ? 1.0f
                   : std::clamp(static_cast<float>(duration - remaining) / static_cast<float>(duration), 0.0f, 1.0f);
  SldTweener.Kill();
  const Ref<Slider> bar = m_Sld_Progress;
  const Ref<KVText> label = sldText;
  const auto show = [bar, label](float shown) {
    bar->SetValue(shown);
    label->SetText(shown >= kDoneValue ? _ToLanguage("已完成") : fmt::format("{:.2f}%", shown * 100));
  };
  if (isFirst) {
    // A newly drawn cell jumps straight to its value; gliding would start from whatever the bar
    // showed before.
    show(value);
  } else {
    // The glide lasts one second, as long as the timer's interval, so the bar moves evenly from
    // tick to tick.
    SldTweener = Tween::Number(bar->GetValue(), value, 1, Bind(this, show)).SetEase(Ease::Linear);
  }
}

// The cell without a mission counts down to the next group, and a group on tour moves its bar.
// Other states have nothing that changes with time.
void Sol_TGroupCell::Tick() {
  if (!m_Data) return DrawEmpty();
  if (m_TGroupRCfg && m_Data->status() == ETGroupStatus::OnTour) DrawProgress(false);
}

void Sol_TGroupCell::OnEnabled() {
  // Enabling a cell twice must not start a second timer under its key.
  if (!TimerMgr::Instance()->IsRunning(TimerKey())) {
    TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Sol_TGroupCell::Tick));
  }
}

// Stops both things that would go on writing to a cell no longer shown: the timer and the tween.
void Sol_TGroupCell::OnDisabled() {
  TimerMgr::Instance()->Destroy(TimerKey());
  SldTweener.Kill();
}

void Sol_TGroupCell::OnDispatch() {
  if (!m_Data) return;
  const Ref<Pop_TGroupList> list = m_Pop;
  Pop_TGroupTGDispatch::Open(Common_GeneralArgs{m_Data})->SetOnCloseCall(Keep(this, [list](auto) {
    if (!list) return;
    list->InitData();
    list->RefreshUI();
  }));
}

void Sol_TGroupCell::OnSpeed() {
  if (!m_Data || m_Data->tgID().empty()) return;
  // The mission is copied out because the cell may hold another one by the time the popup closes.
  const auto mission = m_Data;
  const Ref<Pop_TGroupList> list = m_Pop;
  Pop_ADSpeedTGTime::Open({GameDataMgr::_TGUserData()->GetTGUserData(mission->tgID())})
      ->SetCloseCall(Keep(this, [list, mission](auto) {
        // If the speed-up finished the tour, the award popup follows at once; otherwise the list's
        // events and ticks take care of the cell.
        if (list && mission->status() == ETGroupStatus::Finished) list->GetGroupAward(mission);
      }));
}

void Sol_TGroupCell::OnGet() {
  if (m_Data && m_Pop) m_Pop->GetGroupAward(m_Data);
}

void Sol_TGroupCell::OnJump() {
  const TextList& jump = Tuning<TourGuideTuning>()->PopTGGroupListJump;
  if (jump.empty()) return;
  // The first entry names the jump and the rest are its arguments: a list of A, x, y jumps to A
  // with x and y. A single entry gives an empty argument list.
  JumpHelper::Jump(DefaultJump(jump[0], TextList(jump.begin() + 1, jump.end())), false);
  if (m_Pop) m_Pop->Close();
}

// The send-off

void TGroupSucAnim::ShowAnim(const Shared<TGroupUserDataArgs>& mission) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(mission->tgID());
  if (!guide) return;
  m_Sol_TGroupTGCell->Init(guide, nullptr, false);
  SetActive(true);
  m_Animator->Play("TGroupSucAnim");
}

// Hides the node that ShowAnim switched on, which leaves it ready for the next send-off.
void TGroupSucAnim::OnAnimComplete() { SetActive(false); }

// The awards popup

Ref<Pop_TGGetAward> Pop_TGGetAward::Open() { return PopMgr::Instance()->Open<Pop_TGGetAward>(); }

// This setter and the next three return the popup so that calls can be chained.
Ref<Pop_TGGetAward> Pop_TGGetAward::SetTitle(const std::string& text) {
  title->SetText(text);
  return this;
}

Ref<Pop_TGGetAward> Pop_TGGetAward::SetIllustrationsSprite(const std::string& bundle, const std::string& sprite) {
  LoadSpriteAsync(illustration, bundle, sprite);
  return this;
}

Ref<Pop_TGGetAward> Pop_TGGetAward::SetTip(const std::string& text) {
  tipMsg->SetText(text);
  return this;
}

Ref<Pop_TGGetAward> Pop_TGGetAward::SetGoodsInfo(const std::vector<GoodsItem>& goods) {
  itemsGroup->SetGoods(goods);
  return this;
}

// Returns nothing, so it ends a chain; GetGroupAward therefore keeps the popup in a variable
// first, which its callback also needs.
void Pop_TGGetAward::SetGetCallBack(Action<bool> callback) { OnGetCallBack = std::move(callback); }

void Pop_TGGetAward::Init(const OpenData&) {
  SetOnClick(Btn_NormalGet, Bind(this, &Pop_TGGetAward::NormalGet));
  SetOnClick(Btn_DoubbleGet, Bind(this, &Pop_TGGetAward::DoubbleGet));
}

void Pop_TGGetAward::NormalGet() {
  if (OnGetCallBack) OnGetCallBack(false);
}

// The doubled award is granted only from the ad's callback. The callback is tested there, when the
// ad calls back, and not at the tap.
void Pop_TGGetAward::DoubbleGet() {
  AdsPlayMgr::Reward()->Play(Keep(this,
                                  [this] {
                                    if (OnGetCallBack) OnGetCallBack(true);
                                  }),
                             EADReson::求助任务双倍奖励);
}
