/*
 * Lets the player pick a guide for a waiting tour group and send the group off. OnOpen takes the
 * mission, and InitData turns it into config rows and a sorted pool of recruited guides with a
 * high enough level; RefreshUI draws from those fields. Tapping a free guide stores the choice and
 * redraws, so the awards show that guide's bonus, and OnDispatch checks the mission once more
 * before sending it. InitData drops the choice, so on an open popup it has to be followed by
 * RefreshUI. Two constants hook the guide faces and the opening of the popup into other classes.
 */
#include "tourguides/screens/Pop_TGroupTGDispatch.h"

#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/MathTools.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemCfgs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/TableView.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TGroupUserDataArgs.h"
#include "tourguides/model/TourGuideEvents.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/screens/Pop_ADSpeedTGTime.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/model/Tutorials.h"
#include "ui/AnimatorEventCT.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/text/CustomImageText.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/GrayCT.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/WorldMapService.h"

REGISTER(Pop_TGroupTGDispatch)

namespace {

constexpr int kCellsPerRow = 5;
// In the sort of InitData, being free counts as much as five steps of quality (5000 / 1000), while
// one level counts only 1.
constexpr int64_t kFreeBonus = 5000;
constexpr int64_t kQualityWeight = 1000;
constexpr char kRefreshFX[] = "ItemRefreshFX_Animation";

Shared<TGRarityCfgsItem> RarityOf(const TGCfgsItem& guide) {
  return GameDataMgr::TGRarityCfgs()->GetConfig(guide.RarityID);
}

// The awards as the guide will bring them back: raised by its rarity's bonus, rounded up.
int64_t WithBonus(int64_t count, const Shared<TGCfgsItem>& guide) {
  // With no guide or no rarity row the count stays as it is. For 10 goods and a bonus of 15
  // percent the extra is 1.5, raised to 2, which makes 12.
  const auto rarity = guide ? RarityOf(*guide) : nullptr;
  if (!rarity) return count;
  return count + CeilToLong(static_cast<float>(rarity->TGroupAwardBuffPCT) / 100.0f * static_cast<float>(count));
}

// How a guide's head looks, wherever a list of guides shows it.
bool FaceOf(const Shared<TGCfgsItem>& guide, const Shared<TGCfgsItem>& chosen, Sol_TGroupTGCell::Face& face) {
  // The record may be null; the lines below then give level 0 and the status None.
  face.record = GameDataMgr::_TGUserData()->GetTGUserData(guide->ID);
  const auto rarity = RarityOf(*guide);
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID);
  // On false the face is incomplete: only the record has been set by then.
  if (!rarity || !role) return false;
  face.bgRes = rarity->TGHeadBgRes;
  face.borderRes = rarity->TGBorderRes;
  face.borderColor = rarity->Color;
  face.iconRes = role->IconRes;
  face.level = face.record ? face.record->lv() : 0;
  face.isChosen = chosen && chosen->ID == guide->ID;
  const ETGStatus status = face.record ? face.record->GetTGNowStatus() : ETGStatus::None;
  face.isResting = status == ETGStatus::InExploreCD;
  face.isOnTour = status == ETGStatus::InTourGp;
  return true;
}
// The comma expression stores the function pointer while this constant is initialised, then yields
// true as its value.
const bool kGuideFaceFilled = (Sol_TGroupTGCell::faceOf = &FaceOf, true);

}  // namespace

// The popup

Ref<Pop_TGroupTGDispatch> Pop_TGroupTGDispatch::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_TGroupTGDispatch>(data);
}

Ref<Pop_TGroupTGDispatch> Pop_TGroupTGDispatch::Open() { return PopMgr::Instance()->Open<Pop_TGroupTGDispatch>(); }

// Returns the popup itself, so the call can be chained onto Open. A later call replaces the
// earlier callback.
Ref<Pop_TGroupTGDispatch> Pop_TGroupTGDispatch::SetOnCloseCall(Action<Ref<Pop_TGroupTGDispatch>> onClose) {
  m_OnClose = std::move(onClose);
  return this;
}

void Pop_TGroupTGDispatch::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TGroupTGDispatch::Close));
  SetOnClick(m_UIBtn_JumpTG, Bind(this, &Pop_TGroupTGDispatch::OnJumpTG));
  SetOnClick(m_UIBtn_Dispatch, Bind(this, &Pop_TGroupTGDispatch::OnDispatch));
  // The template only serves as the model handed to each row in DrawPool, so it is hidden itself.
  m_Sol_TGCellTemplate->SetActive(false);
}

void Pop_TGroupTGDispatch::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Common_GeneralArgs>()) m_Data = args->_obj.As<TGroupUserDataArgs>();
  MEventCentre::AddListener<OnGeneralArgs>(this, MEventType::OnTGroupStatusChanged_Args,
                                           Bind(this, &Pop_TGroupTGDispatch::OnStatusChanged));
  InitData();
}

// The arguments are not looked at, so each such event rebuilds the pool and clears the choice. The
// order of the guides depends on their status, which InitData reads afresh.
void Pop_TGroupTGDispatch::OnStatusChanged(const OnGeneralArgs&) {
  InitData();
  RefreshUI();
}

void Pop_TGroupTGDispatch::InitData() {
  if (!m_Data) return;
  // The chosen guide may no longer be free or may not meet the level, so a rebuilt pool starts
  // without a choice.
  m_CurSelectTG = nullptr;
  m_TGroupCfg = m_Data->GetConfig();
  m_TGroupRCfg = m_Data->GetRarityConfig();
  if (m_TGroupRCfg && Tutorials::IsGuiding()) {
    // The level is lowered on a copy, because writing to the row itself would change it for
    // whoever else holds it.
    auto easier = MakeShared<TGroupRCfgsItem>(*m_TGroupRCfg);
    easier->NeedTGLv = 1;
    m_TGroupRCfg = easier;
  }
  const int64_t needLv = m_TGroupRCfg ? m_TGroupRCfg->NeedTGLv : 0;
  const auto guides = GameDataMgr::_TGUserData();
  m_FullCondTGL.clear();
  for (const auto& guide : GameDataMgr::TGCfgs()->GetListCopy()) {
    // Busy guides stay in the pool; they sort lower, and a tap on one offers to shorten its wait.
    if (guides->TGIsRecruit(guide->ID) && guides->GetTGLv(guide->ID) >= needLv) m_FullCondTGL.push_back(guide);
  }
  // In the tutorials every guide can go, even one that has just come back from exploring.
  const bool wakeAll =
      Tutorials::IsRuningGuideType(GuideGroupType::Guide08) || Tutorials::IsRuningGuideType(GuideGroupType::Guide10);
  std::map<std::string, int64_t> keys;
  for (const auto& guide : m_FullCondTGL) {
    const auto record = guides->GetTGUserData(guide->ID);
    // This has to come before the status is read below, so that the ended rest already counts in
    // the sort key.
    if (wakeAll) record->SetExploreCDEndTime(TimeHelper::GetServerTime());
    const auto rarity = RarityOf(*guide);
    const bool isFree = record->GetTGNowStatus() == ETGStatus::None;
    // A free guide of level 10 and quality 2 gets 10 + 5000 + 2000 = 7010 and stands before a busy
    // one of level 30 and quality 4 with 30 + 4000 = 4030.
    keys[guide->ID] = record->lv() + (isFree ? kFreeBonus : 0) + kQualityWeight * (rarity ? rarity->Quality : 0);
  }
  // The highest key comes first, and guides with equal keys keep the order of the config list.
  std::ranges::stable_sort(m_FullCondTGL, std::greater{}, [&](const auto& guide) { return keys[guide->ID]; });
}

// Works from the fields alone and ignores its argument, so it can be called again after any change
// of the choice or the pool.
void Pop_TGroupTGDispatch::RefreshUI(const OpenData&) {
  DrawMission();
  m_KVTxt_RarityBuff->SetActive(false);
  DrawPool();
  DrawBottom();
  DrawSelection();
}

void Pop_TGroupTGDispatch::DrawMission() {
  m_Animator_ItemRefreshFX->SetActive(false);
  // References to effects that are gone are dropped first. The others leave the award slots before
  // those slots are cleared, since they hang under them as children.
  std::erase_if(m_ItemRefreshFXL, [](const Ref<Animator>& fx) { return !fx; });
  for (const auto& fx : m_ItemRefreshFXL) ReturnEffect(fx);
  m_Awards->ClearAllInstances();
  if (!m_Data || !m_TGroupCfg || !m_TGroupRCfg) return;
  m_KVTxt_Name->SetText(MString::Format(_ToLanguage("Pop_TGroupTGDispatch_1001_F2"), m_TGroupRCfg->IconRes,
                                        _ToLanguage(m_TGroupCfg->NameID)));
  m_KVTxt_Des->SetText(_ToLanguage(m_TGroupCfg->DesID));
  std::vector<GoodsItem> shown;
  for (const GoodsItem& award : m_Data->awardL()) {
    shown.emplace_back(award.GoodsID, m_CurSelectTG ? WithBonus(award.Count(), m_CurSelectTG) : award.Count());
  }
  // The souvenir bonus of the agency's services comes on top, once.
  const int64_t percent = GameDataMgr::_AffectUserData()->dispatchTGExpExtraPCT();
  int64_t extra = 0;
  std::string souvenir;
  // Only the first souvenir among the awards earns the extra, which is worked out from the plain
  // count, before the guide's bonus.
  if (percent >= 1) {
    for (const GoodsItem& award : m_Data->awardL()) {
      const auto goods = award.GetConfig();
      if (!goods || !goods->IsSouvenir()) continue;
      extra = TGroupUserDataArgs::SouvenirBonus(award.Count(), percent);
      souvenir = award.GoodsID;
      break;
    }
  }
  if (extra > 0) shown.emplace_back(souvenir, extra);
  m_Awards->SetGoods(shown);
  // The extra was appended last, so the last slot is the one to mark. Without an extra, the last
  // slot is an ordinary award and stays unmarked.
  if (extra > 0 && !m_Awards->_Rendering.empty()) {
    GoodsTemplete& slot = *m_Awards->_Rendering.back();
    WorldMapService::MarkSkillBonus(slot, EServiceSkillType::DispatchTGExpExtra);
    slot.SetRTTagMsg(_ToLanguage("Common_1032")).RefreshUI();
  }
}

void Pop_TGroupTGDispatch::DrawPool() {
  const bool any = !m_FullCondTGL.empty();
  m_TV_TGContent->SetActive(any);
  m_Tran_NoTG->SetActive(!any);
  if (!any) return;
  // Division rounded up: 11 guides give (11 + 4) / 5 = 3 rows.
  const int rows = (static_cast<int>(m_FullCondTGL.size()) + kCellsPerRow - 1) / kCellsPerRow;
  m_TV_TGContent->Show<Sol_TGroupTGHLayout>(
      rows, Bind(this, [this](Sol_TGroupTGHLayout& row, int index) {
        const auto from = m_FullCondTGL.begin() + index * kCellsPerRow;
        // The end is capped at the size of the pool. With 11 guides, row 2 covers 10 up to 11 and
        // not up to 15, which would run past the vector.
        const auto to = m_FullCondTGL.begin() + std::min<size_t>((index + 1) * kCellsPerRow, m_FullCondTGL.size());
        row.Init({from, to}, m_Sol_TGCellTemplate, m_CurSelectTG, Bind(this, &Pop_TGroupTGDispatch::OnCellTapped));
      }));
}

void Pop_TGroupTGDispatch::DrawBottom() {
  // Without config rows the texts are emptied, so nothing from an earlier mission stays on screen.
  if (!m_TGroupCfg || !m_TGroupRCfg) {
    m_KVTxt_NeedLv->SetText("");
    m_KVTxt_NoTG->SetText("");
    m_KVTxt_NeedTime->SetText("");
    return;
  }
  // While a tutorial is guiding, this is the lowered level from InitData, so the text agrees with
  // the pool.
  m_KVTxt_NeedLv->SetText(MString::Format(_ToLanguage("Pop_TGroupTGDispatch_1007_F1"), m_TGroupRCfg->NeedTGLv));
  m_KVTxt_NoTG->SetText(
      MString::Format(_ToLanguage("导游") + "\n<Color=#df7021>Lv.{0}</color>", m_TGroupRCfg->NeedTGLv));
  m_KVTxt_NeedTime->SetText(MString::Format(_ToLanguage("Pop_TGroupTGDispatch_1009_F1"),
                                            Tools::FormatTime1(m_TGroupRCfg->GetCurTGroupDur(), true)));
}

void Pop_TGroupTGDispatch::DrawSelection() {
  m_Tran_NotSelect->SetActive(!m_CurSelectTG);
  m_Tran_Select->SetActive(static_cast<bool>(m_CurSelectTG));
  // Grey until a guide is chosen; a tap still says to choose one.
  UIGrayCT::Apply(m_UIBtn_Dispatch->node(), !m_CurSelectTG);
  // Everything below reads the chosen guide, so it must not be reached without one.
  if (!m_CurSelectTG) return;
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(m_CurSelectTG->RoleID);
  m_KVTxt_SelectName->SetText(role ? _ToLanguage(role->NameID) : "");
  if (const auto rarity = RarityOf(*m_CurSelectTG)) {
    m_KVTxt_SelectBuff->SetText(MString::Format(_ToLanguage("Pop_TGroupTGDispatch_1005_F2"),
                                                _ToLanguage(rarity->NameID), rarity->TGroupAwardBuffPCT));
    m_KVTxt_SelectBuff->SetTextColor(_ToColor(rarity->Color));
  }
  // The same guide is passed as the one shown and as the one chosen.
  m_Sol_TGroupTGCell->Init(m_CurSelectTG, m_CurSelectTG, true);
}

void Pop_TGroupTGDispatch::OnCellTapped(Ref<Sol_TGroupTGCell> cell) {
  if (!cell || cell->isSelectCell() || !cell->tgCfg()) return;
  const auto record = cell->tgUserData();
  // A guide that is not free cannot be chosen. The tap opens the speed-up popup instead, and once
  // that closes the pool is built anew because the status may have changed.
  if (record && record->GetTGNowStatus() != ETGStatus::None) {
    Pop_ADSpeedTGTime::Open({record})->SetCloseCall(Bind(this, [this](Ref<Pop_ADSpeedTGTime>) {
      InitData();
      RefreshUI();
    }));
    return;
  }
  // Has to be worked out before the choice is overwritten in the next line.
  const bool changed = !m_CurSelectTG || m_CurSelectTG->ID != cell->tgCfg()->ID;
  m_CurSelectTG = cell->tgCfg();
  RefreshUI();
  // Comes after RefreshUI, which calls back running effects and fills the award slots anew.
  // Tapping the same guide again redraws but plays nothing.
  if (changed) PlayAwardEffects();
}

// A sparkle runs over each award as the guide's bonus lands on it.
void Pop_TGroupTGDispatch::PlayAwardEffects() {
  for (const auto& slot : m_Awards->_Rendering) {
    if (!slot || !slot->node()->ActiveInHierarchy()) continue;
    Ref<Animator> fx;
    // The parent tells whether an effect is idle: one that is playing hangs under an award slot,
    // an idle one under the content node.
    for (const auto& pooled : m_ItemRefreshFXL) {
      if (pooled && pooled->node()->Parent() == m_Tran_ItemRefreshFXContent) {
        fx = pooled;
        break;
      }
    }
    if (!fx) {
      fx = Instantiate(m_Animator_ItemRefreshFX, m_Tran_ItemRefreshFXContent);
      m_ItemRefreshFXL.push_back(fx);
    }
    // The new parent also marks the effect as taken, so the next slot in this loop does not pick
    // it again.
    fx->node()->SetParent(slot->node(), false);
    fx->node()->SetLocalPosition(Vector3(0));
    fx->SetActive(true);
    // The callback holds its own reference to the effect and hands it back when the animation
    // event arrives.
    AnimatorEventCT::NewCT(fx, kRefreshFX)->SetAnimEvent(Bind(this, [this, fx] { ReturnEffect(fx); }))->Play();
  }
}

// Moving the effect back under the content node is what makes it available to PlayAwardEffects
// again. Returning an idle effect changes nothing.
void Pop_TGroupTGDispatch::ReturnEffect(const Ref<Animator>& fx) {
  if (!fx) return;
  fx->SetActive(false);
  fx->node()->SetParent(m_Tran_ItemRefreshFXContent, false);
}

void Pop_TGroupTGDispatch::OnDispatch() {
  if (!m_CurSelectTG) return UIMgr::ShowMessageCenter(_ToLanguage("Pop_TGroupTGDispatch_1013"));
  if (!m_Data) return Log::e("Pop_TGroupTGDispatch", "派遣任务数据为空");
  // A group that left meanwhile, or is already on its way, cannot be sent again.
  const auto& missions = GameDataMgr::_TGroupDispatchUserData()->missions();
  if (!Contains(missions, m_Data) || m_Data->status() != ETGroupStatus::Waiting) return Close();
  // Close runs the callback of the opener, so the mission is held here for the broadcast that
  // follows.
  const auto mission = m_Data;
  // When the mission refuses the guide, the popup stays open with its choice and nothing is
  // broadcast.
  if (!mission->DispatchTG(m_CurSelectTG->ID)) return;
  Close();
  MEventCentre::Broadcast(MEventType::OnTGroupDispatch, OnGeneralArgs{mission});
}

void Pop_TGroupTGDispatch::OnJumpTG() {
  PopMgr::Instance()->CloseAll();
  Pop_TGMap::Open();
}

// The callback runs after the base has closed the popup, and also when OnDispatch closes without
// sending, so it does not prove that a guide was sent.
void Pop_TGroupTGDispatch::Close() {
  Base::Close();
  if (m_OnClose) m_OnClose(this);
}

// Undoes the listener added in OnOpen; otherwise a recycled popup would still react to status
// events.
void Pop_TGroupTGDispatch::OnRecycled() { MEventCentre::RemoveListener(this); }

namespace {
// The other features open the choice of guides through the guides' service.
const bool kDispatchServiceFilled = (
    TourGuideService::dispatch =
        [](const Shared<TGroupUserDataArgs>& tourGroup) { Pop_TGroupTGDispatch::Open(Common_GeneralArgs{tourGroup}); },
    true);
}  // namespace
