#pragma once

#include "data/BaseCfgs.h"
#include "data/goods/GoodsItem.h"

// What an option of a tourists' question costs.
struct TGroupAnswerConsumeAction {
  std::string FID;
  std::string ID;
  std::string StoryChatActionID;
  std::vector<GoodRateItem> GoodRateConsum;
  std::vector<GoodsItem> GoodsConsume;
  FIELDS(FID, ID, StoryChatActionID, GoodRateConsum, GoodsConsume)
};

// What a line or option of a tourists' question gives.
struct TGroupAnswerAwardAction {
  std::string FID;
  std::string ID;
  std::string StoryChatActionID;
  std::vector<GoodsItem> GoodsAward;
  std::vector<GoodRateItem> GoodRateAward;
  FIELDS(FID, ID, StoryChatActionID, GoodsAward, GoodRateAward)
};

// A question that the tourists ask at a bus station, played as a story chat.
struct TGroupAnswerCfgsItem {
  std::string ID;
  std::string StoryChatID;
  std::vector<Shared<TGroupAnswerConsumeAction>> ConsumeAction;
  std::vector<Shared<TGroupAnswerAwardAction>> AwardAction;
  FIELDS(ID, StoryChatID, ConsumeAction, AwardAction)

  Shared<TGroupAnswerConsumeAction> TryGetTargetConsumeAction(const std::string& actionId) const;
  Shared<TGroupAnswerAwardAction> TryGetTargetAwardAction(const std::string& actionId) const;
};

class TGroupAnswerCfgs : public BaseCfgs<TGroupAnswerCfgsItem> {};

DECLARE_TABLE(TGroupAnswerCfgs)
