// The developer panel and its popups.

#include "devtools/DevGUI.h"
#include "devtools/screens/Pop_DevAddEquip.h"
#include "devtools/screens/Pop_DevAddGoods.h"
#include "devtools/screens/Pop_DevRECOMM.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "devtools/screens/Pop_DevStaff.h"
#include "drive/gallery/Gallery.h"
#include "ui/screens/OpenData.h"

namespace {

// Shows the developer screens in their opening state, mostly by a bare call to Open. The panel is
// the exception: its root page is selected before it is made visible, and two steps follow so that
// it is not left at the moment of switching on. None of the entries prepares user data, so the
// lists show whatever is there.
const GalleryEntry kPanel("DevPanel", [](Driver& driver) {
  Develope::DevGUIRenderer::SetPannel(Develope::DevGUIRenderer::root);
  Develope::DevGUIRenderer::ToggleVisible(true);
  driver.Step(2);
});
// The one popup here that takes an argument, the id it is to open for.
const GalleryEntry kEquip("Pop_DevAddEquip", [](Driver&) { Pop_DevAddEquip::Open(Common_StringArgs{"TravelHall"}); });
const GalleryEntry kGoods("Pop_DevAddGoods", [](Driver&) { Pop_DevAddGoods::Open(); });
const GalleryEntry kStaff("Pop_DevAddAssistant", [](Driver&) { Pop_DevAddAssistant::Open(); });
const GalleryEntry kLiking("Pop_DevAddCusGoodFeelling", [](Driver&) { Pop_DevAddCusGoodFeelling::Open(); });
const GalleryEntry kNPC("Pop_DevNPCEvent", [](Driver&) { Pop_DevNPCEvent::Open(); });
const GalleryEntry kQTE("Pop_DevQTEMission", [](Driver&) { Pop_DevQTEMission::Open(); });
const GalleryEntry kRECOMM("Pop_DevRECOMM", [](Driver&) { Pop_DevRECOMM::Open(); });
const GalleryEntry kStories("Pop_DevStoryChat", [](Driver&) { Pop_DevStoryChat::Open(); });

}  // namespace
