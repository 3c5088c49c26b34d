#pragma once

#include "minigames/explore/scene/ExploreGridAward.h"

struct ChatActionArgs;
struct NPCEventCfgsItem;
struct StoryChatCfgsItem;

// Someone the guide meets on the grid: a story with answers that cost and give goods and points.
class ExploreNPCEventCell : public ExploreGridAward {
  COMPONENT(ExploreNPCEventCell, ExploreGridAward, m_RoleIcon)

 public:
  void Init(const Shared<NPCEventCfgsItem>& row, const Ref<Window_ExploreGame>& window,
            std::vector<EExploreAwardTag> tags);
  ExploreGridAwardType exploreGridAwardType() const override { return ExploreGridAwardType::NPCEvent; }
  const std::vector<EExploreAwardTag>& awardTags() const override { return m_AwardTags; }
  void TrrigerAward(Action<> end) override;
  // Pays out what the chosen answers earn.
  void OnNPCEventEnd(const std::vector<Shared<ChatActionArgs>>& chosen);
  // The same for a cell that is gone by the time the story closes.
  static void PayOut(const Ref<Window_ExploreGame>& window, const Shared<NPCEventCfgsItem>& row,
                     const std::vector<Shared<ChatActionArgs>>& chosen);

  Shared<StoryChatCfgsItem> storyChatCfg() const { return m_StoryChatCfg; }

  Ref<KVImage> m_RoleIcon;
  Shared<NPCEventCfgsItem> m_NPCEventCfg;
  Shared<StoryChatCfgsItem> m_StoryChatCfg;
  std::vector<EExploreAwardTag> m_AwardTags;
};
