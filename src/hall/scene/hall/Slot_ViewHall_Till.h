#pragma once

#include "characters/nodes/IUsableSlot.h"
#include "hall/scene/IClaimAwardSlot.h"
#include "hall/scene/hall/EarnPointBubble.h"
#include "hall/scene/hall/Slot_ViewHall.h"

class SceneSelectable;

// A desk or a shop: customers pay at it, and the money stays on its saved facility until somebody collects it.
class Slot_ViewHall_Till : public Slot_ViewHall_Ins, public IUsableSlot, public IClaimAwardSlot {
  COMPONENT(Slot_ViewHall_Till, Slot_ViewHall_Ins, m_EarnPoint, m_EarnSelect, m_ClaimPoint)

 public:
  void Init() override;
  void OnEnabled() override;
  void OnDisabled() override;

  // A customer pays; during double income the place gets twice the price.
  void TakePayment(int64_t price);
  // Shows a payment that the model has taken.
  void ShowPayment(bool isDouble, int64_t price);
  Ref<Node> GetClaimPoint() const override { return m_ClaimPoint; }
  void GetAward() override;
  int64_t GetAwardNum() const override;
  const Ref<EarnPointBubble>& earnPoint() const { return m_EarnPoint; }
  const Ref<SceneSelectable>& earnSelect() const { return m_EarnSelect; }

 private:
  Ref<EarnPointBubble> m_EarnPoint;
  Ref<SceneSelectable> m_EarnSelect;
  Ref<Node> m_ClaimPoint;
};
