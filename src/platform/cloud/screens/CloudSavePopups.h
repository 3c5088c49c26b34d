#pragma once

// The screens of the cloud save. No service stands behind them (see CosData), so only developers get to open them.

#include "ui/screens/PopBase.h"

// Signs in, and leads on to the cloud save that it finds, or to making one.
class Pop_Login : public PopBase {
  COMPONENT(Pop_Login, PopBase)
  METHODS(SignIn)

 public:
  static Ref<Pop_Login> Open();
  void SignIn() { LoginCallBack(true); }
  void LoginCallBack(bool success);

 private:
  void OnChecked(bool hasCloudSave);
  void OnFetched(bool success);
};

// Shows the latest backup and offers one a day.
class Pop_CloudUpData : public PopBase {
  COMPONENT(Pop_CloudUpData, PopBase, m_UserID, m_BackTime, m_BackVip, m_TipText, m_VipIcon, m_NotBackTxt, m_BackBtn,
            m_DevBtn)
  METHODS(BackUp, CopyUserID)

 public:
  static Ref<Pop_CloudUpData> Open();
  void RefreshUI(const OpenData& data = {}) override;
  void BackUp();
  void CopyUserID();

 private:
  Ref<KVText> m_UserID, m_BackTime, m_BackVip, m_TipText;
  Ref<Node> m_VipIcon, m_NotBackTxt, m_BackBtn, m_DevBtn;
};

// The choice between the cloud save and the game on the device.
class Pop_CloudNewData : public PopBase {
  COMPONENT(Pop_CloudNewData, PopBase)
  METHODS(UseCloudSave, KeepCurrentData)

 public:
  static Ref<Pop_CloudNewData> Open();
  void UseCloudSave();
  void KeepCurrentData();
};

class Pop_GetCloudDataFail : public PopBase {
  COMPONENT(Pop_GetCloudDataFail, PopBase, m_UserID, m_CopyBtn)
  METHODS(ReTry, CopyUserID)

 public:
  static Ref<Pop_GetCloudDataFail> Open();
  void OnOpen(const OpenData& data) override;
  void ReTry();
  void CopyUserID();

  Action<> OnReTry;

 private:
  Ref<KVText> m_UserID;
  Ref<Node> m_CopyBtn;
};
