// Everything between the launch and the running game.

#include "app/start/LogoTransition.h"
#include "app/start/Window_Comics.h"
#include "app/start/Window_SelectSpawnArea.h"
#include "app/start/Window_Start.h"
#include "data/language/LanguageMgr.h"
#include "drive/Driver.h"
#include "drive/gallery/Gallery.h"
#include "ui/screens/PopMgr.h"
#include "ui/screens/WindowMgr.h"
#include "update/Pop_NewConfig.h"
#include "update/Pop_VersionUpdate.h"
#include "update/VersionInfo.h"

namespace {

// Brings up the screens that come before play, plus the logo and the update popups. The title,
// comic and region entries first call LeaveGame, which closes the windows, asks for the launcher
// bundle and waits until it is loaded, because the load is asynchronous and those windows open
// right after it. The logo, update and config entries skip that step and open over whatever is
// showing. ComicPage and Region are factories that make one entry per page or region.
void LeaveGame(Driver& driver) {
  WindowMgr::Instance()->CloseAll();
  AssetBundleMgr::Instance()->LoadABAsync(ABNames::lancher, {});
  driver.Until([] { return AssetBundleMgr::Instance()->HasAb(ABNames::lancher); });
}

GalleryEntry ComicPage(int page) {
  return {fmt::format("Window_Comics_{}", page), [page](Driver& driver) {
            LeaveGame(driver);
            const Ref<Window_Comics> comic = Window_Comics::Open();
            // The index starts one short and the window has to advance it. For page 3 it is set to
            // 2, and the wait below ends once it reads 3. Setting 3 here would end that wait at
            // once, before the window had done anything.
            comic->index = page - 1;
            comic->RefreshUI();
            driver.Until([&] { return comic->index == page; });
          }};
}

GalleryEntry Region(const std::string& name) {
  // One name makes both the entry's title and the tap target: Asia gives
  // Window_SelectSpawnArea_Asia and SpawnArea_Asia. A new region must therefore use the name its
  // button carries.
  return {"Window_SelectSpawnArea_" + name, [name](Driver& driver) {
            LeaveGame(driver);
            Window_SelectSpawnArea::Open();
            driver.Tap("SpawnArea_" + name);
          }};
}

const GalleryEntry kLogo("LogoTransition", [](Driver&) { LogoTransition::Create(); });

const GalleryEntry kTitle("Window_Start", [](Driver& driver) {
  LeaveGame(driver);
  Window_Start::Open();
});

const GalleryEntry kComic[] = {ComicPage(1), ComicPage(2), ComicPage(3), ComicPage(4), ComicPage(5)};
const GalleryEntry kRegions[] = {Region("Asia"), Region("Europe"), Region("Americas")};

const GalleryEntry kUpdate("Pop_VersionUpdate", [](Driver&) {
  const auto record = MakeShared<ChannelVersionInfo>();
  // The notes come from the server in the player's language.
  const bool chinese = LanguageMgr::Instance()->Language == MultiLanguageType::Chinese;
  // Every language other than Chinese gets the English notes. The choice is made when the entry
  // runs, so it follows the language set at that moment.
  record->content = chinese
                        ? "1.1 版\n海岸线上新增三条路线\n清洁工不会再把你的小费扫走了"
                        : "Version 1.1\nThree new routes along the coast\nThe cleaner no longer sweeps up your tips";
  PopMgr::Instance()->Open<Pop_VersionUpdate>(Pop_VersionUpdateOpenArgs{record});
});

const GalleryEntry kTables("Pop_NewConfig", [](Driver&) { Pop_NewConfig::Open(); });

}  // namespace
