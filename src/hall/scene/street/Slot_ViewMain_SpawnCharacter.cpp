/*
 * Runs two countdowns, one for strollers and one for customers who head for the agency, and
 * separately brings in one story customer at a time. SpawnCus drives the countdowns frame by frame
 * once the street has been in focus, and each spawn method sets its own countdown again. Stories
 * do not use these clocks: they follow the server time of the next chat and are held back while
 * m_StoryChatData is set. The remaining methods pick positions from the spawn points and the
 * camera's view.
 */
#include "hall/scene/street/Slot_ViewMain_SpawnCharacter.h"

#include "characters/factories/CustomerFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "core/EngineExtensions.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/NamedRoutines.h"
#include "core/RandomPicks.h"
#include "core/TimeHelper.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "engine/render/Camera.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/HallRules.h"
#include "hall/model/HallTuning.h"
#include "hall/scene/street/Slot_ViewMain_TravelDoor.h"
#include "hall/scene/street/View_Main.h"
#include "progression/model/ProgressionEvents.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/views/ViewMgr.h"

REGISTER(Slot_ViewMain_SpawnCharacter)

namespace {
const bool kStreetStoriesHooked =
    (StoryChatUserData::street = {.releaseStory =
                                      [] {
                                        // The result tells the caller whether there was a spawner
                                        // to release. Clearing the record opens the gate in
                                        // TrySpawnStoryCharacter but does not itself start the
                                        // next story.
                                        const auto spawner = Slot_ViewMain_SpawnCharacter::Find();
                                        if (!spawner) return false;
                                        spawner->SetStoryChatData(nullptr);
                                        return true;
                                      },
                                  .checkNextStory =
                                      [] {
                                        if (const auto spawner = Slot_ViewMain_SpawnCharacter::Find())
                                          spawner->CheckNeedStoryCD();
                                      }},
     true);
}  // namespace

namespace {

constexpr float kTutorialWanderInterval = 1.8f;
constexpr float kViewEdgeMargin = 0.5f;

// Customers come at another pace while the player is away from the street and the hall.
float SignClockRate() {
  // With no view in focus the player does not count as away, and the clock keeps its normal rate
  // of 1.
  const bool isAway = ScenesNavigation::currentFocusNode() && !ScenesNavigation::IsFocused(EGameView::View_Main) &&
                      !ScenesNavigation::IsFocused(EGameView::View_Hall);
  if (!isAway) return 1;
  const float developerRate = Slot_ViewMain_SpawnCharacter::devNotInSceneNatureSignCusComeTimeScale;
  // The developer's rate wins over the tuning unless it is -1, so a rate of 0 is a real value and
  // stops the clock.
  if (developerRate != Slot_ViewMain_SpawnCharacter::kNoOverride) return developerRate;
  return ToFloat(Tuning<HallTuning>()->NotInSceneNatureSignCusComeTimeScale);
}

// Zero or less means that the next story is due.
int64_t SecondsToNextStory() { return GameDataMgr::_StoryChatUserData()->nextChatTime() - TimeHelper::GetServerTime(); }

}  // namespace

Ref<Slot_ViewMain_SpawnCharacter> Slot_ViewMain_SpawnCharacter::Find() {
  return ViewMgr::Instance()->FindSlot_Main<Slot_ViewMain_SpawnCharacter>(ESlotViewMain::SpawnCharacter);
}

void Slot_ViewMain_SpawnCharacter::Init() {
  // The range and the door are set before the routine starts, because the spawning it leads to
  // reads both.
  spawnCus1TypeInrRange = {FloatAt(Tuning<HallTuning>()->WanderCusIntv, 0),
                           FloatAt(Tuning<HallTuning>()->WanderCusIntv, 1)};
  slotViewMainTravelDoor = viewMain()->FindSlot<Slot_ViewMain_TravelDoor>(ESlotViewMain::TravelDoor);
  StartRoutine("SpawnCus", SpawnCus());
}

void Slot_ViewMain_SpawnCharacter::OnEnabled() {
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnNewStoryArgs,
                                                Bind(this, [this](auto&) { OnNewStory(); }));
  CheckNeedStoryCD();
}

void Slot_ViewMain_SpawnCharacter::OnDisabled() { MEventCentre::RemoveListener(this); }

Routine Slot_ViewMain_SpawnCharacter::SpawnCus() {
  // The loop waits for the street's first focus only. After that the clocks run on in other views.
  co_await WaitUntil([] { return ScenesNavigation::IsFocused(EGameView::View_Main); });
  // The opening crowd comes once per start of the routine and is left out during the first
  // tutorial.
  if (IsFirstTutorialComplete())
    SpawnOutSideWanderCus(ECusSource::None, Tuning<HallTuning>()->LauncherSpawnWanderCusNum);
  for (;;) {
    RunClocks(Time::DeltaTime());
    co_await NextFrame();
  }
}

// The first tutorial pauses the place but still needs strollers to hand leaflets to.
void Slot_ViewMain_SpawnCharacter::RunClocks(float seconds) {
  if (!IsPause) {
    // The rate scales the time taken off: at 0.5, a frame of 0.1 seconds takes off 0.05. Until the
    // first tutorial is complete this clock runs on below zero without a spawn, so a customer is
    // due as soon as it ends.
    nowSpawnCustomer2CD -= SignClockRate() * seconds;
    if (nowSpawnCustomer2CD <= 0 && IsFirstTutorialComplete()) SpawnEntryTravelBuildCus();
  } else if (IsFirstTutorialComplete()) {
    // A pause after the first tutorial stops both clocks where they are. A pause during it stops
    // only the customers' clock, and the strollers' clock below still runs.
    return;
  }
  nowSpawnCustomer1CD -= seconds;
  if (nowSpawnCustomer1CD <= 0) SpawnOutSideWanderCus();
}

void Slot_ViewMain_SpawnCharacter::SpawnEntryTravelBuildCus(ECusSource source, int64_t amount) {
  if (!slotViewMainTravelDoor) return;
  // The clock is set before the queue is looked at, so a refused customer is not tried again on
  // the next frame but after a full interval.
  nowSpawnCustomer2CD = GameDataMgr::_AffectUserData()->GetActualSignCusIntv();
  for (int64_t i = 0; i < amount; ++i) {
    // The limit is tested for each customer in turn, so a larger amount may be met only in part.
    if (slotViewMainTravelDoor->customerDeal()->CheckQueueUserIsMax()) {
      Log::i("进入旅行社排队用户已达到上限,暂不生成自然进店签单顾客");
    } else {
      GameFactoryMgr::CustomerFactory->SpawnTravelCus_Main(GetRandomCusId(), {}, source);
    }
  }
}

void Slot_ViewMain_SpawnCharacter::SpawnOutSideWanderCus(ECusSource source, int64_t amount, bool immediately) {
  // A range of 3 to 5 with a reduction of 1 gives 2 to 4 seconds. The tutorial ignores both and
  // uses its fixed interval.
  const float interval = Random::Range(spawnCus1TypeInrRange.x, spawnCus1TypeInrRange.y) -
                         GameDataMgr::_AffectUserData()->subSpawnWanderCusIntv();
  nowSpawnCustomer1CD = IsFirstTutorialComplete() ? interval : kTutorialWanderInterval;
  if (!slotViewMainTravelDoor) return;
  for (int64_t i = 0; i < amount; ++i) {
    // The source is passed on only for an immediate spawn. Otherwise the factory gets None,
    // whatever the caller gave.
    GameFactoryMgr::CustomerFactory->SpawnWanderCus_Main(GetRandomCusId(), {}, immediately ? source : ECusSource::None,
                                                         immediately);
  }
}

std::string Slot_ViewMain_SpawnCharacter::GetRandomCusId() const {
  if (const auto row = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCusByRelationLv()) return row->ID;
  Log::i("当前没有满足来访条件的顾客");
  return "";
}

void Slot_ViewMain_SpawnCharacter::CheckNeedStoryCD() {
  const int64_t seconds = SecondsToNextStory();
  // A story that is due or overdue is tried at once. Otherwise a named routine sleeps for the
  // seconds left, worked out here once.
  if (seconds <= 0) return TrySpawnStoryCharacter();
  StartRoutine("WaiteStoryCD", CallAfterSeconds(static_cast<float>(seconds),
                                                Bind(this, &Slot_ViewMain_SpawnCharacter::TrySpawnStoryCharacter)));
}

void Slot_ViewMain_SpawnCharacter::OnNewStory() {
  // A story that is not yet due is left to the wait that CheckNeedStoryCD sets up.
  if (SecondsToNextStory() <= 0) TrySpawnStoryCharacter();
}

void Slot_ViewMain_SpawnCharacter::TrySpawnStoryCharacter() {
  // The record serves as the lock: it stays set after the spawn until SetStoryChatData clears it.
  // When no story is found it remains empty, so a later call can try again.
  if (m_StoryChatData) return;
  m_StoryChatData = GameDataMgr::_StoryChatUserData()->FindANewStory();
  if (m_StoryChatData) GameFactoryMgr::CustomerFactory->SpawnStoryCus_Main(m_StoryChatData->m_ID);
}

Vector3 Slot_ViewMain_SpawnCharacter::SelectStartPoint() const {
  return Random::Value() < 0.5f ? RandomGetLeftPoint() : RandomGetRightPoint();
}

Vector3 Slot_ViewMain_SpawnCharacter::RandomGetLeftPoint() const {
  return _GetRandElement(leftSpawnPoints)->Position();
}

Vector3 Slot_ViewMain_SpawnCharacter::RandomGetRightPoint() const {
  return _GetRandElement(rightSpawnPoints)->Position();
}

Vector3 Slot_ViewMain_SpawnCharacter::SelectPointInViewSide(ViewSide side) const {
  const Rect view = Camera::VisibleRect();
  // For a view from x = -5 to 5, the right outside is 5.5, InsideRight is 4.5 and the left outside
  // is -5.5. Either keeps the first or takes the last at even odds.
  float x = view.max.x + kViewEdgeMargin;
  if (side == ViewSide::InsideRight) {
    x = view.max.x - kViewEdgeMargin;
  } else if (side == ViewSide::OutsideLeft || Random::Value() < 0.5f) {
    x = view.min.x - kViewEdgeMargin;
  }
  const float leftY = RandomGetLeftPoint().y;
  const float rightY = RandomGetRightPoint().y;
  // The height lies at random between that of a left and a right spawn point, so it stays within
  // the heights at which people walk in.
  return {x, std::lerp(leftY, rightY, Random::Value()), 0};
}

Vector3 Slot_ViewMain_SpawnCharacter::SelectPointInView() const {
  // Up to one unit to either side of the camera's centre, at the height of a left spawn point.
  return {Camera::VisibleRect().Center().x + Random::Range(-1.0f, 1.0f), RandomGetLeftPoint().y, 0};
}
