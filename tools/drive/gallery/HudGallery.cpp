// The street's and the hall's HUD.

#include "characters/bubbles/Cus_Bubbles.h"
#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/CustomerNode.h"
#include "data/GameDataMgr.h"
#include "data/goods/Bag.h"
#include "drive/AdvancedGame.h"
#include "drive/BagSetUp.h"
#include "drive/DriveFailure.h"
#include "drive/Visitors.h"
#include "drive/gallery/Gallery.h"
#include "engine/render/Camera.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/SpecCustomerCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "hud/FBtn_Diamond.h"
#include "hud/FBtn_Money.h"
#include "progression/hud/FBtn_TravelLv.h"
#include "ui/scene/BaseSceneNode.h"

namespace {

Vector3 OnScreen(float x, float y) { return Vector3(Camera::ScreenToWorld({x, y}), 0); }

const GalleryEntry kStreet("Window_Main", [](Driver& driver) {
  BaseSceneNode::FocusView(EGameView::View_Main);
  BagSetUp::Add(Bag::Money(), 123'456'789);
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

// Every visitor is in the album with the gift taken, so nobody new stops at the door.
void MeetEveryone() {
  const auto album = GameDataMgr::_CustomerUserData();
  for (const auto& row : GameDataMgr::CustomerCfgs()->GetListCopy()) {
    const auto saved = album->GetDataById(row->ID) ? album->GetDataById(row->ID) : album->AddNewCus(row->ID);
    album->SetCusUnlock(row->ID);
    saved->SetGetAward(true);
  }
  for (const auto& row : GameDataMgr::SpecCustomerCfgs()->GetListCopy()) {
    if (!album->GetSpecCusDataById(row->ID)) album->AddNewSpecCus(row->ID);
    album->SetSpecCusUnlock(row->ID);
  }
}

// A few hours in: desks, shops and staff at work, and the street's facilities built.
std::function<void(Driver&)> Busy(EGameView view) {
  return [view](Driver& driver) {
    AdvanceAgency(driver, 3);
    MeetEveryone();
    BaseSceneNode::FocusView(view);
    driver.Wait(6);
  };
}

const GalleryEntry kBusyStreet("Window_Main_Busy", Busy(EGameView::View_Main));
const GalleryEntry kBusyHall("Window_Hall_Busy", Busy(EGameView::View_Hall));

// A facility on its way: the delivery's button joins the street's left edge, above the lottery's gauge.
const GalleryEntry kDelivery("Window_Main_Delivery", [](Driver& driver) {
  Busy(EGameView::View_Main)(driver);
  GameDataMgr::_ViewEquipUserData()->UpLvEquip("Hall_Plant", 3, true);
  driver.Wait(3);
});

// The left edge at its fullest. A special customer's button shows while the player looks at the other view: on the
// street that is the poacher at work in the hall beside a delivery under way; in the hall, a sponsor and a scalper
// out on the street, so every button that comes and goes shows at once.
const GalleryEntry kStreetLeftEdge("Window_Main_LeftEdgeFull", [](Driver& driver) {
  kDelivery.stage(driver);
  SendVisitor("SpeCus_6");
  // The mailbox's notice would hide the top of the column.
  driver.Until("visible FBtn_DebuffSpcu and visible FBtn_Deliver and hidden Notification_Normal", 30);
  driver.Wait(0.5);
});

// A guest in front of the lottery late in the game, with a bubble over the machine: the share of the draw's tickets,
// long by then, stays to be read.
const GalleryEntry kStreetLotteryGuest("Window_Main_LotteryGuest", [](Driver& driver) {
  Busy(EGameView::View_Main)(driver);
  const Ref<Node> street = Node::SceneRoot().FindDescendant("View_Main");
  const Ref<Node> lottery = street ? street->FindDescendant("Lottery") : nullptr;
  const Ref<Node> walkers = street ? street->FindDescendant("CharacterContent") : nullptr;
  if (!lottery || !walkers) throw DriveFailure("The street has no lottery or nobody about.");
  const auto& rows = GameDataMgr::CustomerCfgs()->datas;
  GameFactoryMgr::CustomerFactory->SpawnCusNode(rows.front()->ID, ECusType::NormalCus, EGameView::View_Main,
                                                ECusSource::None, {}, true);
  const Ref<CustomerNode> guest = GameFactoryMgr::CustomerFactory->allCusGroupD.back().second->m_Ins;
  guest->SetTargetStartPos(lottery->Position() + Vector3(0.35f, -0.25f, 0), walkers);
  guest->bubblesNode()->ShowQuestionBubble({});
  driver.Wait(0.2);
});

const GalleryEntry kHallLeftEdge("Window_Hall_LeftEdgeFull", [](Driver& driver) {
  kDelivery.stage(driver);
  BaseSceneNode::FocusView(EGameView::View_Hall);
  SendVisitor("SpeCus_3");
  SendVisitor("SpeCus_2");
  driver.Until("visible FBtn_BuffSpcu and visible FBtn_DebuffSpcu and visible FBtn_Deliver", 30);
  driver.Wait(1);
});

}  // namespace
