// Bundles, assets and the scene views built from them.

#include "core/ExtendMethods.h"
#include "core/FileUtil.h"
#include "core/Shell.h"
#include "core/assets/AssetConfig.h"
#include "core/net/LocalHttpService.h"
#include "engine/nav/NavGraph.h"
#include "engine/ui/Image.h"
#include "hall/model/SlotTypes.h"
#include "support/LoadBundles.h"
#include "ui/views/ViewMgr.h"

using namespace std::string_literals;

namespace {

// The node's name serves as the slot type, so the names in the view's XML decide which
// ESlotViewHall value finds a slot.
class ProbeSlot : public Slot_Base {
  COMPONENT(ProbeSlot, Slot_Base)

 public:
  std::string slotTypeStr() const override { return node()->Name(); }
  void Init() override {}
};
REGISTER(ProbeSlot)

class ProbeView : public ViewBase {
  COMPONENT(ProbeView, ViewBase)

 public:
  void Init() override { calls += "init "; }
  void OnOpen() override { calls += "open "; }
  void OnClosed() override { calls += "closed "; }
  // Static, so the record outlives the views and can still be read once they are destroyed.
  static inline std::string calls;
};
REGISTER(ProbeView)

class AssetsTest : public testing::Test {
 protected:
  // The folder of "second" carries a 32-character suffix and is named in abmd5.txt, while the
  // folder of "first" has no suffix. Both hold a both.txt with different words, which tells a test
  // which bundle answered; only.txt exists in "second" alone. A test starts with just "first"
  // loaded.
  void SetUp() override {
    const std::string hashed = "second_" + std::string(32, 'a');
    FileUtil::WriteFile("extra/resources/abmd5.txt", hashed + ",");
    FileUtil::WriteFile("extra/first/both.txt", "first");
    FileUtil::WriteFile("extra/" + hashed + "/both.txt", "second");
    FileUtil::WriteFile("extra/" + hashed + "/only.txt", "only");
    FileUtil::WriteFile("extra/first/Plain.xml", "<Node/>");
    FileUtil::WriteFile("extra/first/View_Hall.xml", R"(<ProbeView mEGameView="View_Hall">
        <ProbeSlot name="Entry" ref="m_AllSlots"/><ProbeSlot name="Desk1" ref="m_AllSlots"/></ProbeView>)");
    Content::AddRoot(InDataDir("extra"));
    LoadBundles({"first"});
  }
  // The action keeps `this`, so it has to run while the fixture lives.
  Action<> Note(std::string text) {
    return [this, text] { notes += text; };
  }

  AssetBundleMgr& assets = *AssetBundleMgr::Instance();
  std::string notes;
};

TEST_F(AssetsTest, LoadsABundleOnceAndLooksInTheOthersForAMissingAsset) {
  assets.LoadABAsync("SECOND", Note("a"));
  assets.LoadABAsync("second", Note("b"));
  // "first" is loaded already and calls back at once, before the two that wait for a frame: hence
  // "now", then "a" and "b". The two spellings of "second" share one entry.
  assets.LoadABAsync("first", Note("now"));
  EXPECT_THAT(Asset::GetLoadedABNames(), testing::ElementsAre("second"));
  Frame::Run(1);
  EXPECT_EQ(notes, "nowab");
  EXPECT_EQ(assets.LoadAsset<TextAsset>("second", "both").Text(), "second");
  // The text is asked of "first" but lies in "second"; the lookup goes on to other loaded bundles.
  EXPECT_EQ(assets.LoadAsset<TextAsset>("first", "only").Text(), "only");

  // With "second" gone the same lookup has nowhere to go on to. The other two names lead to an
  // existing text by a parent folder and by a full path, and must fail as well.
  assets.Unload("second");
  ExpectedError error("in AB  [first]  失败");
  for (const std::string& name : {"only"s, "../first/both"s, InDataDir("extra/first/both")}) {
    EXPECT_FALSE(assets.LoadAsset<TextAsset>("first", name)) << name;
  }
}

TEST_F(AssetsTest, AFailedBundleEndsEveryWaitOrStopsTheGame) {
  ExpectedError failed("未能加载成功");
  assets.LoadABAsync("../extra/first", Note("loaded"), Note("a"));
  assets.LoadAssetAsync<TextAsset>("../extra/first", "both", [](TextAsset) { ADD_FAILURE(); });
  const RoutineHandle waiting = CoroutineMgr::Instance()->StartRoutine(Asset::LoadAb("../extra/first"));
  Frame::Run(2);
  // Two of the three names fail, yet "b" is noted once for the whole list.
  Asset::LoadABAsync(std::vector{"first"s, "x"s, "y"s}, Note("loaded"), Note("b"));
  Frame::Run(1);
  // No frame runs after these two calls, so "c" and "d" must come at once: an empty name and an
  // empty list leave nothing to wait for.
  Asset::LoadABAsync(std::vector{""s, "first"s}, Note("c"));
  Asset::LoadABAsync(std::vector<std::string>(), Note("d"));
  EXPECT_EQ(notes, "abcd");
  EXPECT_FALSE(waiting.IsRunning() || Host::ExitCode());

  ExpectedError stopped("The bundle \"nowhere\"");
  // No failure callback is given here, and the exit code becomes 1 instead of staying 0 as above.
  assets.LoadABAsync("nowhere", Note("loaded"));
  Frame::Run(1);
  EXPECT_EQ(Host::ExitCode(), 1);
}

TEST_F(AssetsTest, AMissingSpriteArrivesAsThePlaceholderAndDoneOutlivesTheImage) {
  ExpectedError error("[NoSuchSprite]");
  const auto kept = Node::Create("kept")->AddComponent<Image>(), gone = Node::Create("gone")->AddComponent<Image>();
  LoadSpriteAsync(kept, "second", "NoSuchSprite");
  LoadSpriteAsync(gone, "second", "NoSuchSprite", Note("done"));
  // The image goes before the sprite arrives; the callback must run all the same.
  DestroyImmediate(gone->node());
  Frame::Run(1);
  EXPECT_EQ(kept->sprite.Name(), "KorvaneMask_a");
  EXPECT_EQ(notes, "done");
}

TEST_F(AssetsTest, ARemoteBundleIsDownloadedOnceAndThenComesFromTheCache) {
  // The -j option stores the text without its folders, and -q keeps zip's messages out of the
  // output, which must hold the archive's bytes alone.
  const std::string archive = Shell("zip -qj a.zip extra/first/both.txt && cat a.zip");
  LocalHttpService::Serve("/content/", [&](const HttpRequest& request) {
    notes += request.url;
    return HttpResponse{archive};
  });
  AssetConfig::requestType = AssetConfig::AssetRequestEnum::Remote;
  // "first" holds the same both.txt, so if it stayed loaded the lookup could find "first" there
  // and hide a failed download.
  assets.Unload("first");
  for (int i = 0; i < 2; ++i) {
    assets.LoadABAsync("far", {});
    Frame::Run(3);
    EXPECT_EQ(assets.LoadAsset<TextAsset>("far", "both").Text(), "first");
    assets.Unload("far");
  }
  EXPECT_EQ(notes, "/content/far");
}

TEST_F(AssetsTest, ViewsOpenAgainInPlaceAndTheirSlotsAreFoundWhileOpen) {
  const auto views = ViewMgr::Instance();
  const auto view = views->Open<ProbeView>("View_Hall", "first");
  EXPECT_EQ(views->Open("View_Hall", "first"), view);
  EXPECT_EQ(views->FindSlot_Hall<ProbeSlot>(ESlotViewHall::Desk1)->node()->Name(), "Desk1");
  EXPECT_FALSE(views->FindSlot_Hall(ESlotViewHall::Desk2));
  view->Close();
  EXPECT_FALSE(views->FindSlot_Hall(ESlotViewHall::Desk1));
  const auto second = views->Open("View_Hall", "first");
  views->Clear();
  Frame::Run(1);
  EXPECT_FALSE(view || second);
  // Opening an open view runs Init and OnOpen again with no OnClosed between. The two "closed"
  // come from Close and from Clear.
  EXPECT_EQ(ProbeView::calls, "init open init open closed init open closed ");

  ExpectedError noView("未包含ViewBase组件"), noAsset("失败");
  EXPECT_FALSE(views->Open("Plain", "first"));
  EXPECT_FALSE(views->Open("Absent", "first"));
}

TEST(ViewMgr, RescansOneGraphEveryFifthFrame) {
  const auto graph = Node::Create("floor")->AddComponent<NavGraph>();
  graph->graphName = "floor";
  graph->area = {1, 1};
  // One name is taken every fifth frame: "unknown" at the fifth, "floor" at the tenth. Nine frames
  // therefore scan nothing, and a repeated "floor" that was kept would make a second scan by the
  // twentieth.
  for (const char* name : {"unknown", "floor", "floor"}) ViewMgr::Instance()->AddToWaiteScanNavGraph(name);
  Frame::Run(9);
  EXPECT_EQ(graph->ScanCount(), 0);
  Frame::Run(11);
  EXPECT_EQ(graph->ScanCount(), 1);
}

}  // namespace
