#pragma once

#include "engine/Engine.h"

// Where a cloud-save service would be asked. There is none, so these calls keep their callback and never answer.
struct CosData {
  static void CheckCloudData(Action<bool> onChecked) { _onCheckAction = std::move(onChecked); }
  static void GetData(Action<bool> onFetched) { _onGetDataAction = std::move(onFetched); }
  // The backup last begun and the one last completed, each as "<Unix seconds>:<label>".
  static std::string BeginBackupInfo() { return "none"; }
  static std::string BackupSuccessInfo() { return ""; }

  static inline Action<bool> _onCheckAction, _onGetDataAction;
};

// Starts the game from a cloud save.
class LoginGame : public Component {
  COMPONENT(LoginGame, Component)

 public:
  static constexpr bool IsOpenCloud = true;

  // Whether the device has no save of its own.
  static bool CanShowLoginBtn();
  bool ShowLoginBtn(Action<> startAction);
  void GetData();

  void OnCreated() override { Instance = this; }

  static inline Ref<LoginGame> Instance;
  Action<> OnLoginCallBack;
  bool canGetData = true;
};
