#pragma once

#include "core/ABNames.h"
#include "engine/Engine.h"
#include "ui/GameRun.h"

// The entry component. It leads from the privacy consent over logo, title and first-run windows to the running game,
// ticks the save pass and the named timers, and restarts the game.
class GameMgr : public Component {
  COMPONENT(GameMgr, Component)

 public:
  // Empty until the first scene has loaded.
  static Ref<GameMgr> Instance() { return s_Instance; }
  // True once the game has started; a restart leaves it so. The features read it from `GameRun`.
  static inline bool& IsGameInied = GameRun::IsGameInied;

  // Goes on from the title. Call it while the curtain covers the screen.
  void LoadEntryGameData();
  // Saves, clears everything behind the curtain, and returns to the title.
  void ReStart();

  void OnCreated() override;
  void FrameTick() override;
  void OnAppPause(bool paused) override;

 private:
  void ShowLogo();
  void Init();
  Routine MainLoadSchedule();
  Routine IInit();
  Routine LoadABRes(std::vector<ABNames> bundles);
  Routine LoadData();
  void BeginGame();
  Routine StartGame();
  Routine LoadGameScene();
  Routine IGuideIfNeed();
  Routine IReStart();

  static inline Ref<GameMgr> s_Instance;
  bool isLogoTransComplete = false;
};
