// The tourney's skills: the list of them, and each kind of effect caught mid-way.

#include "drive/TourneySkillSetUp.h"
#include "drive/gallery/Gallery.h"
#include "tourney/board/TourneyGridCtrl.h"
#include "tourney/match/TourneyEliminatePlayer.h"
#include "tourney/match/TourneyProcedureCtrl.h"
#include "tourney/screens/Pop_TourneySkillList.h"
#include "tourney/screens/Window_Tourney.h"
#include "tourney/skills/TourneySkillBase.h"
#include "ui/screens/WindowMgr.h"

namespace {

Ref<TourneyProcedureCtrl> Match() { return WindowMgr::Instance()->Find<Window_Tourney>()->procedureCtrl(); }

// Gives the rival's first few pieces skills that the player lacks, for the thief to take.
void GiveRivalSkills() {
  const Ref<TourneyGridCtrl> board = Match()->enemy()->gridCtrl();
  int given = 0;
  for (const std::string skill : {"Tourney_Skill_1004", "Tourney_Skill_1005", "Tourney_Skill_1006"}) {
    const auto cell = board->GetTargetGrid({2 * given++ + 1, 1});
    cell->eleCell->SetSkillID(skill);
    cell->eleCell->RefreshUI();
  }
}

// The player clears a piece that carries the skill; the picture is taken, with time standing still, once `shown` is.
void CatchSkill(Driver& driver, const std::string& skill, const std::string& shown) {
  OpenTourneyMatchOnPlayersMove(driver);
  PutTourneySkillOnBiggestGroup(skill);
  TapTourneyBiggestGroup(driver);
  driver.Until(shown, 8);
  Time::SetScale(0);
}

// The player takes a card at a station and makes a move; the card goes off after it.
void CatchCard(Driver& driver, const std::string& card, const std::string& shown) {
  OpenTourneyMatchOnPlayersMove(driver);
  TourneyWaitReleaseStationSkillInfo info;
  info.skillID = card;
  Match()->AddWaiteReleaseStationSkill(info);
  TapTourneyBiggestGroup(driver);
  driver.Until(shown, 12);
  Time::SetScale(0);
}

const GalleryEntry kList("Pop_TourneySkillList", [](Driver& driver) {
  OpenTourneyMatchOnPlayersMove(driver);
  Pop_TourneySkillList::Open();
});

const GalleryEntry kMarker("Window_Tourney_SkillMarker", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1001", "visible SelfSkillFX/TourneySkill_Marker");
  // The cleared piece is gone a frame later.
  Time::SetScale(1);
  driver.Wait(0.1);
  Time::SetScale(0);
});

const GalleryEntry kBanner("Window_Tourney_SkillBanner", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1007", "visible SelfSkillFX/TourneySkill_Release");
  // Once it has popped in.
  Time::SetScale(1);
  driver.Wait(0.3);
  Time::SetScale(0);
});

const GalleryEntry kBlast("Window_Tourney_SkillBlast", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1001", "visible SelfSkillFX/TourneyFX_Blast");
});

const GalleryEntry kMist("Window_Tourney_SkillMist", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1002", "visible EnemySkillFX/TourneyFX_Mist");
});

const GalleryEntry kMissiles("Window_Tourney_SkillMissiles", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1008", "visible SelfSkillFX/TourneyFX_Rocket");
  // Half way along their arcs.
  Time::SetScale(1);
  driver.Wait(0.25);
  Time::SetScale(0);
});

const GalleryEntry kThief("Window_Tourney_SkillThief", [](Driver& driver) {
  OpenTourneyMatchOnPlayersMove(driver);
  GiveRivalSkills();
  PutTourneySkillOnBiggestGroup("Tourney_Skill_1009");
  TapTourneyBiggestGroup(driver);
  driver.Until("visible SelfSkillFX/TourneyFX_FlyingIcon", 8);
  driver.Wait(0.1);
  Time::SetScale(0);
});

const GalleryEntry kSpark("Window_Tourney_SkillSpark", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1007", "visible SelfSkillFX/TourneyFX_FlyingIcon");
  Time::SetScale(1);
  driver.Wait(0.25);
  Time::SetScale(0);
});

const GalleryEntry kStun("Window_Tourney_SkillStun", [](Driver& driver) {
  CatchSkill(driver, "Tourney_Skill_1010", "visible SelfSkillFX/TourneySkill_Release");
  Time::SetScale(1);
  driver.Wait(0.86);
  Time::SetScale(0);
});

const GalleryEntry kCardCollect("Window_Tourney_CardCollect", [](Driver& driver) {
  CatchCard(driver, "Tourney_Skill_2003", "visible SelfSkillFX/TourneyFX_Collect");
  Time::SetScale(1);
  driver.Wait(0.4);
  Time::SetScale(0);
});

const GalleryEntry kCardSnow("Window_Tourney_CardSnow", [](Driver& driver) {
  OpenTourneyMatchOnPlayersMove(driver);
  // Snow spreads from the rival's white pieces.
  for (const TourneyCellPos pos : {TourneyCellPos{1, 2}, TourneyCellPos{5, 1}}) {
    const auto piece = Match()->enemy()->gridCtrl()->GetTargetGrid(pos)->eleCell;
    piece->SetEleType(ETourneyEleType::Property4);
    piece->RefreshUI();
  }
  TourneyWaitReleaseStationSkillInfo info;
  info.skillID = "Tourney_Skill_2010";
  Match()->AddWaiteReleaseStationSkill(info);
  TapTourneyBiggestGroup(driver);
  driver.Until("visible EnemySkillFX/TourneyFX_Mist", 12);
  Time::SetScale(0);
});

const GalleryEntry kCardSwap("Window_Tourney_CardSwap", [](Driver& driver) {
  CatchCard(driver, "Tourney_Skill_2008", "count SelfSkillFX/Sol_TourneyEleCell > 6");
});

}  // namespace
