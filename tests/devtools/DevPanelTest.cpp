/*
 * Checks the developer panel at two levels. The DevPanelTree and DevPanelEquip tests build
 * entries, pages and table rows by hand and call them directly, without a running game. The
 * DevPanelGameTest tests drive the game through the driver, pressing keys and tapping named nodes,
 * then compare what the screens show with the game's own data. The panel's root and its open flag
 * are static, so a test sets the one it relies on before using it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "devtools/DevGUI.h"
#include "devtools/screens/Pop_DevAddEquip.h"
#include "devtools/screens/Pop_DevReplays.h"
#include "drive/StateView.h"
#include "hall/model/CustomerCfgs.h"
#include "progression/screens/Pop_Story_TGroup.h"
#include "support/GameTest.h"
#include "support/TestSupport.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"

using namespace Develope;

namespace {

// Lists the entries in the order they are held, so the tests can check position as well as
// presence.
std::vector<std::string> Names(const IDevGUIContainer& folder) {
  std::vector<std::string> names;
  for (const auto& entry : folder.GetContents()) names.push_back(entry->NameID());
  return names;
}

// Follows an entry to the page it opens. The result is null both when no entry has this name and
// when the entry is not one that links to a page.
std::shared_ptr<IDevGUIContainer> Folder(const IDevGUIContainer& parent, const std::string& name) {
  const auto linker = std::dynamic_pointer_cast<IDevGUILinkerCommand>(parent.FindChild(name));
  return linker ? linker->NextPannel() : nullptr;
}

}  // namespace

// Two pages under one folder share it; folders stand where their first entry was placed, each with its back button.
TEST(DevPanelTree, PathsShareFoldersAndColumnsHoldFifteen) {
  // AddContent places its entries below this static root, so a fresh one keeps entries from
  // elsewhere out of the lists compared below.
  DevGUIRenderer::root = std::make_shared<DevPannel>("Root");
  DevViewMaker::AddContent("", std::make_shared<DevLabel>("top", nullptr));
  DevViewMaker::AddContent("场景/大厅", std::make_shared<DevLabel>("a", nullptr));
  DevViewMaker::AddContent("场景/世界地图", std::make_shared<DevLabel>("b", nullptr));
  DevViewMaker::AddContent("场景/大厅", std::make_shared<DevLabel>("c", nullptr));
  // An empty path puts the entry on the root itself, and the root gets no back button.
  EXPECT_EQ(Names(*DevGUIRenderer::root), (std::vector<std::string>{"top", "场景"}));
  const auto scene = Folder(*DevGUIRenderer::root, "场景");
  ASSERT_TRUE(scene);
  EXPECT_EQ(Names(*scene), (std::vector<std::string>{"返回", "大厅", "世界地图"}));
  EXPECT_EQ(Names(*Folder(*scene, "大厅")), (std::vector<std::string>{"返回", "a", "c"}));

  // A back button leads nowhere further, so an entry placed through it stays in the folder reached.
  const ExpectedError noFolder("没有下级界面");
  DevViewMaker::AddContent("场景/返回", std::make_shared<DevLabel>("d", nullptr));
  EXPECT_EQ(Names(*scene).back(), "d");

  const DevPannel page("p");
  // Cells are 200 by 50 and stand 210 apart across and 60 apart down, filling a column of fifteen
  // before the next. Index 14 is the last of the first column, at y = 14 * 60 = 840. Index 31 is 2
  // * 15 + 1, so it stands in the third column, second row: x = 420, y = 60.
  const struct {
    int index;
    Vector2 topLeft;
  } cells[] = {{0, {0, 0}}, {1, {0, 60}}, {14, {0, 840}}, {15, {210, 0}}, {31, {420, 60}}};
  for (const auto& cell : cells) {
    EXPECT_EQ(page.CellRect(cell.index).min, cell.topLeft) << cell.index;
    EXPECT_EQ(page.CellRect(cell.index).Size(), Vector2(200, 50));
  }
}

TEST(DevPanelTree, BackFromTheRootClosesAndLiveLabelsKeepTheLastPiece) {
  DevGUIRenderer::IsOpen = true;
  // With no page to go back to, a click closes the whole panel.
  DevButtonBack close("关闭", nullptr);
  close.OnClick();
  EXPECT_FALSE(DevGUIRenderer::IsOpen);

  DevButtonDelegate live("x", {}, [] { return std::string("场景/大厅/概率+1"); });
  // Drawing asks the callback for the label again, so the name "x" given above is replaced by the
  // part after the last slash.
  live.OnGUI(Rect{});
  EXPECT_EQ(live.NameID(), "概率+1");
}

TEST(DevPanelEquip, TypedLevelsStayWithinEachFacility) {
  ViewEquipCfgsItem row;
  for (const int64_t level : {1, 2, 3}) {
    auto lv = MakeShared<HallEquipLV>();
    lv->Level = level;
    row.EquipLVs.push_back(lv);
  }
  const int64_t maxLv = 3;
  ASSERT_EQ(row.GetMaxLv(), maxLv);
  // Zero is a permitted level, so -5 rises to 0 rather than to the first level, and 99 falls to
  // the highest level of the row.
  for (const auto& [typed, expected] : std::vector<std::pair<int64_t, int64_t>>{{-5, 0}, {0, 0}, {2, 2}, {99, maxLv}})
    EXPECT_EQ(Pop_DevAddEquip::ClampedLevel(&row, typed), expected) << typed;
  // Without a row there is no highest level to hold to, and the result is 0.
  EXPECT_EQ(Pop_DevAddEquip::ClampedLevel(nullptr, 5), 0);
}

class DevPanelGameTest : public GameTest {};

// Without the development flag the key opens nothing, yet error lines, from any thread, float in red.
TEST_F(DevPanelGameTest, ReleaseBuildShowsErrorsButNoPanel) {
  // The rest of the test means something only in a run without the development flag, so it stops
  // here otherwise.
  ASSERT_FALSE(Host::Options().development);
  driver.Press(Key::Back);
  driver.Step(2);
  EXPECT_FALSE(DevGUIRenderer::IsOpen);
  driver.Expect("hidden DevPanelView and hidden DevelopeGameSettings");

  const ExpectedError fault("a fault from a worker");
  // The join makes sure the line has been logged, from a thread other than the game's, before the
  // driver waits for the text.
  std::thread([] { LogError("a fault from a worker"); }).join();
  driver.Until("text UIFloatText contains \"a fault from a worker\"", 1);
}

// A tour group's question is put by a customer who could come today, not by one of the agency's guides.
TEST_F(DevPanelGameTest, ATourGroupQuestionIsPutByACustomerWhoCouldCome) {
  const std::string route = "Route_1001";
  const auto world = GameDataMgr::_RouteUserData();
  world->OnFindRoute(route);
  world->OnOpenUpRoute(route);
  world->OnSignRoute(route);
  const auto guide = GameDataMgr::TGCfgs()->GetListCopy().front();
  // The agency must own a guide, or the check that the asker is not the guide would prove nothing.
  GameDataMgr::_TGUserData()->SetTGLv(guide->ID, 1);

  // The tag selects which chats are listed, so it is set before the window opens and its first
  // cell is tapped.
  Pop_DevStoryChat::m_Tag = "TourGroup";
  Pop_DevStoryChat::Open();
  driver.Tap("Pop_DevStoryChat/DevListCell[0]/Add");
  driver.Until("visible Pop_Story_TGroup", 3);
  const std::string asker = StateView::Read("Pop_Story_TGroup.m_Left.figure.m_RoleId");
  std::vector<std::string> comers;
  for (const auto& customer : GameDataMgr::CustomerCfgs()->GetAllMeetComeCondCus()) comers.push_back(customer->RoleID);
  // Two separate demands: the asker is not the guide's role, and is among the customers whose
  // conditions for coming are met now.
  EXPECT_NE(asker, guide->RoleID);
  EXPECT_THAT(comers, testing::Contains(asker));

  // With nobody who could come, the question plays all the same, its role left empty.
  PopMgr::Instance()->Find<Pop_Story_TGroup>()->Close();
  // Without this wait the later check for a visible window could be met by the one that is still
  // closing.
  driver.Until("hidden Pop_Story_TGroup", 3);
  // An empty customer table leaves nobody who meets the conditions, whatever the route and guide
  // set up above.
  ASSERT_TRUE(TableSlot::Find("CustomerCfgs")->LoadFromText(R"({"datas": []})"));
  driver.Tap("Pop_DevStoryChat/DevListCell[0]/Add");
  driver.Until("visible Pop_Story_TGroup", 3);
}
