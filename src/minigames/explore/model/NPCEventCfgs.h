#pragma once

#include "data/BaseCfgs.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"
#include "minigames/explore/model/ExploreAPItem.h"
#include "progression/model/StoryChat.h"

// What one answer of an encounter's story costs.
struct NPCEventConsumeAction {
  std::string FID;
  std::string ID;
  std::string StoryChatActionID;
  std::vector<ExploreAPItem> APConsume;
  std::vector<GoodsItem> GoodsConsume;
  FIELDS(FID, ID, StoryChatActionID, APConsume, GoodsConsume)
};

// What one answer earns.
struct NPCEventAwardAction {
  std::string FID;
  std::string ID;
  std::string StoryChatActionID;
  std::vector<ExploreAPItem> APAward;
  std::vector<GoodsItem> GoodsAward;
  FIELDS(FID, ID, StoryChatActionID, APAward, GoodsAward)
};

struct NPCEventCfgsItem {
  std::string ID;
  std::vector<std::string> AwardTags;  // EExploreAwardTag: the stages that may draw it
  int64_t Weight = 0;
  std::string StoryChatID;
  std::vector<NPCEventConsumeAction> ConsumeAction;
  std::vector<NPCEventAwardAction> AwardAction;
  std::vector<CustomerChatMsgItem> CustomerChatMsg;
  std::vector<Condition> UnlockCond;
  FIELDS(ID, AwardTags, Weight, StoryChatID, ConsumeAction, AwardAction, CustomerChatMsg, UnlockCond)

  int GetWeight() const { return static_cast<int>(Weight); }
};

// The people that a guide can meet while exploring.
class NPCEventCfgs : public BaseCfgs<NPCEventCfgsItem> {
 public:
  std::vector<Shared<NPCEventCfgsItem>> GetAllFullCondCfg() const;
};

DECLARE_TABLE(NPCEventCfgs)
