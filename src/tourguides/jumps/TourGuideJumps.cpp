// The jumps that lead to the tour guides' collection.
#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "hall/model/RoleCfgs.h"
#include "tourguides/hud/FBtn_TGDispatch.h"
#include "tourguides/hud/FBtn_TourGuide.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TourGuideJumpTypes.h"
#include "tourguides/screens/Pop_TGDetails.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "tutorials/model/Tutorials.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "worldmap/model/WorldMapService.h"

namespace {

constexpr float kGuideJumpSettleSeconds = 0.3f;  // For the collection to come to rest before the hand points.
constexpr float kMapSettleSeconds = 0.3f;        // For the map's buttons to come in.
constexpr int kDispatchTaps = 3;

// A null target shows no hand.
void PointAtGuide(const Ref<Node>& target, int taps) {
  if (target) Tutorials::ShowHandTip(target, Vector2(), taps);
}

Routine JumpToRecruitGuide(DefaultJump) {
  FBtn_TourGuide::ClickInvoke();
  // The recruit button is read from the popup straight after this wait, so the wait must not end
  // before the popup can be found.
  co_await WaitUntil([] { return static_cast<bool>(PopMgr::Instance()->Find<Pop_TGMap>()); });
  PointAtGuide(PopMgr::Instance()->Find<Pop_TGMap>()->m_UIBtn_Recruit->node(), 2);
}

// The main jump value picks the path. Empty points at the lowest recruited guide in the
// collection. A recruited guide's id opens its details and points at the level-up button. The id
// of a guide not yet recruited shows a message and opens the collection.
Routine JumpToUpgradeGuide(DefaultJump request) {
  const std::string id = request.GetMainJumpValue();
  if (id.empty()) {
    FBtn_TourGuide::ClickInvoke();
    co_await WaitSeconds(kGuideJumpSettleSeconds);
    const auto collection = PopMgr::Instance()->Find<Pop_TGMap>();
    // The popup is looked up after the wait, because it may have gone in the meantime.
    if (!collection) co_return;
    Ref<Sol_TGMapCell> lowest;
    for (const auto& cell : collection->m_AreadyRecruitTGMapCellL) {
      // The strict comparison keeps the first cell on a tie: with levels 4, 2, 2 the hand points
      // at the second cell.
      if (!lowest || cell->tgUserData->lv() < lowest->tgUserData->lv()) lowest = cell;
    }
    if (lowest) PointAtGuide(lowest->node(), 3);
    co_return;
  }
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(id);
  if (!guide) co_return;
  if (GameDataMgr::_TGUserData()->TGIsRecruit(id)) {
    const auto details = Pop_TGDetails::Open(Pop_TGDetailsOpenArgs{guide});
    co_await WaitSeconds(kGuideJumpSettleSeconds);
    if (details) PointAtGuide(details->m_PriceBtn_UpLv->node(), 3);
    co_return;
  }

  const auto role = GameDataMgr::RoleCfgs()->GetConfig(guide->RoleID);
  if (!role) co_return;
  UIMgr::ShowMessageCenter(_ToLanguage("您还未招聘导游") + _ToLanguage(role->NameID));
  FBtn_TourGuide::ClickInvoke();
}

// The tour groups wait on the world map, whose button for them the hand points at.
Routine JumpToTourGroup(DefaultJump) {
  // A map that is already open needs no settling, so the wait is skipped.
  if (!WorldMapService::IsOpen()) {
    WorldMapService::Show();
    co_await WaitSeconds(kMapSettleSeconds);
  }
  // The instance may exist while its node is hidden, and then no hand is shown.
  if (const auto button = FBtn_TGDispatch::Instance(); button && button->node()->ActiveInHierarchy()) {
    Tutorials::ShowHandTip(button->node(), kDispatchTaps);
  }
}

const JumpAction kTourGuideJumps[] = {
    {EJumpType::JumpToRecruitGuide, &JumpToRecruitGuide},
    {EJumpType::JumpToUpgradeGuide, &JumpToUpgradeGuide},
    {EJumpType::JumpToTourGroup, &JumpToTourGroup},
};

}  // namespace
