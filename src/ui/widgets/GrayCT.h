#pragma once

#include "core/GameBase.h"

class Drawable;

// Switches a picture between its colours and grey. A grey button still takes taps.
class GrayCT : public GameBase {
  COMPONENT(GrayCT, GameBase, m_IsGray)

 public:
  // Does nothing on a node without a picture.
  void SetGray(bool gray);
  // Hidden ones included.
  virtual void SetSelfAndChildrenGray(bool gray) = 0;
  bool isGray() const { return m_IsGray; }

  void OnEnabled() override { SetGray(m_IsGray); }
  void OnPauseToggle() override {}

 protected:
  virtual Ref<Drawable> Target() const = 0;

 private:
  bool m_IsGray = false;
};

// For widgets.
class UIGrayCT : public GrayCT {
  COMPONENT(UIGrayCT, GrayCT)

 public:
  // Greys any node and the images below it: `UIGrayCT::Apply(m_Buy->node(), !canPay)`.
  static void Apply(const Ref<Node>& node, bool gray);
  void SetSelfAndChildrenGray(bool gray) override;

 protected:
  Ref<Drawable> Target() const override;
};

// For the sprites of a scene.
class SRGrayCT : public GrayCT {
  COMPONENT(SRGrayCT, GrayCT)

 public:
  void SetSelfAndChildrenGray(bool gray) override;

 protected:
  Ref<Drawable> Target() const override;
};
