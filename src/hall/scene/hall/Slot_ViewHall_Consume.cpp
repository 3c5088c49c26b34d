/*
 * Runs a shop's customer service and places its assistant. A customer moves through three stages:
 * on the way to a point in the fan, waiting there, then being served as the single current user.
 * UseEquip, OnArrived and QueueFirstUse make these moves, and OnUseEnd frees the shop and calls
 * the next in line. The assistant side takes no part in this; it only brings the assistant for the
 * shop's type.
 */
#include "hall/scene/hall/Slot_ViewHall_Consume.h"

#include "characters/nodes/AssistantNode.h"
#include "core/Collections.h"
#include "core/MEventCentre.h"
#include "hall/model/HallEvents.h"
#include "hall/scene/hall/HallStaff.h"

REGISTER(Slot_ViewHall_Consume_CustomerDeal)
REGISTER(Slot_ViewHall_Consume_AssistantDeal)
REGISTER(Slot_ViewHall_Consume)

Ref<Slot_ViewHall_Consume> Slot_ViewHall_Consume_CustomerDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Consume>();
}

void Slot_ViewHall_Consume_CustomerDeal::UseEquip(const Ref<IEquipUsr>& user) {
  // Vanished customers are cleared out first, then a second booking by someone still on the way is
  // ignored.
  DropGone(m_OnTheWayUser);
  if (Contains(m_OnTheWayUser, user)) return;
  m_OnTheWayUser.push_back(user);
  user->SetCurUsableEquip(slot());
  user->GetNavable()->AddDestination(RandomGetAInAreaPoint(), Bind(this, [this, user] { OnArrived(user); }));
}

namespace {

// About a shoulder's width: two who wait closer than this stand in one another.
constexpr float kRoomToWait = 0.28f;

}  // namespace

// Turns the start direction by the angle and normalizes it, so the length of m_StartDir has no
// effect on the distance.
Vector3 Slot_ViewHall_Consume_CustomerDeal::PointOfFan(float degrees, float distance) const {
  const Vector2 direction = Normalized(Affine::From({}, degrees, Vector2(1)).ApplyToVector(m_StartDir));
  return m_OrignPos->Position() + Vector3(direction * distance, 0);
}

Vector3 Slot_ViewHall_Consume_CustomerDeal::RandomGetAInAreaPoint() const {
  const float degrees = Random::Range(0.0f, m_Angle);
  const float distance = Random::Range(0.0f, m_Radius);
  const Vector3 drawn = PointOfFan(degrees, distance);
  // Where the drawn point is taken, the nearest point of the fan with room will do; a full fan takes the drawn one.
  std::vector<Vector2> taken;
  // A walking customer counts at the point it is heading for, a waiting or served one at the place
  // where it stands.
  for (const Ref<IEquipUsr>& user : Living(m_OnTheWayUser)) taken.emplace_back(user->GetNavable()->GetCurTargetPos());
  for (const Ref<IEquipUsr>& user : Living(m_InUseUser)) taken.emplace_back(user->GetTran()->Position());
  if (m_NowUseUser) taken.emplace_back(m_NowUseUser->GetTran()->Position());
  const auto hasRoom = [&](const Vector3& point) {
    return std::ranges::none_of(taken,
                                [&](Vector2 other) { return glm::distance(Vector2(point), other) < kRoomToWait; });
  };
  if (hasRoom(drawn)) return drawn;
  constexpr int kTurns = 12, kRings = 4;
  std::optional<Vector3> nearest;
  // Tries 13 directions with 4 distances each, 52 points in all. With an angle of 120 and a radius
  // of 2, the directions lie 10 degrees apart and the rings at 0.5, 1, 1.5 and 2. Ring 0 is left
  // out because it is the origin in every direction.
  for (int turn = 0; turn <= kTurns; ++turn) {
    for (int ring = 1; ring <= kRings; ++ring) {
      const Vector3 point = PointOfFan(m_Angle * turn / kTurns, m_Radius * ring / kRings);
      if (hasRoom(point) && (!nearest || glm::distance(Vector2(point), Vector2(drawn)) <
                                             glm::distance(Vector2(*nearest), Vector2(drawn))))
        nearest = point;
    }
  }
  return nearest.value_or(drawn);
}

void Slot_ViewHall_Consume_CustomerDeal::OnArrived(const Ref<IEquipUsr>& user) {
  const bool isRightOfShop = user->GetTran()->Position().x > m_OrignPos->Position().x;
  user->GetNavable()->SetCurDir(isRightOfShop ? EAgentDir::Left : EAgentDir::Right);
  AddToInUseQueue(user);
}

void Slot_ViewHall_Consume_CustomerDeal::AddToInUseQueue(const Ref<IEquipUsr>& user) {
  // Only someone still listed as on the way may join, so a repeated arrival changes nothing.
  if (std::erase(m_OnTheWayUser, user) == 0) return;
  if (!Contains(m_InUseUser, user)) m_InUseUser.push_back(user);
  QueueFirstUse();
}

// Called on arrival, after a use and on every tick, so it must do nothing while someone is being
// served.
void Slot_ViewHall_Consume_CustomerDeal::QueueFirstUse() {
  DropGone(m_InUseUser);
  if (m_NowUseUser || m_InUseUser.empty()) return;
  const Ref<IEquipUsr> next = m_InUseUser.front();
  m_InUseUser.erase(m_InUseUser.begin());
  // Set before the use starts, so that a call back into this method finds the shop occupied.
  m_NowUseUser = next;
  slot()->OnUseStart(next);
}

void Slot_ViewHall_Consume_CustomerDeal::OnUseStart(const Ref<IEquipUsr>& user) { RunUseStart(user, slot()); }

void Slot_ViewHall_Consume_CustomerDeal::OnUseEnd(const Ref<IEquipUsr>& user) {
  if (m_NowUseUser != user) return;
  // The current user is cleared before the end is run, so a repeated end for the same customer
  // stops at the check above.
  RunUseEnd(std::exchange(m_NowUseUser, nullptr), slot());
  QueueFirstUse();
  slot()->earnPoint()->RefreshEarnPoint();
}

Ref<Slot_ViewHall_Consume> Slot_ViewHall_Consume_AssistantDeal::slot() const {
  return GetComponentInParent<Slot_ViewHall_Consume>();
}

void Slot_ViewHall_Consume_AssistantDeal::OnEnabled() {
  SetAssistant();
  MEventCentre::AddListener<OnCommonStringArgs>(this, MEventType::OnAssistantLvChangeArgs,
                                                Bind(this, [this](auto&) { SetAssistant(); }));
}

void Slot_ViewHall_Consume_AssistantDeal::OnDisabled() { MEventCentre::RemoveListener(this); }

void Slot_ViewHall_Consume_AssistantDeal::SetAssistant() {
  // An assistant who is not hired yet leaves this empty, and the next level change tries again.
  // Once there is one, level changes do not spawn a second.
  if (!assistantNode) assistantNode = HallStaff::BringFirstOf(SlotTypeConvertAssJob(), m_AssistantTran);
}

EAssistantJob Slot_ViewHall_Consume_AssistantDeal::SlotTypeConvertAssJob() const {
  if (slot()->slotType() == ESlotViewHall::FoodShop) return EAssistantJob::FoodShop;
  if (slot()->slotType() == ESlotViewHall::EquipShop) return EAssistantJob::TourShop;
  // Any slot type other than the food and equipment shops ends up here.
  return EAssistantJob::DrinkShop;
}

Ref<BaseUsableSlotDeal> Slot_ViewHall_Consume::DealFor(EEquipUserType type) const {
  if (type == EEquipUserType::Customer) return m_CustomerDeal;
  return m_AssistantDeal;
}
