// The guides' screens: a guide is trained while the goal asks for it and the bag covers the level, and recruited while
// the goal asks for more guides and the diamonds cover a draw.

#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "data/goods/Purse.h"
#include "drive/newcomer/Newcomer.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"

bool Newcomer::CanTrain(const std::string& guideId) {
  const auto guide = GameDataMgr::TGCfgs()->GetConfig(guideId);
  const int64_t level = GameDataMgr::_TGUserData()->GetTGLv(guideId);
  return guide && level > 0 && static_cast<bool>(Purse::Check(guide->GetTargetLvConsume(level + 1)));
}

bool Newcomer::CanRecruit() {
  return Bag::Diamond()->Count() >= GameDataMgr::_TGUserData()->GetCurSoloRecruitPriceAndTGDebris().price;
}

bool Newcomer::WorkWithGuides() {
  const std::string top = IsAnyPopupOpen() ? TopPopup() : "";
  const auto [jump, value] = GoalJump();
  if (top == "Pop_TGDetails") return jump == "JumpToUpgradeGuide" && CanTrain(value) && TapAny({"Pop_TGDetails.m_PriceBtn_UpLv"});
  if (top == "Pop_TGHire") {
    if (TapAny({"Pop_TGHire.m_UIBtn_Continue"})) return true;
    return jump == "JumpToRecruitGuide" && CanRecruit() && TapAny({"Pop_TGHire.m_UIBtn_Solo"});
  }
  if (top == "Pop_TGMap") return jump == "JumpToRecruitGuide" && CanRecruit() && TapAny({"Pop_TGMap.m_UIBtn_Recruit"});
  return false;
}
