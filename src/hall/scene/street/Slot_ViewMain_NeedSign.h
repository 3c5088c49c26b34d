#pragma once
#include "ui/UIEvents.h"

class SceneSelectable;
struct OnFocusViewArgs;

// A marker, in the street or on the world map, that shows while a customer in the hall waits for the player.
class Slot_ViewMain_NeedSign : public Component {
  COMPONENT(Slot_ViewMain_NeedSign, Component, m_SelectAble, m_Tip)

 public:
  // The bubble that wants a tap, if any. Unless forced, there is none outside the street and the world map.
  static Ref<Node> Check(bool isForce);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnSelectUp();
  void ShowHandTip();

 private:
  Routine ICheck();
  void OnFocusView(const OnFocusViewArgs& args);
  void ResetCount();

  // Without one, the marker calls for the pointing hand when it has been ignored for a while.
  OptionalRef<SceneSelectable> m_SelectAble;
  Ref<Node> m_Tip;
  int timeSeconds = 0;
  bool isShow = false;
};
