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

// The tour-guide collection.
class FBtn_TourGuide : public FuncButton<FBtn_TourGuide> {
  COMPONENT(FBtn_TourGuide, FuncButton<FBtn_TourGuide>, redDotObj, redDotUpObj)

 public:
  bool IsUnlock();
  static void ClickInvoke();
  void OnClickButton() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Routine ICheck();

  OptionalRef<Node> redDotObj, redDotUpObj;
};

// The tour groups waiting for a guide.
class FBtn_TGDispatch : public FuncButton<FBtn_TGDispatch> {
  COMPONENT(FBtn_TGDispatch, FuncButton<FBtn_TGDispatch>)

 public:
  bool IsUnlock();
  void OnClickButton() override;
  void OnDisabled() override;

 private:
  std::vector<Tween> m_TweenerL;
};

// Shows while the bus is full and no tour runs.
class FBtn_BusTourGroup : public FuncButton<FBtn_BusTourGroup> {
  COMPONENT(FBtn_BusTourGroup, FuncButton<FBtn_BusTourGroup>, m_Tran_Btn)

 public:
  void OnClickButton() override;
  void OnEnabled() override;

 private:
  Routine CheckCanTourGroup();

  OptionalRef<Node> m_Tran_Btn;
};
