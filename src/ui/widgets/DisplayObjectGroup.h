#pragma once

// Shows one of several named groups of nodes. With _EditorReadFromChild each child is a group of its own name.
class DisplayObjectGroup : public Component {
  COMPONENT(DisplayObjectGroup, Component, _EditorReadFromChild, _WillDisplayNodeKey, _SettingsGroup)

 public:
  struct ObjectGroup {
    std::string _Key;
    std::vector<Ref<Node>> _Group;
    FIELDS(_Key, _Group)
  };

  // A key without a group changes nothing.
  void Display(std::string key);
  void Display(NamedEnum auto value) { Display(EnumName(value)); }
  const std::string& _CurrentShownKey() const { return m_ShownKey; }

  void OnCreated() override { Apply(); }
  // An animation may set the key.
  void FrameTick() override { Apply(); }

 private:
  void Apply();
  void ReadChildren();

  bool _EditorReadFromChild = false;
  std::string _WillDisplayNodeKey, _CurrentKey, m_ShownKey;
  std::vector<ObjectGroup> _SettingsGroup;
};
