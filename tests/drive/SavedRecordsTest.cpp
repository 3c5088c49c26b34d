/*
 * Drives script lines through a Driver, saves and reloads, and checks that the accepted changes
 * survive while the refused ones leave no trace.
 */
#include "drive/DriveFailure.h"
#include "drive/StateView.h"
#include "drive/script/ScriptCommand.h"
#include "support/GameDataTest.h"

namespace {

using SavedRecordsTest = GameDataTest;

TEST_F(SavedRecordsTest, ScriptsSetUpASaveAndReadItBack) {
  Driver driver;
  const auto run = [&](const std::string& line) {
    Words words(line);
    ScriptCommand::Find(words.Take("the command"))(driver, words);
  };
  SetGoods("goods_diamond", 0);
  const std::string checksum = StateView::Checksum();
  run("give goods_diamond 30");
  run("give goods_diamond -5");
  run("set TALvUserData.m_Lv 4");
  run("set TempUserData.datas.IsShowComic True");
  // All four must throw. The goods stand at 30 - 5 = 25, so taking 26 would leave -1; the 25 and 4
  // read back after the reload also show that no refused line was half applied.
  for (const char* line :
       {"give goods_diamond -26", "set TALvUserData.m_Lv four", "set TALvUserData.m_No 1", "set No.x 1"}) {
    EXPECT_THROW(run(line), DriveFailure) << line;
  }

  SaveAndReload();
  EXPECT_EQ(StateView::Read("InBagItemUserData.Items.goods_diamond.Amount"), "25");
  EXPECT_EQ(StateView::Read("TALvUserData.m_Lv"), "4");
  EXPECT_EQ(StateView::Read("TempUserData.datas.IsShowComic"), "True");
  EXPECT_NE(StateView::Checksum(), checksum);
}

}  // namespace
