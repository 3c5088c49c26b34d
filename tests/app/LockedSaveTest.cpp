// A saved agency that the save key cannot open is the player's to decide on, by taps: quitting writes nothing, and a
// new agency sets the old saves aside, to come back once their key is back.

#include "app/GameMgr.h"
#include "core/Settings.h"
#include "data/player/TempUserData.h"
#include "drive/Driver.h"
#include "drive/NewGame.h"
#include "engine/base/Files.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr char kDialog[] = "Pop_CommonTip", kQuit[] = "Pop_CommonTip.m_UIBtn_Cancel",
               kSetAside[] = "Pop_CommonTip.m_UIBtn_Agreen";

class LockedSaveTest : public testing::Test {
 protected:
  // One launch of the game under that save key; it ends as closing the window does, unless it quit by itself.
  void Launch(const std::string& key, const std::function<void()>& play) {
    InChildProcess([&] {
      Settings::Set("keys.save", key);
      play();
      if (!Host::ExitCode()) driver.Quit();
    });
  }

  // Taps through the title, and waits for the dialog to ask what becomes of the saves.
  void AwaitQuestion(const std::string& text) {
    ReachTitle(driver);
    driver.Tap("Window_Start/Start");
    driver.Until(fmt::format("visible \"{}\" in {}", text, kDialog));
  }

  static std::string Noted() { return GameDataMgr::_TempUserData()->Get("note"); }
  static void Note(const std::string& text) { GameDataMgr::_TempUserData()->Set("note", text); }

  // Every saved byte: the database, the record files, and what was set aside.
  static std::map<fs::path, std::string> Saves() {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Host::DataDir() / "korvane")) {
      if (entry.is_regular_file()) files[entry.path()] = ReadWholeFile(entry.path()).value_or("");
    }
    return files;
  }

  const std::string key = Settings::Get("keys.save");
  Driver driver;
};

TEST_F(LockedSaveTest, QuittingWritesNothingAndANewAgencyComesAndGoesWithItsKey) {
  Launch(key, [&] {
    StartNewGame(driver);
    Note("first agency");
  });
  const auto intact = Saves();

  Launch("another key", [&] {
    AwaitQuestion("New agency");
    driver.Tap(kQuit);
    driver.Until("quit");
    EXPECT_EQ(Host::ExitCode(), 0);
  });
  EXPECT_EQ(Saves(), intact);

  Launch("another key", [&] {
    AwaitQuestion("New agency");
    driver.Tap(kSetAside);
    driver.Until("visible Window_Comics");
    EXPECT_TRUE(Noted().empty());
    FoundAgency(driver);
    Note("second agency");
  });

  Launch("another key", [&] {
    ReachTitle(driver);
    ContinueGame(driver);
    EXPECT_EQ(Noted(), "second agency");
  });

  // Each key brings its own agency back, however often the key changes.
  for (const auto& [launchKey, expected] : {std::pair{key, "first agency"}, {"another key", "second agency"}}) {
    Launch(launchKey, [&] {
      AwaitQuestion("Bring back");
      driver.Tap(kSetAside);
      driver.Until([] { return GameMgr::IsGameInied; });
      EXPECT_EQ(Noted(), expected);
    });
  }
}

// Without a key nothing can be read or kept: the player is told so, and quitting leaves the saves as they were.
TEST_F(LockedSaveTest, WithoutAKeyThePlayerIsToldAndNothingIsWritten) {
  Launch(key, [&] {
    StartNewGame(driver);
    Note("first agency");
  });
  const auto intact = Saves();

  Launch("", [&] {
    AwaitQuestion("No save key");
    driver.Tap(kQuit);
    driver.Until("quit");
    EXPECT_EQ(Host::ExitCode(), 0);
  });
  EXPECT_EQ(Saves(), intact);
}

}  // namespace
