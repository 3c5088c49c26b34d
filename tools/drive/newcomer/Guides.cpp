// The guides' screens: a guide is trained while the goal asks for it and the bag covers the level, and recruited while
// the goal asks for more guides and the diamonds cover a draw.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "drive/Driver.h"
#include "drive/newcomer/Newcomer.h"
#include "drive/newcomer/Reach.h"
#include "progression/model/TutorialMissionUserData.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/screens/Pop_TGMap.h"
#include "ui/screens/PopMgr.h"

bool Newcomer::CanTrain(const std::string& guideId) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  const int64_t level = GameDataMgr::_TGUserData()->GetTGLv(guideId);
  return guide && level > 0 && static_cast<bool>(Purse::Check(guide->GetTargetLvConsume(level + 1)));
}

bool Newcomer::CanRecruit() {
  return Bag::Diamond()->Count() >= GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris().price;
}

std::string Newcomer::TrainableGuide() {
  const auto guides = GameDataMgr::_TGUserData();
  std::string lowest;
  for (const std::string& id : guides->GetGuideIds()) {
    if (!CanTrain(id)) continue;
    if (lowest.empty() || guides->GetTGLv(id) < guides->GetTGLv(lowest)) lowest = id;
  }
  return lowest;
}

// Through the map's guide button to the guide's card, whose details then train it.
bool Newcomer::TrainGuide(const std::string& guideId) {
  if (!IsOnMap() && !TapThrough({"FBtn_Spot"})) return false;
  if (!TapThrough({"FBtn_TourGuide"})) return false;
  const auto collection = PopMgr::Instance()->Find<Pop_TGMap>();
  if (!collection) return true;
  // The list is drawn anew once a card has been tapped, so the card is found first.
  Ref<Sol_TGMapCell> card;
  for (const auto& cell : collection->m_AreadyRecruitTGMapCellL) {
    if (cell && cell->tgUserData && cell->tgUserData->id() == guideId) card = cell;
  }
  if (!card) return true;
  m_Training = guideId;
  m_Driver.TryTap(card->node());
  m_Driver.Wait(m_Pace.secondsPerMove);
  return true;
}

bool Newcomer::WorkWithGuides() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  const auto [jump, value] = GoalJump();
  if (top == "Pop_TGDetails") {
    const std::string guide = jump == "JumpToUpgradeGuide" ? value : m_Training;
    if (!guide.empty() && CanTrain(guide)) return TapAny({"Pop_TGDetails.m_PriceBtn_UpLv"});
    m_Training.clear();
    return false;
  }
  // Guides are drawn until the goal shows done; then the player goes back for its award.
  const bool isDrawing =
      jump == "JumpToRecruitGuide" && !GameDataMgr::_TutorialMissionUserData()->HasDone() && CanRecruit();
  if (top == "Pop_TGHire") {
    if (TapAny({"Pop_TGHire.m_UIBtn_Continue"})) return true;
    return isDrawing && TapAny({"Pop_TGHire.m_UIBtn_Solo"});
  }
  if (top == "Pop_TGMap") return isDrawing && TapAny({"Pop_TGMap.m_UIBtn_Recruit"});
  return false;
}

// A tour group is sent while a guide is free: the first group's button, a guide, and off they go. What comes back is
// collected from the same list.
bool Newcomer::WorkWithTourGroups() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  if (top == "Pop_TGroupList") {
    if (TapAny({"Sol_TGroupCell.m_UIBtn_Get"})) return true;
    return Reach::IsAnyGuideFree() && TapAny({"Sol_TGroupCell.m_UIBtn_Dispatch"});
  }
  if (top != "Pop_TGroupTGDispatch") return false;
  if (!std::exchange(m_HasPickedGuide, true)) return TapAny({"Sol_TGroupTGCell.m_UIBtn_CellBtn"});
  m_HasPickedGuide = false;
  return TapAny({"Pop_TGroupTGDispatch.m_UIBtn_Dispatch"});
}
