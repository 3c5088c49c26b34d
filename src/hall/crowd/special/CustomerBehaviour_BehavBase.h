#pragma once

#include "data/TextList.h"
#include "hall/crowd/customers/CustomerBehaviour_Base.h"
#include "hall/model/SpecCustomerCfgs.h"

class Slot_ViewMain_SpawnCharacter;

// What all special customers share: their row, and a visit in three stages, each at a speed of its own.
class CustomerBehaviour_BehavBase : public CustomerBehaviour_Base {
  REFLECTED(CustomerBehaviour_BehavBase, CustomerBehaviour_Base)

 protected:
  static constexpr const char* kIdle = "Animation_Idle";
  static constexpr const char* kWork = "Animation_Work";

  // A row with fewer arguments is refused.
  virtual size_t NeededArguments() const = 0;
  // Places the visitor and sends it to its working point.
  virtual void SetStartPoint() = 0;
  virtual void OnArriveSpecCusPoint() { SpcuCome(); }
  virtual void SetBaseMoveSpeed();
  void OnExit() override { SetCurSceneSpcuCfgIDNull(); }

  void SpcuCome();
  void OnSpcuLeave();
  void SetCurSceneSpcuCfgIDNull() { SetCurrentVisitor(nullptr); }
  // The callback is dropped once the visitor is leaving.
  Action<> WhileAtWork(Action<> step);
  float DistanceTo(const Ref<CustomerNode>& other) const;
  // Empty when the street is not open, and the visitor is then disposed.
  Ref<Slot_ViewMain_SpawnCharacter> RequireStreet();
  static Ref<Node> StreetLayer();
  void DisposeForWantOfPlace(bool hasView);

  Shared<SpecCustomerCfgsItem> m_SpecCusCfgsItem;
  TextList m_Arguments;
  ESpcuStatus m_SpcuStatus = ESpcuStatus::Entrance;
  // The offer was taken, or the troublemaker driven off.
  bool m_SpcuIsSucc = false;

 private:
  void OnEnter() final;
  bool ReadRow();
  void SetStatus(ESpcuStatus status);
  void SetCurrentVisitor(const Ref<CustomerNode>& visitor);
};
