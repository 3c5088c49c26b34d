/*
 * Supplies what deals share: running a user's callback once, weeding out users that are gone, and
 * moving a queue up to its places.
 */
#include "characters/nodes/BaseUsableSlotDeal.h"

REGISTER(BaseUsableSlotDeal)

void BaseUsableSlotDeal::RunUseStart(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot) {
  // The callback is taken out before it runs, so one that it sets for the next use is not wiped.
  if (user) std::exchange(user->onUseStart, {})(slot);
}

void BaseUsableSlotDeal::RunUseEnd(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot) {
  if (user) std::exchange(user->onUseEnd, {})(slot);
}

BaseUsableSlotDeal::Users BaseUsableSlotDeal::Living(Users users) {
  DropGone(users);
  return users;
}

void BaseUsableSlotDeal::DropGone(Users& users) {
  std::erase_if(users, [](const Ref<IEquipUsr>& user) { return !user; });
}

Routine BaseUsableSlotDeal::CloseUp(Users queue, std::function<Vector3(size_t)> placeOf,
                                    Action<const Ref<IEquipUsr>&> onArrive) {
  constexpr float kSamePlace = 0.00001f, kPauseSeconds = 0.2f;
  int untilPause = 0;
  for (size_t index = 0; index < queue.size(); ++index) {
    // A draw of 2 lets the next user leave without a pause and puts one after the user that
    // follows. Users who are skipped count too.
    --untilPause;
    const Ref<IEquipUsr> user = queue[index];
    const Vector3 place = placeOf(index);
    if (!user || glm::distance(Vector2(user->GetNavable()->GetCurTargetPos()), Vector2(place)) < kSamePlace) continue;
    user->GetNavable()->ChangeTargetPos(place, [onArrive, user] { onArrive(user); });
    if (untilPause >= 1) continue;
    untilPause = Random::Range(2, 4);
    co_await WaitSeconds(kPauseSeconds);
  }
}
