// The tourney's tutorial at each of its stages, from the map's cup button to the help on the first turn.

#include "data/unlocks/SystemUnlockUserData.h"
#include "drive/FollowTutorial.h"
#include "drive/StateView.h"
#include "drive/gallery/Gallery.h"
#include "tourguides/model/TGUserData.h"
#include "tutorials/GuideManager.h"
#include "tutorials/model/GuideDataModel.h"

namespace {

// The tourney opens to an agency with two guides, and its tutorial makes that many moves; the picture is taken that
// many seconds later, once the words have been typed out.
void PlayTutorial(Driver& driver, int moves, double settle = 3) {
  GameDataMgr::_TGUserData()->SetTGLv("TG1001", 20);
  GameDataMgr::_TGUserData()->SetTGLv("TG2001", 20);
  GameDataMgr::_SystemUnlockUserData()->SetSystemUnlock("TourneyFunc");
  const Ref<GuideManager> guide = GuideManager::Instance();
  guide->_Model->FindGuideData("Guide12")->IsComplete = false;
  // The gallery's agency has every step behind it; this tutorial starts afresh.
  StateView::Write("GuideUserData._CompleteGuideIds", "[]");
  guide->StartGuide(GuideGroupType::Guide12);
  FollowTutorial(driver, moves);
  driver.Wait(settle);
}

const GalleryEntry kButton("Tutorial12_CupButton", [](Driver& driver) { PlayTutorial(driver, 2); });
const GalleryEntry kFreeEntry("Tutorial12_FreeEntry", [](Driver& driver) { PlayTutorial(driver, 4); });
const GalleryEntry kDraw("Tutorial12_Draw", [](Driver& driver) { PlayTutorial(driver, 5); });
const GalleryEntry kGuideSlot("Tutorial12_GuideSlot", [](Driver& driver) { PlayTutorial(driver, 7); });
const GalleryEntry kPick("Tutorial12_Pick", [](Driver& driver) { PlayTutorial(driver, 10); });
const GalleryEntry kGo("Tutorial12_Go", [](Driver& driver) { PlayTutorial(driver, 13); });
const GalleryEntry kTargets("Tutorial12_Targets", [](Driver& driver) { PlayTutorial(driver, 15); });
const GalleryEntry kSkillPiece("Tutorial12_SkillPiece", [](Driver& driver) { PlayTutorial(driver, 17); });
// The first station comes up soon after the skill; its popup would cover the words.
const GalleryEntry kHelp("Tutorial12_Help", [](Driver& driver) { PlayTutorial(driver, 19, 1); });

}  // namespace
