/*
 * Shows the widgets for goods, prices, properties and conditions from small templates and checks
 * what the player would see and be able to tap. Most tests put an amount in the bag, hand a widget
 * its goods, and then read its texts or let the driver tap it. The bag is shared state: a widget
 * already on screen is expected to follow a change made there.
 */
#include "core/Collections.h"
#include "data/GameDataMgr.h"
#include "data/goods/InBagItemUserData.h"
#include "drive/BagSetUp.h"
#include "engine/templates/Theme.h"
#include "progression/model/ProgressionJumpTypes.h"
#include "support/WidgetTest.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/Widgets.h"
#include "ui/jumps/JumpHelper.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GoodsIcons.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/PriceBtnTpl.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/screens/ServiceSkillDetailTpl.h"

namespace {

class GoodsWidgets : public WidgetTest {
 protected:
  static void Hold(const std::string& id, int64_t amount) { BagSetUp::SetAmount(id, amount); }
};

TEST_F(GoodsWidgets, ASlotFollowsTheBagAndTurnsRedOnlyWhenItChecks) {
  Hold("goods_timber", 3);
  const auto slot = Show<GoodsTemplete>(R"(<GoodsSlot style="cost"/>)");
  const auto amount = slot->node()->Find("Amount")->GetComponent<KVText>();
  slot->Init(GoodsItem("goods_timber", 5)).RefreshUI();
  // Kept to show at the end that giving the slot other goods reuses this icon object instead of
  // making a new one.
  const Ref<BaseGoodsObjCT> icon = slot->iconObj;
  EXPECT_EQ(amount->text, "3/5");
  EXPECT_EQ(amount->color, Theme::GetColor("red"));

  // No refresh follows, so the slot has to redraw itself when the bag changes.
  Hold("goods_timber", 5);
  EXPECT_EQ(amount->text, "5/5");
  EXPECT_EQ(amount->color, Theme::GetColor("ink"));

  // This test puts no paint in the bag, so 99 would be drawn as short if it were compared. Showing
  // only the amount skips the comparison and keeps the normal colour.
  slot->Init(GoodsItem("goods_paint", 99)).SetShowModel(GoodsShowAmountModel::OnlyShowAmount);
  EXPECT_EQ(amount->text, "99");
  EXPECT_EQ(amount->color, Theme::GetColor("ink"));
  EXPECT_TRUE(slot->iconObj == icon);
}

TEST_F(GoodsWidgets, ATapOpensTheTipTowardsTheMiddleAndAnyOtherClosesIt) {
  const auto slot = Show<GoodsTemplete>(R"(<GoodsSlot pos="200 -300"/>)");
  slot->Init(GoodsItem("goods_timber", 1)).RefreshUI();
  driver.Tap("GoodsTemplete");
  // The slot lies right of and below the middle. A pivot of (1, 0) is the tip's lower right
  // corner, so the tip grows to the left and upwards.
  EXPECT_EQ(slot->node()->Find("Tip")->Pivot(), Vector2(1, 0));
  // The tip is open while the amount changes, and its text must follow.
  Hold("goods_timber", 7);
  driver.Expect(R"(text Tip contains "You have: 7")");
  driver.Wait(0.1);
  driver.Tap("at 40 1000");
  driver.Until("hidden Tip", 1);

  // With a detail attached, a tap on the same slot opens that detail instead of the plain tip.
  ServiceSkillDetailTpl::AttachTo(*slot, EServiceSkillType::SponsorMoneyExtra).RefreshUI();
  driver.Wait(0.1);
  driver.Tap("GoodsTemplete");
  driver.Expect("visible ServiceSkillDetailTpl and visible Corner and hidden m_KVTxt_CurHaveTxt");
}

TEST_F(GoodsWidgets, AFragmentsTipNamesTheNextLevelThatTakesIt) {
  const auto guide = FindFirst(GameDataMgr::TGCfgs()->GetListCopy(),
                               [](const auto& row) { return GameDataMgr::_TGUserData()->TGIsRecruit(row->ID); });
  const std::string fragment = guide->GetCorrespondDebrisID();
  // The list is a copy but its rows are shared, so emptying the costs here is seen by the tip: no
  // level takes the fragment any more.
  for (const auto& level : guide->TGLevel) level->UpLvConsume.clear();
  const auto slot = Show<GoodsTemplete>("<GoodsSlot/>");
  slot->Init(GoodsItem(fragment, 1)).RefreshUI();
  driver.Tap("GoodsTemplete");
  driver.Expect(R"(text Tip contains "needs no more")");

  // Index 2 is the third level and holds the cost of getting there from level 2. With 2 fragments
  // held against a cost of 8 the tip reads 2/8.
  guide->TGLevel.at(2)->UpLvConsume = {GoodsItem(fragment, 8)};
  Hold(fragment, 2);
  driver.Expect(R"(text Tip contains "Lv. 2 to Lv. 3 takes 2/8")");
}

TEST_F(GoodsWidgets, ARowSkipsGoodsWithoutACountAndReplacesItsSlots) {
  const auto row = Show<GoodsItemsGroup>("<GoodsRow/>");
  const std::vector<GoodsItem> goods = {{"goods_money", 0}, {"goods_paint", 3}};
  row->SetGoodsNoCheck(goods);
  driver.Expect("count GoodsTemplete == 2");
  // Has to exist before SetGoods, which reports the goods whose count is 0 and leaves them out.
  // SetGoodsNoCheck above kept them.
  const ExpectedError skipped("遇到空消耗，跳过");
  row->SetGoods(goods);
  driver.Expect("count GoodsTemplete == 1");
  // A null entry is not dropped like a zero count: it keeps its place as a slot without goods.
  row->SetGoods(std::vector<const IGoods*>{nullptr, &goods[1]});
  EXPECT_FALSE(row->_Rendering.at(0)->goods);
}

TEST_F(GoodsWidgets, APriceButtonSaysWhatIsShortAndStaysTappableWhenGrey) {
  Hold("goods_money", 40);
  const auto button = Show<PriceBtnTpl>("<PriceButton/>");
  const auto taps = MakeShared<int>(0);
  button->SetOnClick([taps] { ++*taps; });
  // The grey mask changes only the look, so the tap below still counts. Holding 40 of 100 leaves
  // 60 short.
  button->Init("", GoodsItem("goods_money", 100)).ShowGryMask();
  driver.Tap("PriceBtnTpl");
  EXPECT_EQ(*taps, 1);
  driver.Expect(R"(text Price == 100 and text Shortfall contains "60")");

  Hold("goods_money", 100);
  button->RefreshUI();
  driver.Expect("visible Price and hidden Shortfall");
  button->Init("Common_1009", GoodsItem("goods_money", 0)).RefreshUI();
  driver.Expect(R"(visible "Free" and hidden Price and hidden Shortfall)");
}

TEST_F(GoodsWidgets, APropertyShowsItsArrowOnlyBetweenTwoValues) {
  const auto list = Show<PropertyChangeList>(R"(<Properties width="500"/>)");
  // Only the first entry has both an old and a new value, hence one arrow for two rows.
  list->Show({{"Price", "1", "2"}, {"Score", "", "3"}});
  driver.Expect(R"(count m_KVImg_NextIcon == 1 and visible "Next")");
  list->Show({{"Price", "", ""}});
  driver.Expect(R"(count PropertyChangeTemplete == 1 and hidden m_KVImg_NextIcon and hidden "Next")");
}

TEST_F(GoodsWidgets, AMissingConditionCountsAsMet) {
  const auto row = Show<ConditionTemplete>(R"(<ConditionRow width="500"/>)");
  row->InitData(nullptr).RefreshUI();
  EXPECT_EQ(row->msg, "");
  driver.Expect("visible Tran_UnlockContent and hidden Tran_LockContent and hidden Go");
}

TEST_F(GoodsWidgets, OnlyAnUnmetConditionOffersItsJump) {
  const auto row = Show<ConditionTemplete>(R"(<ConditionRow width="500"/>)");
  const DefaultJump jump(EJumpType::JumpToAgentLvL);
  // Without a condition the row counts as met, so the jump stays hidden although one is given.
  row->InitData(nullptr, &jump, "Reach level 2").RefreshUI();
  driver.Expect("hidden Go");
  row->isMeet = false;
  row->RefreshUI();
  driver.Until("tappable Go", 0.1);
  // This flag hides the jump even while the condition is unmet.
  row->m_IsShowJump = false;
  row->RefreshUI();
  driver.Expect("hidden Go");
}

}  // namespace
