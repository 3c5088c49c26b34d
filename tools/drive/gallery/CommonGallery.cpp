// The common dialogs, banners and the curtain.

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "drive/gallery/Gallery.h"
#include "hall/scene/street/Slot_ViewMain_Vehicle.h"
#include "ui/UIMgr.h"
#include "ui/screens/Notification_Normal.h"
#include "ui/screens/Pop_CommonWarning.h"
#include "ui/screens/UITransitions.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"

namespace {

// The question of a bus tour left half done.
const GalleryEntry kTip("Pop_CommonTip",
                        [](Driver&) { Slot_ViewMain_Vehicle::OpenLastNotCompleteInBusTourGroupTip(); });

// Needs no user data or arguments from this entry.
const GalleryEntry kWarning("Pop_CommonWarning", [](Driver&) { Pop_CommonWarning::OpenNewVersion(); });

const GalleryEntry kBanner("Notification_Normal", [](Driver&) {
  // The mask is opened first, before either message is shown.
  Pop_Mask::Open();
  // Kept in a variable because the banner and the message centre both show it.
  const std::string message = _ToLanguage("NewVersion_UI_1003");
  Notification_Normal::Open({Sprite::Find("📬"), _ToLanguage("NewVersion_UI_1002"), message});
  // The same text is extended with a sprite and a coloured amount, so this line exercises rich
  // text as well.
  UIMgr::ShowMessageCenter(message + " " + _ToSpriteText("💎") + "<color=#ff9f2e>+20</color>");
});

const GalleryEntry kSkillBanner("Notification_ServiceSkill", [](Driver&) {
  // Takes the first configured skill, whose id is the banner's only argument, so the list must not
  // be empty.
  const Common_StringArgs skill{GameDataMgr::ServiceSkillTypeCfgs()->GetListCopy().at(0)->ID};
  NotificationMgr::Instance()->Open(ENotificationName::Notification_ServiceSkill, skill);
});

const GalleryEntry kCurtain("UITransitions", [](Driver&) { UITransitions::Instance()->Play(); });

}  // namespace
