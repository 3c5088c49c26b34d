// A save of which part cannot be read: the player is told once, in the game's language, and keeps the rest.

#include "core/FileUtil.h"
#include "data/goods/InBagItemUserData.h"
#include "data/save/SLTools.h"
#include "data/save/SaveLayout.h"
#include "drive/AdvancedGame.h"
#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/base/Files.h"
#include "support/TestSupport.h"
#include "worldmap/model/RouteUserData.h"

namespace {

namespace fs = std::filesystem;

constexpr char kNotice[] = "Pop_CommonTip.m_UIBtn_Agreen";

size_t BuiltStores() {
  return GameDataMgr::_RouteUserData()->GetTAStoreByBuildStatus(ETAStoreStatus::AreadyBuilded).size();
}

TEST(DamagedSaveNoticeTest, ADamagedSaveIsToldOnceInEitherLanguageAndItsProgressStays) {
  Driver driver;
  const fs::path data = Host::DataDir(), saves = data / "korvane/ZQVData";
  InChildProcess([&] {
    StartAdvancedGame(driver, 6);
    driver.Wait(5);
    driver.Quit();
  });
  const TempFolder intact;
  fs::copy(data, intact.Path(), fs::copy_options::recursive);

  for (const auto& [language, title] :
       {std::pair{"English", "Part of your save was damaged"}, {"Chinese", "存档部分受损"}}) {
    SCOPED_TRACE(language);
    fs::remove_all(data);
    fs::copy(intact.Path(), data, fs::copy_options::recursive);
    // The files alone are read; the world map's is cut short, and a number of the bag's is none.
    fs::remove(data / "korvane/db/data.db");
    const std::string world =
        SaveLayout::Restore(SLTools::PlainText(FileUtil::ReadFileByPath(saves / "RouteUserData")));
    const size_t cut = world.size() * 3 / 4;
    WriteFileAtomically(saves / "RouteUserData", world.substr(0, cut));
    std::string bag = SLTools::PlainText(FileUtil::ReadFileByPath(saves / "InBagItemUserData"));
    bag.replace(bag.find("\"Capacity\":") + 11, 3, "NaN");
    WriteFileAtomically(saves / "InBagItemUserData", bag);

    const auto launch = [&](bool damaged) {
      InChildProcess([&] {
        Host::Options().language = language;
        driver.LoadScene();
        driver.Until("visible Window_Start/StartPrompt");
        driver.Tap("Window_Start/Start");
        if (damaged) {
          driver.Until(fmt::format("visible \"{}\" in Pop_CommonTip", title));
          driver.Tap(kNotice);
          driver.Until("hidden Pop_CommonTip");
        }
        driver.Until("hidden UITransitions/Curtain");
        driver.Wait(3);
        driver.Expect("hidden Pop_CommonTip");
        EXPECT_FALSE(GameDataMgr::_RouteUserData()->spawnAreaID().empty());
        EXPECT_GE(BuiltStores(), 4u);
        EXPECT_EQ(GameDataMgr::_InBagItemUserData()->capacity(), 100);
        driver.Quit();
      });
    };
    launch(true);
    EXPECT_TRUE(fs::exists(saves / "RouteUserData.unreadable"));
    EXPECT_EQ(FileUtil::ReadFileByPath(saves / "InBagItemUserData.unreadable"), bag);
    // What was read is saved whole, so the next launch has nothing to tell.
    launch(false);
  }
}

}  // namespace
