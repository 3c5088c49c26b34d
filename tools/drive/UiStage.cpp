/*
 * Brings up the UI in two stages: a coroutine loads the bundles and then the game data while
 * frames are run to carry it along, and after it has ended the managers are initialised one by
 * one. Nothing after the loading starts before the data reports itself initialised.
 */
#include "drive/UiStage.h"

#include "core/DelayCallAction.h"
#include "data/GameDataMgr.h"
#include "data/language/LanguageMgr.h"
#include "data/shell/RedDotUserData.h"
#include "drive/DriveFailure.h"
#include "ui/UIMgr.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/reddot/ReddotMgr.h"
#include "ui/screens/NotificationMgr.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/StackPopMgr.h"
#include "ui/screens/WindowMgr.h"

namespace {

Routine LoadEverything() {
  AssetBundleMgr* assets = AssetBundleMgr::Instance();
  co_await assets->Init();
  // The loads are all started before any is waited for; the single wait below covers the lot.
  for (const auto& bundle : Content::Bundles()) assets->LoadABAsync(bundle->Name(), {});
  co_await WaitWhile([assets] { return assets->IsAnyLoading(); });
  GameDataMgr::Instance()->Init();
  co_await GameDataMgr::Instance()->InitConfigData();
  co_await GameDataMgr::Instance()->InitUserData();
}

}  // namespace

void StartUiStage() {
  Scene::Load("UIRoot");
  const RoutineHandle loading = DelayCallAction::Instance()->StartRoutine(LoadEverything());
  Frame::RunUntil([loading] { return !loading.IsRunning(); });
  // The routine's end alone does not show that the data loaded, so this is checked before the
  // managers start.
  if (!GameDataMgr::Instance()->IsInit()) throw DriveFailure("the game data did not load");
  MAudioMgr::Instance()->Init();
  LanguageMgr::Instance()->Init();
  UIMgr::Instance()->Init();
  ReddotMgr::Instance()->Init(GameDataMgr::_RedDotUserData(), nullptr);
  WindowMgr::Instance()->Init();
  PopMgr::Instance()->Init();
  StackPopMgr::Instance()->Init();
  NotificationMgr::Instance()->Init();
}
