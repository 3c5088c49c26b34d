// Chats, the post and the newspaper in the running game.

#include "core/Collections.h"
#include "data/goods/Bag.h"
#include "data/observers/GameObserverMgr.h"
#include "phone/Pop_Warehouse.h"
#include "progression/model/MailBoxUserData.h"
#include "progression/model/NewsTabloidUserData.h"
#include "progression/model/StoryChatUserData.h"
#include "progression/observers/StoryChatObserver.h"
#include "progression/screens/Pop_MailBox.h"
#include "progression/screens/Pop_Story.h"
#include "support/GameTest.h"
#include "tourguides/model/TGUserData.h"
#include "ui/scene/BaseSceneNode.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteStoryCfgs.h"
#include "worldmap/model/RouteUserData.h"

namespace {

using testing::ElementsAre;

// Drives the running game through `driver`. The static helpers work on the game's own records, so
// a test can make a story due and then check what it paid.
class StoriesInPlayTest : public GameTest {
 protected:
  // Steps through a chat by tapping Next for as long as the button shows, then taps Close. A chat
  // that never opens fails the wait instead of being passed over.
  void PlayChatToItsEnd() {
    driver.Until("visible Pop_Story or visible Pop_RateUs", 2);
    // The rating popup would cover the chat, so it is closed first; the second wait is then for
    // the chat alone.
    if (driver.Holds("visible Pop_RateUs")) driver.Tap("Pop_RateUs/Close");  // finding routes brings it up
    driver.Until("visible Pop_Story", 2);
    while (driver.Holds("visible Pop_Story/Next")) driver.Tap("Pop_Story/Next");
    driver.Tap("Pop_Story/Close");
  }

  // Marks the route named by the story's row as found, which makes the story due without opening
  // anything here. The row is returned so that the test can read or change its award before the
  // chat plays.
  static Shared<RouteStoryCfgsItem> FindRouteOfStory(int index) {
    const auto story = GameDataMgr::RouteStoryCfgs()->datas.at(index);
    GameDataMgr::_RouteUserData()->GetRouteData(story->RouteID)->SetStatus(ERouteStatus::Find);
    return story;
  }

  static bool HasJoined(const Shared<RouteStoryCfgsItem>& story) {
    return GameDataMgr::_TGUserData()->TGIsRecruit(story->AwardTGID);
  }
};

// Each case offers from four options, the first `fixed` of them marked as fixed. {2, 1, 2} gives
// the fixed one and one drawn, and {1, 2, 2} keeps both fixed ones although only one was asked
// for. {9, 1, 4} stops at the four there are. A count of 0 means all four when none is fixed, but
// only the fixed one in {0, 1, 1}.
TEST(StoryChoiceTest, OffersTheFixedOptionsAndDrawsTheRest) {
  const struct {
    int chooseCount, fixed;
    size_t offered;
  } cases[] = {{2, 1, 2}, {0, 0, 4}, {1, 2, 2}, {9, 1, 4}, {0, 1, 1}};
  for (const auto& each : cases) {
    Sol_ChooseStoryChatCell::Options options;
    for (int i = 0; i < 4; ++i) {
      options.push_back(MakeShared<StoryChatChooseInfo>(StoryChatChooseInfo{MakeShared<ChatActionArgs>()}));
      options.back()->m_ChatActionArgs->IsFixed = i < each.fixed;
    }
    const auto offered = Sol_ChooseStoryChatCell::Offer(each.chooseCount, options);
    EXPECT_EQ(offered.size(), each.offered);
    // Only the fixed options can be checked by identity. The others are drawn, so the size above
    // is all that is certain about them.
    for (int i = 0; i < each.fixed; ++i) EXPECT_EQ(std::ranges::count(offered, options[i]), 1);
  }
}

TEST_F(StoriesInPlayTest, SkipTakesFirstOptionsAndEndsAtALoop) {
  // Leads the last message back to the first, so following NextID alone would never finish. The
  // expected list below names Story_Rose_1 once: the skip stops where the loop would begin again.
  GameDataMgr::StoryChatCfgs()->GetConfig("Story_Rose")->ChatMsg.back()->ChatActionArgs.at(0)->NextID = "Story_Rose_1";
  std::vector<std::string> played;
  const auto record = [&](auto, const auto& actions) {
    played = _Select(actions, [](auto action) { return action->ID; });
  };
  // The entry at the end gives Story_Rose_1 another message ID, and the wait below looks for that
  // message's text in the popup.
  const Pop_StoryOpenArd args{
      "Story_Rose", "", std::nullopt, {{.StoryChatActionID = "Story_Rose_1", .MsgID = "Pop_MailBox_1003"}}};
  Pop_Story::Open(args)->SetIsShowSkip(true).SetOnCloseCallBack(record).RefreshUI();
  driver.Until("text Pop_Story contains \"No letters today.\"", 1);
  driver.Tap("Pop_Story/Skip");
  // Where the chat branches, the skip takes 2a, the first option. The list comes from the close
  // callback, so it also shows that the skip closed the chat.
  EXPECT_THAT(played, ElementsAre("Story_Rose_1", "Story_Rose_2a", "Story_Rose_2a_Reply", "Story_Rose_3"));
}

TEST_F(StoriesInPlayTest, AChatClosedFromOutsideStaysUntoldAndAnUnknownOneJustCloses) {
  Pop_Story::PlayAndPayOut("Story_Mayor");
  // Closes the chat before its end. The award must stay unclaimed in the saved record.
  PopMgr::Instance()->CloseAll();
  driver.Expect("StoryChatUserData.m_StoryChatUserDataD.Story_Mayor.m_HasClaimAward == false");
  // A chat ID without a row still opens the popup; the helper finds no Next to tap there and goes
  // on to Close.
  Pop_Story::PlayAndPayOut("no such chat");
  PlayChatToItsEnd();
}

TEST_F(StoriesInPlayTest, RouteStoriesWaitForPopupsAndForEachOther) {
  Pop_Warehouse::Open();
  const auto first = FindRouteOfStory(0), second = FindRouteOfStory(1);
  // This guide is already in the team, so the story cannot recruit her again. Its award arrives as
  // her goods instead, which the count of "goods_guide_" plus her ID shows further down.
  GameDataMgr::_TGUserData()->SetTGLv(first->AwardTGID, 1);
  // Ties 7 diamonds to one action of the chat, so that playing through it pays them on top of the
  // story's own award.
  first->AwardAction = {{"", "", first->StoryChatID + "_2", {GoodsItem(GoodsID::ID_Diamond, 7)}}};
  const int64_t diamonds = Bag::Diamond()->Count();
  // Gives both due stories time to open, so the hidden check proves that the warehouse popup holds
  // them back.
  driver.Wait(1);
  driver.Expect("hidden Pop_Story");

  driver.Tap("Pop_Warehouse/Close");
  PlayChatToItsEnd();
  // The first story has ended, but its award notice is still open and holds back the second one in
  // the same way.
  driver.Wait(1);
  driver.Expect("hidden Pop_Story");
  EXPECT_EQ(Bag::Diamond()->Count(), diamonds + 7);
  EXPECT_GT(Bag::GetGoods("goods_guide_" + first->AwardTGID)->Count(), 0);

  // Collecting closes the notice, and the second story opens by itself.
  driver.Tap("Pop_AwardGetTip/Collect");
  PlayChatToItsEnd();
  EXPECT_TRUE(HasJoined(second));
  // With both stories told, nothing is left waiting.
  EXPECT_FALSE(StoryChatObserver::GetACanShowRouteMainStory());
}

TEST_F(StoriesInPlayTest, ARouteStoryPlayedOutOfTurnPaysItsOwnAwardsAndIsNotRepeated) {
  const auto waiting = FindRouteOfStory(0), played = FindRouteOfStory(1);
  // Opens the second story directly while the first is still due. The award must follow the chat
  // that was played, not the one at the head of the queue.
  GameObserverMgr::Instance()->Get<StoryChatObserver>()->OpenRouteMainStory(played->StoryChatID, {});
  PlayChatToItsEnd();
  EXPECT_TRUE(HasJoined(played));
  EXPECT_FALSE(HasJoined(waiting));
  // The new guide's card comes first; the other story waits for it.
  driver.Until("visible Pop_NewTGInfo", 2);
  driver.Wait(1);
  driver.Tap("Pop_NewTGInfo.m_UIBtn_Continue");
  driver.Until("hidden Pop_NewTGInfo", 2);
  // This is the first story, which was still waiting. When it ends no chat may follow: the one
  // played out of turn counts as told.
  PlayChatToItsEnd();
  driver.Wait(1);
  driver.Expect("hidden Pop_Story");
}

TEST_F(StoriesInPlayTest, ADelayedMailJoinsTheOpenMailboxAboveTheReadOnes) {
  const auto mailbox = GameDataMgr::_MailBoxUserData();
  mailbox->SendMail("Mail_Tidy");
  mailbox->SendMail("Mail_Welcome");
  // One of the two mails is delivered at once, while the other waits for its delay. That is why
  // the open mailbox shows a single cell at first.
  EXPECT_TRUE(mailbox->mailL().back()->m_IsSend);
  Pop_MailBox::Open();
  driver.Tap("Pop_MailBox/ClaimAll");
  driver.Tap("Pop_AwardGetTip/Collect");
  driver.Expect("count Sol_MailCell == 1");

  // Moves the clock past the delay while the mailbox stays open, so the new cell has to appear
  // without reopening it.
  Host::SkipTime(30);
  driver.Until("count Sol_MailCell == 2", 6);
  // Cell 0 is the top of the list. Tapping it must mark the front mail as read, which ties the
  // order on screen to the order in the record.
  driver.Tap("Sol_MailCell[0]/From");
  EXPECT_TRUE(mailbox->mailL().front()->m_IsRead);
}

TEST_F(StoriesInPlayTest, NewsWaitsForItsViewAndForPopupsAndComesOnce) {
  const auto record = GameDataMgr::_NewsTabloidUserData();
  Pop_Warehouse::Open();
  // News_2 is asked for twice, yet the count of shown news at the end is 2, not 3. It also comes
  // first, in the order of asking.
  for (const char* id : {"News_2", "News_1", "News_2"}) {
    Shared<NewsTabloidUserDataArgs> news;
    record->Find(id, news);
    news->SetIsFullShowActionCond(true);
  }
  driver.Wait(2);
  driver.Expect("hidden Pop_News");

  driver.Tap("Pop_Warehouse/Close");
  driver.Until("visible Pop_News", 2);
  driver.Expect("NewsTabloidUserData.m_NewsTabloidUserDatasD.News_2.m_IsShow == true");
  // Leaves the main view before closing News_2. News_1 then has to wait although no popup is in
  // its way, and the count stays at 1.
  BaseSceneNode::FocusView(EGameView::View_Hall);
  driver.Tap("Pop_News/Close");
  driver.Wait(2);
  EXPECT_EQ(record->GetShowNewsTabloidCount(), 1);

  // Back in the main view the waiting News_1 opens. After it closes, the repeated request for
  // News_2 must bring nothing more.
  BaseSceneNode::FocusView(EGameView::View_Main);
  driver.Tap("Pop_News/Close");
  driver.Wait(2);
  driver.Expect("hidden Pop_News");
  EXPECT_EQ(record->GetShowNewsTabloidCount(), 2);
}

}  // namespace
