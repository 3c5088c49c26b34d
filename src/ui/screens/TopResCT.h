#pragma once

#include "core/GameBase.h"
#include "ui/UIEvents.h"

class Canvas;
struct OnUIChangedArgs;

// The bar of counters at the top. A popup can lift it above the mask; it drops back when the last popup has closed.
class TopResCT : public GameBase {
  COMPONENT(TopResCT, GameBase)

 public:
  static constexpr int kAbovePopups = 1399;

  // The enabled bar, if any.
  static Ref<TopResCT> ins() { return m_Ins; }
  // Lifts the enabled bar, if any.
  static void LiftAbovePopups();

  bool IsLifted();
  void ChangeTopGroupOrder(int order);
  void RecoverTopGroupOrder();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

 private:
  Ref<Canvas> canvas();
  void OnUIChanged(const OnUIChangedArgs& args);

  static inline Ref<TopResCT> m_Ins;
};
