#pragma once

#include "platform/auth/screens/AuthenticationRoot.h"

class UIButton;

// Tells the player what some of the device's permissions are for.
struct PermissionItem {
  std::vector<std::string> permission;
  std::string name, des;  // Language keys.
  std::string icon;
  FIELDS(permission, name, des, icon)
};

// The resource "Cfg/PermissionCfg".
struct PermissionCfg {
  static PermissionCfg Load();
  // Null when no item explains the permission.
  const PermissionItem* Find(const std::string& permission) const;

  std::vector<PermissionItem> permissionItems;
  FIELDS(permissionItems)
};

class Sol_PermissionCell : public Component {
  COMPONENT(Sol_PermissionCell, Component, m_Icon, m_Name, m_Des)

 public:
  void Init(const PermissionItem& item);

 private:
  Ref<Image> m_Icon;
  Ref<Text> m_Name, m_Des;
};

// Links to the terms of service and the privacy policy, as far as the build has them.
class UserPermissionRequest : public Component {
  COMPONENT(UserPermissionRequest, Component, m_Button1, m_Button2)

 public:
  void OnFirstFrame() override;

 private:
  Ref<UIButton> m_Button1, m_Button2;
};

// The consent screen: the first thing a player sees. There is no way past it but to agree.
class Pop_PermissionsRequest : public AuthenticationScreen {
  COMPONENT(Pop_PermissionsRequest, AuthenticationScreen, Btn_Permissions, Btn_Refuse, Btn_OpenLog, Tran_Permission,
            Tran_Empty, m_Cell)

 public:
  static void IfNeedOpen(const std::vector<std::string>& permissions, const Ref<Node>& parent, Action<> closeAction);

  void OnCreated() override;

 private:
  void ShowPermissions(const std::vector<std::string>& permissions);
  void Agree();
  void CountLogTap();

  static inline Ref<Pop_PermissionsRequest> instance;

  Ref<UIButton> Btn_Permissions, Btn_Refuse, Btn_OpenLog;
  Ref<Node> Tran_Permission, Tran_Empty;
  Ref<Sol_PermissionCell> m_Cell;
  std::vector<std::string> m_Waiting;
  int m_LogTaps = 0;
};
