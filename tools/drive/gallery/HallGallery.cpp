// The hall's offers.

#include "drive/Driver.h"
#include "drive/gallery/Gallery.h"
#include "engine/input/Input.h"
#include "hall/hud/FBtn_Double.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewHallUserData.h"
#include "hall/screens/Pop_GetOnlineOrder.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

const GalleryEntry kOnlineOrders("Pop_GetOnlineOrder", [](Driver& driver) {
  // A quick rate fills the desk in the picture's moment; the limit holds an hour of it, as the facilities' do.
  GameDataMgr::_AffectUserData()->SetPerMinOnlineOrder(6000);
  GameDataMgr::_AffectUserData()->SetOnlineOrderLimit(6000 * 60);
  driver.Wait(3);
  Pop_GetOnlineOrder::Open();
});

const GalleryEntry kDoubleIncome("Hall_DoubleOffer", [](Driver&) { FBtn_Double::ClickInvoke(); });

const GalleryEntry kRefill("Hall_SpeedRefill", [](Driver& driver) {
  BaseSceneNode::FocusView(EGameView::View_Hall);
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(0.1f);
  driver.Hold("FBtn_Speed", 0.5f);
});

// Hurry held down with its power full: the hall sped up under the screen's effects, the finger still on the button.
const GalleryEntry kHurryHeld("Hall_HurryHeld", [](Driver& driver) {
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Wait(1);
  GameDataMgr::_ViewHallUserData()->SetSpeedPower(static_cast<float>(Tuning<HallTuning>()->HallSpeedMax));
  Input::FeedPress(driver.Reach("FBtn_Speed"));
  driver.Wait(1);
});

}  // namespace
