// The phone and the small system popups.

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "drive/gallery/Gallery.h"
#include "engine/animation/Animator.h"
#include "phone/Pop_OpenNotification.h"
#include "phone/Pop_Phone.h"
#include "phone/Pop_RateUs.h"
#include "phone/Pop_ReportCrash.h"
#include "phone/Pop_Warehouse.h"
#include "phone/Pop_Warning.h"
#include "progression/model/NewsTabloidCfgs.h"
#include "progression/screens/Pop_News.h"
#include "ui/screens/PopMgr.h"

namespace {

// Builds a stage that opens the phone and taps the targets in order. The lambda holds its own copy
// of `taps`, since the stage runs long after this call has returned. The wait lets the lock screen
// slide away before the first tap.
std::function<void(Driver&)> PhoneAfter(std::vector<std::string> taps) {
  return [taps](Driver& driver) {
    Pop_Phone::Open();
    driver.Wait(1);
    for (const std::string& target : taps) driver.Tap(target);
  };
}

const GalleryEntry kDesk("Pop_Phone", PhoneAfter({}));
// The lock screen that slides away as the phone opens, held still.
const GalleryEntry kLocked("Pop_Phone.Locked", [](Driver& driver) {
  const Ref<Pop_Phone> phone = Pop_Phone::Open();
  driver.Step();
  // Stopped after a single step; otherwise the lock screen would slide away during the second that
  // TakePicture waits before the shot.
  phone->node()->GetComponent<Animator>()->speed = 0;
});
const GalleryEntry kSecrets("Pop_Phone.Secrets", PhoneAfter({"m_UIBtn_Cheats"}));
const GalleryEntry kMoreGames("Pop_Phone.MoreGames", PhoneAfter({"m_UIBtn_MoreGame"}));
const GalleryEntry kSettings("Pop_Phone.Settings", PhoneAfter({"m_UIBtn_Setting"}));
// Each tap needs what the one before it opened, so the order of the names is the path through the
// phone.
const GalleryEntry kSound("Pop_Phone.Sound", PhoneAfter({"m_UIBtn_Setting", "m_UIBtn_Sound", "m_UIBtn_BGMSwitch"}));
const GalleryEntry kLanguage("Pop_Phone.Language", PhoneAfter({"m_UIBtn_Setting", "m_UIBtn_Lan"}));
// The warehouse opens over the phone, which hides until it closes.
const GalleryEntry kOverPhone("Pop_Phone.Warehouse", PhoneAfter({"m_UIBtn_Warehouse"}));

const GalleryEntry kWarehouse("Pop_Warehouse", [](Driver&) {
  for (const auto& row : GameDataMgr::InBagItemCfgs()->GetListCopy()) {
    // The screen's own test picks the goods, so nothing is added that it would not list. Each gets
    // at least 1.
    if (Pop_Warehouse::CheckGoodsCanShow(row->ID)) BagSetUp::AddItem(row->ID, Random::Range(1, 9));
  }
  Pop_Warehouse::Open();
});

const GalleryEntry kRateUs("Pop_RateUs", [](Driver&) { PopMgr::Instance()->Open<Pop_RateUs>(); });
const GalleryEntry kSupport("Pop_ReportCrash", [](Driver&) { Pop_ReportCrash::Open(); });
const GalleryEntry kWarning("Pop_Warning",
                            [](Driver&) { Pop_Warning::Open()->SetDes(_ToLanguage("NewVersion_UI_1003")); });

const GalleryEntry kNews("Pop_News", [](Driver&) {
  Pop_News::Open(Common_StringArgs{GameDataMgr::NewsTabloidCfgs()->GetListCopy().at(0)->ID});
});

const GalleryEntry kNotifications("Pop_OpenNotification", [](Driver&) {
  // Added before the popup opens, so that there is an award to show. The text is a goods id, a
  // colon and a count, here 20 of goods_diamond, and the change ends with this entry's process.
  GameDataMgr::GameSettings()->data->OpenNotificationAward.push_back("goods_diamond:20");
  Pop_OpenNotification::Open();
});

}  // namespace
