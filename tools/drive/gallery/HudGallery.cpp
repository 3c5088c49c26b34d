// The street's and the hall's HUD.

#include "app/hud/FBtn_Diamond.h"
#include "app/hud/FBtn_Money.h"
#include "data/goods/Bag.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/Camera.h"
#include "progression/hud/FBtn_TravelLv.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

Vector3 OnScreen(float x, float y) { return Vector3(Camera::ScreenToWorld({x, y}), 0); }

const GalleryEntry kStreet("Window_Main", [](Driver& driver) {
  BaseSceneNode::FocusView(EGameView::View_Main);
  Bag::Money()->Add(123'456'789);
  driver.Tap("Pop_News/Close");  // Such riches make the paper.
});

const GalleryEntry kHall("Window_Hall", [](Driver& driver) {
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Step();
  FBtn_Money::Instance()->FlyMoneyToUI(240, OnScreen(220, 600));
  FBtn_Diamond::Instance()->FlyDiamondToUI(5, OnScreen(440, 600));
  FBtn_TravelLv::AddAScoreChange(FBtn_TravelLv::kAgencyScore, 60);
  FBtn_TravelLv::Instance()->FlyScorePoint(FBtn_TravelLv::kAgencyScore, OnScreen(320, 400), 0.1f);
});

}  // namespace
