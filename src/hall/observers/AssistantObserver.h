#pragma once

#include "data/observers/BaseObserver.h"

// Counts down the assistants' seniority waits for the screens that show them, and paces the salesmen's chatter.
class AssistantObserver : public BaseObserver {
 public:
  AssistantObserver();

  void AddSeniorityTimer(const std::string& id);
  void RemoveSeniorityTimer(const std::string& id) { std::erase(seniorityTimerL, id); }
  // A callback is registered once, and stays until it is removed. The per-second one also runs at once.
  void AddSeniorityTimeOverCallBack(const std::string& id, const Action<>& callback);
  void AddSeniorityTimerPerSecCallBack(const std::string& id, const Action<>& callback);
  void RemoveSeniorityTimeOverCallBack(const std::string& id, const Action<>& callback);
  void RemoveSeniorityTimerPerSecCallBack(const std::string& id, const Action<>& callback);
  // One step of the countdown, for a wait that was cut short.
  void CheckHaveAnySeniorityTimeOver();

  // Takes released chats. Whenever none is left, taken or not, the wait for the next starts over.
  bool TryUseChatCount(int count);

 private:
  using Callbacks = std::map<std::string, std::vector<Action<>>>;

  void Clear() override;
  void CheckHaveAssNeedSeniorityTimer();
  void PerSecCheck();
  void CheckAssistantChatIntv();
  static void ExcuteAction(const std::string& id, const Callbacks& callbacks);

  std::vector<std::string> seniorityTimerL;
  Callbacks seniorityTimeOverD, seniorityPerSecD;
  float chatIntv = 0, nowWaitChatTime = 0;
  int AssistantCanChatOnTheWayCount = 0;
};
