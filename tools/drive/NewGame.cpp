/*
 * Brings the game from its title into play by tapping through the opening screens, and can mark
 * tutorials and customers as done directly in the user data. StartNewGame runs ReachTitle, the
 * start tap and FoundAgency in turn, while ContinueGame expects the title to be up already. Both
 * ways in end by waiting for the game to be initialised and the curtain to be gone.
 */
#include "drive/NewGame.h"

#include "app/GameMgr.h"
#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "drive/script/Words.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "platform/auth/AuthData.h"
#include "tutorials/model/GuideCfgs.h"
#include "tutorials/model/GuideUserData.h"

namespace {

void TapStart(Driver& driver) {
  driver.Until("visible Window_Start/StartPrompt");
  driver.Tap("Window_Start/Start");
  driver.Until("hidden Window_Start");
}

void AwaitGame(Driver& driver) {
  driver.Until([] { return GameMgr::IsGameInied; });
  driver.Until("hidden UITransitions/Curtain");
}

// `complete-tutorials [Guide01 ...]`
const ScriptCommand kCompleteTutorials("complete-tutorials", [](Driver&, Words& words) {
  // With no names the list stays empty, which CompleteTutorials takes as all. An unknown name
  // throws before anything is marked.
  std::vector<GuideGroupType> tutorials;
  while (!words.AtEnd()) {
    const std::string name = words.Take("a tutorial");
    const auto tutorial = ParseEnum<GuideGroupType>(name);
    if (!tutorial) throw DriveFailure("there is no tutorial " + name);
    tutorials.push_back(*tutorial);
  }
  CompleteTutorials(tutorials);
});

const ScriptCommand kSkipIntroductions("skip-introductions", [](Driver&, Words&) { SkipIntroductions(); });

}  // namespace

void ReachTitle(Driver& driver) {
  driver.LoadScene();
  // The request is tapped only while consent is not yet recorded; a later launch goes straight on
  // to the title.
  if (!AuthData::IsAgreement()) driver.Tap("Pop_PermissionsRequest.Btn_Permissions");
  driver.Until("visible Window_Start/StartPrompt");
}

void StartNewGame(Driver& driver, bool withTutorials) {
  ReachTitle(driver);
  TapStart(driver);
  FoundAgency(driver, withTutorials);
}

void FoundAgency(Driver& driver, bool withTutorials) {
  driver.Tap("Window_Comics.UIBtn_Skip");
  // Done before the taps that lead into the game, so the tutorials already count as complete when
  // it opens.
  if (!withTutorials) CompleteTutorials();
  driver.Until("hidden Window_Comics");
  driver.Tap("Window_SelectSpawnArea.m_UIBtn_MakeSure");
  driver.Tap("Pop_CommonTip.m_UIBtn_Agreen");
  AwaitGame(driver);
}

void ContinueGame(Driver& driver) {
  TapStart(driver);
  AwaitGame(driver);
}

void CompleteTutorials(std::vector<GuideGroupType> tutorials) {
  const auto progress = GameDataMgr::_GuideUserData();
  // Only this case marks the single steps as well; named tutorials are marked as groups alone.
  // Null is an enum value but no tutorial, so it is dropped.
  if (tutorials.empty()) {
    tutorials = EnumValues<GuideGroupType>();
    std::erase(tutorials, GuideGroupType::Null);
    for (const auto& step : GameDataMgr::GuideCfgs()->datas) progress->SetGuideIdComplete(step->ID);
  }
  for (const GuideGroupType tutorial : tutorials) progress->model()->SetGuideComplete(EnumName(tutorial));
  progress->SaveData();
}

void SkipIntroductions() {
  const auto album = GameDataMgr::_CustomerUserData();
  for (const auto& row : GameDataMgr::CustomerCfgs()->datas) {
    // Unlocked first, then the record is looked up by the same ID to mark its award as taken.
    album->SetCusUnlock(row->ID);
    album->GetDataById(row->ID)->SetGetAward(true);
  }
  for (const auto& row : GameDataMgr::SpecCustomerCfgs()->datas) album->SetSpecCusUnlock(row->ID);
}
