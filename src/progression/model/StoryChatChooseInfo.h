#pragma once

#include "core/ABNames.h"

struct ChatActionArgs;

// One amount that picking an option costs: bag goods, or whatever else its two callbacks understand.
struct StoryChatChooseConsume {
  std::string m_Key;
  std::string m_ImgRes;
  ABNames m_ABName = ABNames::ui;
  std::string m_Name;
  int64_t m_Amount = 0;
  std::function<bool(const std::string& key, int64_t amount)> m_AmountIsFull;
  Action<> m_OnChoose;  // pays it

  bool AmountIsFull() const { return m_AmountIsFull(m_Key, m_Amount); }
};

// An option as it is offered to the player.
struct StoryChatChooseInfo {
  Shared<ChatActionArgs> m_ChatActionArgs;
  std::vector<StoryChatChooseConsume> m_StoryChatChooseConsume;
  bool m_IsShowRightOrWrong = false;
  bool m_IsCorrect = true;

  void SetIsCorrect(bool correct) { m_IsCorrect = correct; }
  void SetIsShowRightOrWrong(bool show) { m_IsShowRightOrWrong = show; }
};
