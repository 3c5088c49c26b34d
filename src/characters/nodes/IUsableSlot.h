#pragma once

#include "engine/Engine.h"

// How characters use the places of the street and the hall. The character's state takes every decision: it sets the
// user's callbacks and books a place, which walks the user over, starts the use when its turn comes, and frees itself
// when the state ends the use.

class BaseUsableSlotDeal;
class IUsableSlot;

ENUM(EEquipUserType, Customer, Assistant)
ENUM(EAgentDir, Left, Right)

// Something that walks. Arrival callbacks run once, on a later frame.
class INavable {
 public:
  virtual ~INavable() = default;
  // The last position it was sent to or put at, whether or not it has arrived.
  virtual Vector3 GetCurTargetPos() const = 0;
  virtual void SetCurDir(EAgentDir dir) = 0;
  virtual void SetTargetStartPos(Vector3 position, const Ref<Node>& container) = 0;
  // Walks there after the walks that are already queued.
  virtual void AddDestination(Vector3 position, Action<> onArrive = {}) = 0;
  // Walks there now; the walk in progress is dropped with its callback.
  virtual void ChangeTargetPos(Vector3 position, Action<> onArrive = {}) = 0;
  virtual void SetBaseMoveSpeed(float speed) = 0;
};

// A character, as a place sees it.
class IEquipUsr {
 public:
  using UseCallback = Action<const Ref<IUsableSlot>&>;

  virtual ~IEquipUsr() = default;
  virtual EEquipUserType equipUserType() const = 0;
  virtual Ref<Node> GetTran() const = 0;
  virtual Ref<INavable> GetNavable() = 0;
  // The place it booked last, also after that use has ended.
  virtual Ref<IUsableSlot> GetUsingEquip() const = 0;
  virtual void SetCurUsableEquip(const Ref<IUsableSlot>& slot) = 0;

  // Each is cleared before it runs.
  UseCallback onUseStart, onUseEnd;
};

// A place with one deal for customers and one for assistants. The three operations go to the deal for the user's type.
class IUsableSlot {
 public:
  virtual ~IUsableSlot() = default;
  virtual void UseEquip(const Ref<IEquipUsr>& user);
  virtual void OnUseStart(const Ref<IEquipUsr>& user);
  virtual void OnUseEnd(const Ref<IEquipUsr>& user);
  virtual Ref<BaseUsableSlotDeal> DealFor(EEquipUserType type) const = 0;

  // Empty, with an error line, when the place has no deal of that class.
  template <class T>
  Ref<T> GetUsableSlotDealL() const {
    return FindDeal(T::StaticClass()).template As<T>();
  }

 private:
  Ref<BaseUsableSlotDeal> FindDeal(const ClassInfo& type) const;
};

// A character that its factory can remove. Removing it does not end its use of a place.
class ICanDispose {
 public:
  virtual ~ICanDispose() = default;
  virtual void Dispose() = 0;
};
