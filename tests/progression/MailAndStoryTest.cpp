/*
 * Exercises the mailbox and the story records on small replacement tables, with money in the bag
 * as the measure of what was paid. Mails are queued through Send, claimed into the bag, and aged
 * by moving the host clock and reloading. A story's awards end in the same two places, the bag and
 * the mailbox, so its test checks both.
 */
#include "data/goods/Bag.h"
#include "drive/BagSetUp.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/StoryChatUserData.h"
#include "support/GameDataTest.h"

namespace {

class MailAndStoryTest : public GameDataTest {
 protected:
  void SetUpTables() override {
    // The bag holds at most 100 money, so one gift of 60 fits and a second, which would make 120,
    // is refused.
    ReplaceTable("InBagItemCfgs", R"([{"ID": "goods_money", "TotalCount": 100}])");
    ReplaceTable("MailboxCfgs",
                 R"([{"ID": "gift", "Awards": [{"GoodsID": "goods_money", "GoodsCount": 60}]}, {"ID": "note"}])");
    // One play pays 25: 5 fixed, 20 by the ratio, and nothing for the unknown count type. The last
    // award sends a mail instead of goods.
    ReplaceTable("StoryChatCfgs",
                 R"([{"ID": "chat", "ChatMsg": [{"ID": "hello", "ChatFlag": "1", "ChatActionArgs": [{"Awards": [
      {"AwardType": "Goods", "Args": ["goods_money"], "GoodsCount": 5},
      {"AwardType": "Goods", "Args": ["goods_money"], "CountType": "TALvRatioAndLowerLimit", "Value": ["20", "0"]},
      {"AwardType": "Goods", "Args": ["goods_money"], "CountType": "Unknown", "Value": ["50"]},
      {"AwardType": "SendMails", "Args": ["note"]}]}]}]}])");
    Tune(R"({"MailKeepTime": 1000})");
  }

  static Shared<MailBoxUserData> Mailbox() { return GameDataMgr::_MailBoxUserData(); }
  static Shared<StoryChatUserData> Stories() { return GameDataMgr::_StoryChatUserData(); }

  // SendMail puts the new mail at the end of the list, so back() is the one just sent. Passing
  // false for delivered leaves it in the list but hidden from claiming.
  static Shared<MailBoxUserDataArgs> Send(const std::string& id, bool delivered = true) {
    Mailbox()->SendMail(id);
    Mailbox()->mailL().back()->m_IsSend = delivered;
    return Mailbox()->mailL().back();
  }
};

TEST_F(MailAndStoryTest, ClaimingSkipsHiddenMailsAndKeepsWhatTheBagRefuses) {
  const auto hidden = Send("gift", false);
  const auto paid = Send("gift");
  const auto refused = Send("gift");
  EXPECT_THAT(paid->m_InsId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  std::vector<GoodsItem> goods;
  Mailbox()->ClaimAllAward(goods);
  EXPECT_EQ(goods.size(), 1u);
  EXPECT_TRUE(paid->IsReadAndClaimed());
  EXPECT_FALSE(hidden->m_IsRead || hidden->m_AwardIsGet);
  EXPECT_FALSE(refused->m_AwardIsGet);
  // A refused mail has no deletion time set, so it cannot expire before its award is collected.
  EXPECT_EQ(refused->m_DeleteTimeStamp, 0);

  // The bag is back at 0 money. Of the three ids, the paid one gives nothing more and the repeated
  // one pays a single time, hence 60 and not 120.
  BagSetUp::Release(Bag::Money(), 60);
  Mailbox()->ClaimAward({paid->m_InsId, refused->m_InsId, refused->m_InsId}, goods);
  EXPECT_EQ(Bag::Money()->Count(), 60);
  Mailbox()->DeleteReadedNoAwardGetMail("");
  EXPECT_THAT(Mailbox()->mailL(), testing::ElementsAre(hidden));
}

TEST_F(MailAndStoryTest, AReadMailExpiresOnLoadUnlessItsAwardWaits) {
  // Ids are kept instead of pointers because the mails are looked up again after each reload.
  const std::string note = Send("note")->m_InsId;
  const std::string gift = Send("gift")->m_InsId;
  EXPECT_TRUE(Mailbox()->CheckHaveMailUnread());
  Mailbox()->SetMailReaded({note, gift});
  EXPECT_FALSE(Mailbox()->CheckHaveMailUnread());

  Host::SkipTime(900);
  SaveAndReload();
  EXPECT_TRUE(Mailbox()->GetMail(note));
  // The two skips add up to 900 + 100 = 1000, exactly the keep time, so a mail is already gone
  // when its age equals the limit.
  Host::SkipTime(100);
  SaveAndReload();
  EXPECT_FALSE(Mailbox()->GetMail(note));
  // The gift was read together with the note, yet it stays because its award is unclaimed, and the
  // amount comes back from the save.
  EXPECT_EQ(Mailbox()->GetMail(gift)->m_AwardL.at(0).Count(), 60);

  ReplaceTable("MailboxCfgs", "[]");
  SaveAndReload();
  EXPECT_TRUE(Mailbox()->GetAllMail().empty());
}

TEST_F(MailAndStoryTest, AStoryPaysOnceHoweverOftenItIsPlayed) {
  const auto chat = GameDataMgr::StoryChatCfgs()->GetConfig("chat");
  // Ending a story without action arguments pays nothing and does not use up the payment: the
  // first pass below still gets 25.
  Stories()->OnStoryChatEnd(chat, std::nullopt);
  EXPECT_EQ(Bag::Money()->Count(), 0);

  // The second play follows a reload, so the marks for both the paid goods and the sent mail have
  // to be in the save.
  for (int play = 0; play < 2; ++play) {
    Stories()->OnStoryChatEnd(chat, chat->GetStartChatMsg()->ChatActionArgs);
    SaveAndReload();
    EXPECT_EQ(Bag::Money()->Count(), 25);
    EXPECT_EQ(Mailbox()->mailL().size(), 1u);
  }
}

TEST_F(MailAndStoryTest, AWaitingStoryWithoutARowDoesNotBlockTheRest) {
  // The id without a row is queued first, so the search has to step over it. The repeated id
  // checks that one RetireStory call leaves no second entry behind.
  for (const char* id : {"gone", "chat", "chat"}) Stories()->AddWaiteStoryChat(id);
  EXPECT_EQ(Stories()->FindANewStory()->m_ID, "chat");
  Stories()->RetireStory("chat");
  EXPECT_FALSE(Stories()->FindANewStory());
}

TEST(StoryRoleTest, ThePlayersRoleIsFilledIn) {
  EXPECT_EQ(StoryChatCfgs::TryReplaceCurPlayerRoleID("CurPlayer", ""), "Role_3020");
  // The CurPlayer marker gives way to the second argument, whereas a concrete id such as mayor is
  // kept even when a second argument is present.
  EXPECT_EQ(StoryChatCfgs::TryReplaceCurPlayerRoleID("CurPlayer", "guide"), "guide");
  EXPECT_EQ(StoryChatCfgs::TryReplaceCurPlayerRoleID("", "guide"), "guide");
  EXPECT_EQ(StoryChatCfgs::TryReplaceCurPlayerRoleID("mayor", "guide"), "mayor");
}

}  // namespace
