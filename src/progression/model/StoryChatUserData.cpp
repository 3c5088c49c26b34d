/*
 * Keeps the progress and payout flags of the chats and the queue of stories waiting in the street.
 * A finished chat enters through OnStoryChatEnd, which pays for the played actions while the claim
 * flag is unset, then asks the street to let go of its story. Only if the street agrees does the
 * story leave the queue and the pause begin. FindANewStory hands out the front of the queue
 * without removing it, so the same story comes back until it is retired.
 */
#include "progression/model/StoryChatUserData.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "data/GameSettings.h"
#include "data/goods/AwardHelper.h"
#include "data/goods/AwardTip.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/ProgressionTuning.h"
#include "progression/model/StoryChatCfgs.h"

REGISTER_RECORD(StoryChatUserData, 160)

namespace {

std::vector<ChatAward> AwardsOfType(const StoryChatUserData::PlayedActions& actions, EStoryChatAwardType type) {
  std::vector<ChatAward> awards;
  for (const auto& action : actions) {
    for (const ChatAward& award : action->Awards) {
      if (award.AwardType == EnumName(type)) awards.push_back(award);
    }
  }
  return awards;
}

// With the counts worked out now. An award whose formula is unknown is skipped.
std::vector<GoodsItem> GoodsOf(const StoryChatUserData::PlayedActions& actions) {
  std::vector<GoodsItem> goods;
  for (const ChatAward& award : AwardsOfType(actions, EStoryChatAwardType::Goods)) {
    // Without a formula the row's own number is used: a GoodsCount of 5 gives 5.
    if (award.CountType.empty()) {
      goods.emplace_back(award.GetGoodsID(), award.GoodsCount);
    } else if (const auto formula = ParseEnum<EGoodsCountType>(award.CountType)) {
      goods.push_back(GoodsItem(award.GetGoodsID(), award.Value, *formula).ConvertToNoneCountType());
    }
  }
  return goods;
}

// An empty list of actions still sets both flags, so a chat that gave nothing counts as paid and
// gives nothing on a later play. No tip is shown for it.
void PayOut(StoryChatUserDataArgs& story, const StoryChatUserData::PlayedActions& actions) {
  const auto goods = GoodsOf(actions);
  if (story.ClaimAwards(goods) && !goods.empty()) ShowAwardTip(goods);

  if (story.m_HasSendMail) return;
  for (const ChatAward& mail : AwardsOfType(actions, EStoryChatAwardType::SendMails)) {
    if (!mail.Args.empty()) GameDataMgr::_MailBoxUserData()->SendMail(mail.Args[0]);
  }
  story.SetHaseSendMail(true);
}

}  // namespace

// Once met, the result is kept, so a later change to the table's target can't take it back. A
// missing row is logged and counts as not reached. The record isn't saved here.
bool StoryChatUserDataArgs::CheckProgress() {
  if (m_HasMeetCondition) return true;
  const auto row = GameDataMgr::StoryChatCfgs()->GetConfig(m_ID);
  if (!row) Log::e("Null StoryChat Data Error " + m_ID);
  m_HasMeetCondition = row && row->CapIfReached(m_ProgressValue);
  return m_HasMeetCondition;
}

bool StoryChatUserDataArgs::ClaimAwards(const std::vector<GoodsItem>& goodsItems) {
  if (m_HasClaimAward) return false;
  // Set before the goods are granted, so a second claim made while they are being handed out gets
  // nothing.
  m_HasClaimAward = true;
  AwardHelper::GetAwards(goodsItems);
  GameDataMgr::_StoryChatUserData()->SaveData();
  return true;
}

void StoryChatUserDataArgs::SetHaseSendMail(bool sent) {
  m_HasSendMail = sent;
  GameDataMgr::_StoryChatUserData()->SaveData();
}

bool StoryChatUserData::Find(const std::string& storyID, Shared<StoryChatUserDataArgs>& entry) {
  entry = nullptr;
  if (!GameDataMgr::StoryChatCfgs()->GetConfig(storyID)) return false;
  entry = m_StoryChatUserDataD.contains(storyID) ? m_StoryChatUserDataD.at(storyID) : GetNewItem(storyID);
  return true;
}

Shared<StoryChatUserDataArgs> StoryChatUserData::GetNewItem(const std::string& storyID) {
  // Replaces any entry under the same id, and its progress with it; Find calls this only for an id
  // that has none.
  const auto entry = m_StoryChatUserDataD[storyID] = MakeShared<StoryChatUserDataArgs>();
  entry->m_ID = storyID;
  SaveData();
  return entry;
}

void StoryChatUserData::AddWaiteStoryChat(const std::string& id) {
  if (!Contains(m_WaiteStoryChatL, id)) m_WaiteStoryChatL.push_back(id);
  SaveData();
}

void StoryChatUserData::RemoveWaiteStoryChat(const std::string& id) {
  std::erase(m_WaiteStoryChatL, id);
  SaveData();
}

Shared<StoryChatUserDataArgs> StoryChatUserData::FindANewStory() {
  const auto hasNoRow = [](const std::string& id) { return !GameDataMgr::StoryChatCfgs()->GetConfig(id); };
  if (std::erase_if(m_WaiteStoryChatL, hasNoRow) > 0) SaveData();

  Shared<StoryChatUserDataArgs> story;
  // With the lost ids gone, the front id has a row, so Find succeeds and creates its entry if
  // needed.
  if (!m_WaiteStoryChatL.empty()) Find(m_WaiteStoryChatL.front(), story);
  return story;
}

void StoryChatUserData::KeepTimesBehind(int64_t now) {
  KeepBehind(m_NextChatTime, now, Tuning<ProgressionTuning>()->StoryChatCD, "m_NextChatTime");
}

void StoryChatUserData::SetNextChatTime(int64_t time) {
  m_NextChatTime = time;
  SaveData();
}

void StoryChatUserData::OnStoryChatEnd(const Shared<StoryChatCfgsItem>& storyChatCfg,
                                       const std::optional<PlayedActions>& chatActionArgsL) {
  if (!storyChatCfg) return;
  Shared<StoryChatUserDataArgs> story;
  if (Find(storyChatCfg->ID, story) && !story->m_HasClaimAward) {
    if (chatActionArgsL) PayOut(*story, *chatActionArgsL);
    // Happens even without a list. RetireStory may then push the time further: ending at 1000 with
    // a pause of 300 gives 1000 here and 1300 there.
    SetNextChatTime(TimeHelper::GetServerTime());
  }
  if (!street.releaseStory || !street.releaseStory()) return;
  RetireStory(storyChatCfg->ID);
  if (TimeHelper::GetServerTime() >= m_NextChatTime && street.checkNextStory) street.checkNextStory();
}

void StoryChatUserData::RetireStory(const std::string& id) {
  SetNextChatTime(TimeHelper::GetServerTime() + Tuning<ProgressionTuning>()->StoryChatCD);
  RemoveWaiteStoryChat(id);
}
