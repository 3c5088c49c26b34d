#pragma once

#include "characters/nodes/CustomerArgs.h"
#include "hall/scene/street/Slot_ViewMain.h"
#include "progression/model/StoryChatUserData.h"

class Slot_ViewMain_TravelDoor;

// Brings people into the street: strollers and customers on a clock each, and whoever has a story to tell. It also
// knows the points at which others appear.
class Slot_ViewMain_SpawnCharacter : public Slot_ViewMain {
  COMPONENT(Slot_ViewMain_SpawnCharacter, Slot_ViewMain, leftSpawnPoints, rightSpawnPoints, m_StoryPoint, m_TiktokPoint,
            m_RightCarPoint, m_SecurityPoint)

 public:
  enum class ViewSide { Either, OutsideLeft, InsideRight };

  // Empty while the street is not open.
  static Ref<Slot_ViewMain_SpawnCharacter> Find();

  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // Each restarts its clock. Customers are refused while the door's queue is full.
  void SpawnEntryTravelBuildCus(ECusSource source = ECusSource::None, int64_t amount = 1);
  void SpawnOutSideWanderCus(ECusSource source = ECusSource::None, int64_t amount = 1, bool immediately = false);
  // Empty when nobody may come.
  std::string GetRandomCusId() const;

  // While one is set, no further story begins.
  const Shared<StoryChatUserDataArgs>& storyChatData() const { return m_StoryChatData; }
  void SetStoryChatData(const Shared<StoryChatUserDataArgs>& record) { m_StoryChatData = record; }
  // Brings the next story's customer, now or when the pause between stories is over.
  void CheckNeedStoryCD();

  // Beyond either end of the street.
  Vector3 SelectStartPoint() const;
  Vector3 RandomGetLeftPoint() const;
  Vector3 RandomGetRightPoint() const;
  // At an edge of what the camera shows; `Either` is just outside.
  Vector3 SelectPointInViewSide(ViewSide side = ViewSide::Either) const;
  Vector3 SelectPointInViewRightSide() const { return SelectPointInViewSide(ViewSide::InsideRight); }
  Vector3 SelectPointInView() const;

  const Ref<Node>& storyPoint() const { return m_StoryPoint; }
  const Ref<Node>& tiktokPoint() const { return m_TiktokPoint; }
  const Ref<Node>& rightCarPoint() const { return m_RightCarPoint; }
  const Ref<Node>& securityPoint() const { return m_SecurityPoint; }

  static constexpr float kNoOverride = -1;
  static inline float devNotInSceneNatureSignCusComeTimeScale = kNoOverride;
  std::vector<Ref<Node>> leftSpawnPoints, rightSpawnPoints;

 private:
  Routine SpawnCus();
  void RunClocks(float seconds);
  void OnNewStory();
  void TrySpawnStoryCharacter();

  // Seconds until the next stroller, and until the next customer.
  float nowSpawnCustomer1CD = 0, nowSpawnCustomer2CD = 0;
  Vector2 spawnCus1TypeInrRange;
  Ref<Slot_ViewMain_TravelDoor> slotViewMainTravelDoor;
  Ref<Node> m_StoryPoint, m_TiktokPoint, m_RightCarPoint, m_SecurityPoint;
  Shared<StoryChatUserDataArgs> m_StoryChatData;
};
