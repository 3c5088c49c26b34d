#pragma once

#include "progression/model/StoryChat.h"

// What the chat of a tourists' question at a bus station is opened with.
struct Pop_StoryTGroupOpenArgs {
  // An unknown question is an error, and leaves the chat and the player's role empty.
  Pop_StoryTGroupOpenArgs(std::string routeID, std::string tGroupAnswerCfgsID, std::string curPlayerRoleID);

  void SetCustomerChatMsg(std::vector<CustomerChatMsgItem> texts) { m_CustomerChatMsgL = std::move(texts); }

  std::string m_RouteID, m_TGroupAnswerCfgsID, m_StoryChatCfgId, m_CurPlayerRoleID;
  std::vector<CustomerChatMsgItem> m_CustomerChatMsgL;
};
