#pragma once

#include <optional>

#include "progression/model/StoryChatCfgs.h"
#include "progression/model/StoryChatChooseInfo.h"
#include "ui/screens/OpenData.h"

// The text that a chat bubble shows in place of the answer's own, once it is chosen.
struct CustomerChatMsgItem {
  std::string FID;
  std::string StoryChatActionID;
  std::string MsgID;
  FIELDS(FID, StoryChatActionID, MsgID)
};

struct Pop_StoryOpenArd {
  std::string m_StoryChatCfgId;
  std::string m_CurPlayerRoleID;  // whom "CurPlayer" stands for; empty for the manager
  // Options whose prices the opener has worked out. Without them an option costs the goods that its row names.
  std::optional<std::vector<Shared<StoryChatChooseInfo>>> m_StoryChatChooseInfoL;
  std::vector<CustomerChatMsgItem> m_CustomerChatMsgL;

  void SetCustomerChatMsg(std::vector<CustomerChatMsgItem> texts) { m_CustomerChatMsgL = std::move(texts); }
};

// A story chat as the features that open one see it (`ProgressionService::OpenStory`). The story popup implements it;
// call RefreshUI after the setters:
//
//   ProgressionService::OpenStory(args)->SetIsShowSkip(false).SetOnCloseCallBack(onClose).RefreshUI();
class StoryChat {
 public:
  using PlayedActions = std::vector<Shared<ChatActionArgs>>;
  // Gets every line that was spoken and every option that was picked.
  using CloseCallBack = Action<Shared<StoryChatCfgsItem>, const PlayedActions&>;

  virtual ~StoryChat() = default;

  virtual StoryChat& SetIsShowSkip(bool show) = 0;
  virtual StoryChat& SetOnCloseCallBack(CloseCallBack callBack) = 0;
  // Runs at every press of Next that ends at, or comes after, the last message.
  virtual StoryChat& SetOnChatEnd(Action<> callBack) = 0;
  // Redraws the bubbles shown so far, as when what their options cost has come within reach.
  virtual void RefreshBubbles() = 0;
  virtual void RefreshUI(const OpenData& data = {}) = 0;
};
