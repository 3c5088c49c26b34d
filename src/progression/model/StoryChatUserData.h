#pragma once

#include "data/BaseUserData.h"
#include "progression/model/StoryChatCfgs.h"

// How far a chat is from being released, and whether it has paid out.
struct StoryChatUserDataArgs {
  std::string m_ID;
  int64_t m_ProgressValue = 0;
  bool m_HasClaimAward = false;
  bool m_HasSendMail = false;
  bool m_HasMeetCondition = false;
  FIELDS(m_ID, m_ProgressValue, m_HasClaimAward, m_HasSendMail, m_HasMeetCondition)

  // Whether the target has been reached, now or earlier.
  bool CheckProgress();
  // Grants the goods the first time only.
  bool ClaimAwards(const std::vector<GoodsItem>& goodsItems);
  void SetHaseSendMail(bool sent);
};

// The story chats: which are released and wait in the street, and which have been played.
// The street's spawner hooks itself into the stories' record: it lets go of the story it was showing (false where
// there is no street), and looks for the next one once the wait between stories is over.
struct StoryStreetHooks {
  bool (*releaseStory)() = nullptr;
  void (*checkNextStory)() = nullptr;
};

class StoryChatUserData : public BaseUserData {
 public:
  using PlayedActions = std::vector<Shared<ChatActionArgs>>;

  static inline StoryStreetHooks street;

  void OnLoadFailAndNew() override { SaveData(); }
  // The next story comes at most the pause between stories from now.
  void KeepTimesBehind(int64_t now) override;

  // Creates the entry when it is missing; false only for an id that the table lacks.
  bool Find(const std::string& storyID, Shared<StoryChatUserDataArgs>& entry);
  Shared<StoryChatUserDataArgs> GetNewItem(const std::string& storyID);

  void AddWaiteStoryChat(const std::string& id);
  void RemoveWaiteStoryChat(const std::string& id);
  // The first waiting story, or none. Waiting ids that the table has lost are dropped.
  Shared<StoryChatUserDataArgs> FindANewStory();

  // No story customer is sent before this time.
  int64_t nextChatTime() const { return m_NextChatTime; }
  void SetNextChatTime(int64_t time);

  // Pays the goods and mails of the played actions, once per chat. Without a list the chat can still pay later.
  void OnStoryChatEnd(const Shared<StoryChatCfgsItem>& storyChatCfg,
                      const std::optional<PlayedActions>& chatActionArgsL);

  // Takes a played story off the street and starts the pause before the next one.
  void RetireStory(const std::string& id);

 private:
  OrderedMap<std::string, Shared<StoryChatUserDataArgs>> m_StoryChatUserDataD;
  std::vector<std::string> m_WaiteStoryChatL;
  int64_t m_NextChatTime = 0;
  DERIVED_FIELDS(BaseUserData, m_StoryChatUserDataD, m_WaiteStoryChatL, m_NextChatTime)
};

DECLARE_RECORD(StoryChatUserData)
