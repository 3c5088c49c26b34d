#pragma once

#include "ui/screens/GroupBase.h"

class PropertyChangeList;
struct RoleCfgsItem;

// Presents a newcomer: portrait, name, description, and a line for each thing worth knowing.
class RoleIntro : public GroupBase {
  COMPONENT(RoleIntro, GroupBase, m_KVImg_Icon, m_KVTxt_Name, m_KVTxt_Des, m_Features)

 public:
  // The features are language keys.
  void Show(const RoleCfgsItem& role, const std::vector<std::string>& features);
  // For somebody whom the player has not met: a grey figure without a name.
  void ShowStranger(const RoleCfgsItem& role);

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des;
  Ref<PropertyChangeList> m_Features;
};

inline constexpr char kUnknownName[] = "???";
