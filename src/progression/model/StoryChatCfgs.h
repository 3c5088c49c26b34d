#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"
#include "progression/model/IActionCondition.h"

ENUM(EStoryChatRoleIDType, None, CurPlayer)
// The feature that a chat is written for; StoryChat rows are the street stories.
ENUM(EStoryChatCfgTag, StoryChat, ExploreGame, TourGroup, MainStory)
ENUM(EStoryChatAwardType, Goods, ActionPoint, SendMails)

// Something that a line or option of a chat gives.
struct ChatAward : IExGoods {
  std::string FID;
  std::string AwardType;          // an EStoryChatAwardType
  std::vector<std::string> Args;  // the goods id or the mail id
  int64_t GoodsCount = 0;
  std::string CountType;  // an EGoodsCountType, or empty for the fixed count
  std::vector<std::string> Value;
  FIELDS(FID, AwardType, Args, GoodsCount, CountType, Value)

  std::string GetGoodsID() const override { return Args.empty() ? "" : Args[0]; }
  std::string GetGoodsCount() const override { return std::to_string(GoodsCount); }
  std::vector<std::string> GetValue() const override { return Value; }
  std::string GetCountType() const override { return CountType; }
};

// One line, or one option of a choice.
struct ChatActionArgs {
  std::string FID;
  std::string ID;
  std::string NextID;  // the message that follows; empty at the end
  std::string MsgID;
  int64_t IsFixed = 0;  // 1: always offered, never left to the draw
  std::vector<GoodsItem> Consume;
  std::vector<ChatAward> Awards;
  FIELDS(FID, ID, NextID, MsgID, IsFixed, Consume, Awards)
};

// One message: a plain line when it has one action, a choice when it has more.
struct ChatMsg {
  std::string FID;
  std::string ID;
  std::string RoleID;
  int64_t ChooseActionCount = 0;
  std::string ChatFlag;  // "1" marks the first message
  std::vector<Shared<::ChatActionArgs>> ChatActionArgs;
  FIELDS(FID, ID, RoleID, ChooseActionCount, ChatFlag, ChatActionArgs)
};

// A scripted dialogue between two roles.
struct StoryChatCfgsItem : IActionCondition {
  std::string ID;
  std::string ReciveRoleID;       // on the left
  std::string SendRoleID;         // on the right
  std::vector<std::string> Tags;  // of EStoryChatCfgTag
  std::vector<Shared<::ChatMsg>> ChatMsg;
  DERIVED_FIELDS(IActionCondition, ID, ReciveRoleID, SendRoleID, Tags, ChatMsg)

  Shared<::ChatMsg> GetStartChatMsg() const;
  Shared<::ChatMsg> GetChatMsgById(const std::string& id) const;
};

class StoryChatCfgs : public BaseCfgs<StoryChatCfgsItem> {
 public:
  // The rows that carry any of the tags.
  std::vector<Shared<StoryChatCfgsItem>> GetStoryChatCfgsByTag(const std::vector<EStoryChatCfgTag>& tags) const;
  // Resolves a role field: "CurPlayer" and the empty text stand for whoever the player is in this chat.
  static std::string TryReplaceCurPlayerRoleID(const std::string& targetID, const std::string& curPlayerID);
};

DECLARE_TABLE(StoryChatCfgs)
