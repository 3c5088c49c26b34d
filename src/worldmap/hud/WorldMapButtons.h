#pragma once

#include "ui/hud/FuncButton.h"

class TAStorePoint;

// Opens the world map. Its dots light once the map is open to the player, and a mark shows while the explore power
// is full.
class FBtn_Spot : public FuncButton<FBtn_Spot> {
  COMPONENT(FBtn_Spot, FuncButton<FBtn_Spot>, m_RedDot, m_RedDot_new, m_CanExplore)

 public:
  static bool IsUnlock();
  static void ClickInvoke();
  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine ICheck();
  Routine ICheckCanExplore();

  OptionalRef<Node> m_RedDot, m_RedDot_new, m_CanExplore;
};

// Shows while a branch store can be built, and takes the map to it. While hidden it leaves its row, whose other
// buttons close up.
class FBtn_Build : public FuncButton<FBtn_Build> {
  COMPONENT(FBtn_Build, FuncButton<FBtn_Build>, m_Anchor)

 public:
  void OnClickButton() override;
  void OnEnabled() override;
  void Show();
  void Hide();

 private:
  Ref<TAStorePoint> Check();
  Routine ICheck();
  void SetShown(bool shown);

  Ref<Node> m_Anchor;
};

// The spot services; its dot lights while a service can be found.
class FBtn_SpotService : public FuncButton<FBtn_SpotService> {
  COMPONENT(FBtn_SpotService, FuncButton<FBtn_SpotService>, redDot)

 public:
  static bool IsUnlock(bool showMessage);
  void SimOnClickButton() { OnClickButton(); }
  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine ICheck();

  OptionalRef<Node> redDot;
};
