#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// A scene object that can be tapped wherever a TouchArea of its node, or of one below, lies.
class SceneSelectable : public Component {
  COMPONENT(SceneSelectable, Component, call)

 public:
  // From the finger going down on it until the finger lifts or it is hidden.
  bool IsSelected() const { return m_Selected; }

  void OnDisabled() override { m_Selected = false; }

  Event<> onSelected;
  Event<> onReleased;  // The finger lifted, wherever that was.
  Event<> onTap;       // After onReleased, unless the finger was swiping.
  std::string call;    // A method to run on a tap; see CallReceiver.

 private:
  friend class TapSelector;
  bool m_Selected = false;
};
