#include "platform/cloud/LoginGame.h"

#include "core/FileUtil.h"
#include "data/save/SLTools.h"

REGISTER(LoginGame)

bool LoginGame::CanShowLoginBtn() { return !FileUtil::FileExists(SLTools::SaveFilePath("AppUserData")); }

bool LoginGame::ShowLoginBtn(Action<> startAction) {
  OnLoginCallBack = std::move(startAction);
  canGetData = true;
  return true;
}

void LoginGame::GetData() {
  CosData::GetData(Bind(this, [this](bool isFetched) {
    if (isFetched) OnLoginCallBack();
  }));
}
