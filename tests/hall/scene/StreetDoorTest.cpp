/*
 * Drives the queue at the travel door with customers whose walking the tests control. Booking
 * gives a walker a target and an arrival callback; running that callback settles its place in the
 * queue and starts its use. The fixture remembers the walkers and the places they first took, and
 * the tests compare later targets with those places after the head enters or somebody leaves.
 */
#include "hall/model/AffectUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "support/StreetTest.h"

namespace {

// A customer who arrives only when the test says so.
struct Walker : Object, IEquipUsr, INavable {
  EEquipUserType equipUserType() const override { return EEquipUserType::Customer; }
  Ref<Node> GetTran() const override { return nullptr; }
  Ref<INavable> GetNavable() override { return this; }
  Ref<IUsableSlot> GetUsingEquip() const override { return nullptr; }
  void SetCurUsableEquip(const Ref<IUsableSlot>&) override {}
  Vector3 GetCurTargetPos() const override { return target; }
  void SetCurDir(EAgentDir) override {}
  void SetTargetStartPos(Vector3, const Ref<Node>&) override {}
  void SetBaseMoveSpeed(float) override {}
  void AddDestination(Vector3 position, Action<> callback) override { ChangeTargetPos(position, callback); }
  void ChangeTargetPos(Vector3 position, Action<> callback) override {
    target = position;
    onArrive = callback;
  }
  // The callback is taken out before it runs, so a new destination set during the call stays
  // stored and is not wiped afterwards.
  void Arrive() { std::exchange(onArrive, {})(); }

  Vector3 target;
  Action<> onArrive;
  int starts = 0, ends = 0;
};

// Without the hall, so that no counter calls anybody in.
class StreetDoor : public StreetTest {
 protected:
  void SetUp() override {
    StreetTest::SetUp();
    ViewMgr::Instance()->Close("View_Hall");
    deal = Slot_ViewMain_TravelDoor::Find()->customerDeal();
    // Adding 8 minus the tuned limit brings the total to 8 whatever the tuning says, and the tests
    // count on 8 places. The deal is enabled afterwards, with the limit already set.
    GameDataMgr::_AffectUserData()->SetAddOutsideQueueLimit(8 - Tuning<HallTuning>()->CusTotalLimit);
    deal->OnEnabled();
  }

  Shared<Walker> Book() {
    const auto walker = MakeShared<Walker>();
    // The handlers capture a raw pointer. A Shared one kept in the walker's own events would hold
    // the walker alive, and one test needs a walker to vanish when its Shared is reset.
    walker->onUseStart = Bind(walker, [self = walker.get()](auto&) { ++self->starts; });
    walker->onUseEnd = Bind(walker, [self = walker.get()](auto&) { ++self->ends; });
    Slot_ViewMain_TravelDoor::Find()->UseEquip(walker);
    return walker;
  }

  void LineUp(int count) {
    for (int i = 0; i < count; ++i) {
      queue.push_back(Book());
      // Each walker arrives before the next one books, so walker i ends up with place i.
      queue.back()->Arrive();
      places.push_back(queue.back()->target);
    }
  }

  Ref<Slot_ViewMain_TravelDoor_CustomerDeal> deal;
  std::vector<Shared<Walker>> queue;
  std::vector<Vector3> places;
};

TEST_F(StreetDoor, TheQueueIsAColumnThatTurnsIntoARowAndStopsTheSpawnerWhenFull) {
  LineUp(9);
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(places[i].x == places[0].x && places[i].y < places[i - 1].y) << i;
  EXPECT_FLOAT_EQ(places[4].y, places[3].y - 0.01f);
  for (int i = 4; i < 8; ++i) {
    EXPECT_GT(places[i].x, places[i - 1].x);
    EXPECT_NEAR(places[i].y, places[3].y, 0.031f);
  }
  // The ninth walker is one over the limit of 8 and is sent to the eighth's place.
  EXPECT_EQ(places[8], places[7]);

  Spawner()->SpawnEntryTravelBuildCus(ECusSource::None, 2);
  driver.Wait(2);
  EXPECT_TRUE(InStreet().empty());
}

TEST_F(StreetDoor, WhoeverArrivesFirstGetsThePlace) {
  const auto slow = Book(), quick = Book();
  // Booking does not reserve a place: both head for the same one until the first arrival takes it
  // and pushes the other target back.
  EXPECT_EQ(slow->target, quick->target);
  quick->Arrive();
  EXPECT_LT(slow->target.y, quick->target.y);
  EXPECT_EQ(quick->starts, 1);
  EXPECT_EQ(slow->starts, 0);
  EXPECT_EQ(deal->GetQueueUserCount(), 2);
}

TEST_F(StreetDoor, TheHeadEntersAndTheOthersCloseUpInGroups) {
  LineUp(8);
  deal->QueueFirstEntry();
  EXPECT_EQ(deal->GetQueueUserCount(), 7);
  EXPECT_EQ(deal->entryUsrL().size(), 1u);
  // Closing up is staggered: at first walker 1 alone has a new target and walker 2 keeps its
  // place. After 1.2 seconds all seven have moved up by one.
  EXPECT_EQ(queue[1]->target, places[0]);
  EXPECT_EQ(queue[2]->target, places[2]);
  driver.Wait(1.2);
  for (int i = 1; i < 8; ++i) EXPECT_EQ(queue[i]->target, places[i - 1]) << i;

  queue[0]->Arrive();
  EXPECT_EQ(queue[0]->ends, 1);
  EXPECT_TRUE(deal->entryUsrL().empty());
}

TEST_F(StreetDoor, ThoseWhoGiveUpOrVanishLeaveNoGap) {
  LineUp(4);
  const auto late = Book();
  // The vector holds the owning reference, so this destroys the walker without telling the deal.
  // Of five booked, one vanishes and two give up, which leaves walkers 1 and 3 for the first two
  // places.
  queue[0].reset();
  deal->GiveUpUseEquip(queue[2]);
  deal->GiveUpUseEquip(late);
  // Arriving after giving up must not start a use.
  late->Arrive();
  driver.Wait(1);
  EXPECT_EQ(queue[1]->target, places[0]);
  EXPECT_EQ(queue[3]->target, places[1]);
  EXPECT_EQ(queue[2]->ends + late->starts, 0);
  EXPECT_EQ(deal->GetQueueUserCount(), 2);
}

}  // namespace
