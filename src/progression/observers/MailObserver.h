#pragma once

#include "data/observers/BaseObserver.h"

class MailObseverSimple;
struct MailBoxUserDataArgs;

// The post: watches the goals that send mails, and delivers each mail once its delay has passed.
class MailObserver : public BaseObserver {
 public:
  MailObserver();

  // Takes a saved mail, not a copy. One that is already due is delivered before this returns.
  void AddMailToSendTimer(const Shared<MailBoxUserDataArgs>& mail);
  std::vector<Shared<MailObseverSimple>> GetObservers() const { return _ActiveMailObsever; }

 private:
  static constexpr const char* timerKey = "MailObserverTimer";
  static constexpr float checkIntv = 5;

  void Clear() override;
  void SetUp();
  void InitMailHook(const Shared<MailObseverSimple>& binding);
  bool Enqueue(const Shared<MailBoxUserDataArgs>& mail);
  void CheckHaveMailSendNeedTimer();
  void CheckHaveMailCanSend();

  std::vector<Shared<MailObseverSimple>> _ActiveMailObsever;
  std::vector<Shared<MailBoxUserDataArgs>> _WaiteSendMailL;
};
