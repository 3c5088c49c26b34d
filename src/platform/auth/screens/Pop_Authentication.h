#pragma once

#include "platform/auth/Authentication.h"
#include "platform/auth/screens/AuthenticationRoot.h"

class InputField;
class UIButton;

// Asks for the player's name and identity number, and stays until the relay has confirmed them.
class Pop_Authentication : public AuthenticationScreen {
  COMPONENT(Pop_Authentication, AuthenticationScreen, Btn_IDcheck, Inpt_Name, Inpt_IDnumber, m_TestIdentities)
  METHODS(FillInAdult, FillInMinor)

 public:
  static void IfNeedOpen(const Ref<Node>& parent, Action<> closeAction, bool allowQuickPath);
  static bool CheckAuthenticationIsLegal(const std::string& pi);

  void OnCreated() override;

  // The buttons of a development build.
  void FillInAdult();
  void FillInMinor();

 private:
  using Authentication = Korvane::Authentication::Authentication;
  using ResponseData = Authentication::ResponseData;

  void FillIn(const std::string& number);
  void Check();
  void OnAnswer(const ResponseData& answer);
  Routine QueryResult();
  void Accept(const std::string& pi);

  static inline Ref<Pop_Authentication> instance;

  Ref<UIButton> Btn_IDcheck;
  Ref<InputField> Inpt_Name, Inpt_IDnumber;
  Ref<Node> m_TestIdentities;
  std::string name, idNumber;  // As sent: the player may go on typing while the check runs.
  int requestCount = 0;
  bool m_IsChecking = false;
};

// Offers the identity that is already on the device.
class Pop_AlreadyRegister : public AuthenticationScreen {
  COMPONENT(Pop_AlreadyRegister, AuthenticationScreen, Btn_Know, Btn_Cancel, cardID)

 public:
  static Ref<Pop_AlreadyRegister> Open(const Ref<Node>& parent, Action<> closeAction);

  void OnCreated() override;

 private:
  void Confirm();
  void EnterAnother();

  Ref<UIButton> Btn_Know, Btn_Cancel;
  Ref<Text> cardID;
  std::string m_Name, m_IdNumber;
};
