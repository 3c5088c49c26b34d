#pragma once

#include <unordered_map>

#include "engine/Engine.h"

class ScrollView;

// The nodes of the developer panel's page: a dim over the game and the items that the page drew in this pass.
class DevPanelView : public Component {
  COMPONENT(DevPanelView, Component, m_Page, m_Content, m_ButtonPattern, m_LabelPattern, m_InputPattern)

 public:
  enum class Kind { Button, Label, Input };

  // The view over the game, made when first needed; empty before the UI root exists.
  static Ref<DevPanelView> Get();
  static Ref<DevPanelView> Current() { return s_Instance; }

  void BeginPass();
  void EndPass();
  // The node of an item, made from its pattern the first time and placed at the rectangle (from the page's top left).
  Ref<Node> Item(const void* id, Kind kind, Rect rect, const std::string& name, bool& isNew);
  // Whether the item was tapped since the last call.
  bool TakeClick(const void* id);
  void SetContentWidth(float width);

  void OnDestroyed() override;

 private:
  struct Entry {
    Ref<Node> node;
    Kind kind = Kind::Button;
    bool used = false, clicked = false;
  };

  static inline Ref<DevPanelView> s_Instance;
  Ref<ScrollView> m_Page;
  Ref<Node> m_Content, m_ButtonPattern, m_LabelPattern, m_InputPattern;
  std::unordered_map<const void*, Entry> m_Items;
};
