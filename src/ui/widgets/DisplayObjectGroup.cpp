/*
 * Switches between named groups of nodes when the wanted key differs from the last one applied.
 * Display sets that key and applies it at once, while a key written to the field directly is
 * picked up by the next frame's Apply.
 */
#include "ui/widgets/DisplayObjectGroup.h"

REGISTER(DisplayObjectGroup)

namespace {

void SetGroupActive(const DisplayObjectGroup::ObjectGroup& group, bool active) {
  for (const Ref<Node>& member : group._Group) {
    if (member) member->SetActive(active);
  }
}

}  // namespace

void DisplayObjectGroup::Display(std::string key) {
  _WillDisplayNodeKey = std::move(key);
  Apply();
}

void DisplayObjectGroup::Apply() {
  if (_CurrentKey == _WillDisplayNodeKey) return;
  // Recorded before the lookup, so a key without a group is searched for once and not in every
  // frame. m_ShownKey still names the group last shown.
  _CurrentKey = _WillDisplayNodeKey;
  if (std::exchange(_EditorReadFromChild, false)) ReadChildren();

  // Of two groups with one key, the later counts.
  std::map<std::string, const ObjectGroup*> groups;
  for (const ObjectGroup& group : _SettingsGroup) groups[group._Key] = &group;
  // The chosen group is taken out and shown last, so a node that it shares with another group ends
  // up visible.
  const auto chosen = groups.extract(_CurrentKey);
  if (!chosen) return;
  for (const auto& other : groups) SetGroupActive(*other.second, false);
  SetGroupActive(*chosen.mapped(), true);
  m_ShownKey = chosen.key();
}

void DisplayObjectGroup::ReadChildren() {
  _SettingsGroup.clear();
  for (const Ref<Node>& child : node()->Children()) _SettingsGroup.push_back({child->Name(), {child}});
}
