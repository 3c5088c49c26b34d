#pragma once

#include "characters/nodes/IUsableSlot.h"
#include "core/GameBase.h"

// The half of a place that books, queues and calls back one type of user. Users are held weakly: a deal drops those
// that are gone when it meets them, so that no queue or seat stays blocked.
class BaseUsableSlotDeal : public GameBase {
  COMPONENT(BaseUsableSlotDeal, GameBase)

 public:
  using Users = std::vector<Ref<IEquipUsr>>;

  virtual EEquipUserType targetType() const = 0;
  virtual void UseEquip(const Ref<IEquipUsr>& user) = 0;
  virtual void OnUseStart(const Ref<IEquipUsr>& user) = 0;
  virtual void OnUseEnd(const Ref<IEquipUsr>& user) = 0;
  // Booked and still walking.
  virtual Users GetOnTheWayUser() const = 0;
  // Arrived: queued, waiting or being served. The head of a queue comes first.
  virtual Users GetInUseUser() const = 0;

  bool HasOnTheWayUser() const { return !GetOnTheWayUser().empty(); }
  bool HasInUseUser() const { return !GetInUseUser().empty(); }
  bool HasUser() const { return HasOnTheWayUser() || HasInUseUser(); }

  void OnPauseToggle() override {}

 protected:
  // These take the user's callback, clear it and run it. Change the containers first: it may call the place again.
  static void RunUseStart(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot);
  static void RunUseEnd(const Ref<IEquipUsr>& user, const Ref<IUsableSlot>& slot);

  // Those of the users that still exist.
  static Users Living(const Ref<IEquipUsr>& user) { return user ? Users{user} : Users{}; }
  static Users Living(Users users);
  static void DropGone(Users& users);

  // Sends the users of a queue to their places, in twos and threes rather than as one block.
  static Routine CloseUp(Users queue, std::function<Vector3(size_t)> placeOf, Action<const Ref<IEquipUsr>&> onArrive);
};
