// The developer page of the log viewer, the clock, the languages and the save.
#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "core/EngineExtensions.h"
#include "core/FileUtil.h"
#include "core/MEventCentre.h"
#include "core/SqlMgr.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "data/language/LanguageMgr.h"
#include "data/save/GameDataSaveHelper.h"
#include "devtools/DevelopeButtonRegister.h"
#include "devtools/DevelopeManager.h"
#include "devtools/FPS.h"
#include "phone/LogViewer.h"
#include "ui/GameRun.h"

namespace {

// Puts switches for logging, language display, frame rate and clock on one page, next to tools
// that act on the running app. Labels read the live state whenever they are asked, while the
// buttons flip the same statics and singletons. The object path is typed first and kept in the
// page, and the show and hide buttons then walk the scene tree with it. Clearing the save ends the
// session, so its steps run in a strict order.
class DevelopeButtonRegister_LogViewer : public DevelopeButtonRegister {
 public:
  std::string foldRoot() const override { return "LogViewer"; }
  void Init() override {
    AddDelegateButtonWithLabel(
        "LogViewer", [] { return fmt::format("LogViewer状态 ({0})", LogViewer::IsShowing() ? "True" : "False"); },
        &LogViewer::Toggle);
    AddDelegateButtonWithLabel(
        "多语言开关",
        [] { return fmt::format("多语言状态 ({0})", LanguageMgr::Instance()->isShowLanguage ? "True" : "False"); },
        [] {
          // The flag flips before the broadcast, so a listener that reads it already finds the new
          // state.
          LanguageMgr::Instance()->isShowLanguage = !LanguageMgr::Instance()->isShowLanguage;
          MEventCentre::Broadcast(MEventType::OnLanguageChanged_NoArgs);
        });
    AddDelegateButton("FPS显示|隐藏", [] { FPS::Instance()->IsVisible = !FPS::Instance()->IsVisible; });
    AddLabel("当前时间偏移值", [] { return fmt::format("时间偏移值[{0}]", TimeHelper::offset); });
    AddLabel("时间偏移开关", [] { return fmt::format("时间偏移[{0}]", TimeHelper::isDev ? "True" : "False"); });
    AddLabel("偏移后的时间:", [] {
      // The UTC offset is added by hand because the formatter prints the time point as UTC. With
      // an offset of 28800, a server time of 0 is shown as 1970-01-01 08:00:00.
      const auto local =
          std::chrono::sys_seconds(std::chrono::seconds(TimeHelper::GetServerTime() + Host::UtcOffsetSeconds()));
      return fmt::format("偏移后的时间:{:%Y-%m-%d %H:%M:%S}", local);
    });
    // Sets the amount alone; whether the offset is on is a separate flag, flipped by the button
    // below.
    AddInput("时间偏移", [](const std::string& text) { TimeHelper::offset = ToInt(text, 0); });
    AddDelegateButton("时间偏移开关", [] { TimeHelper::isDev = !TimeHelper::isDev; });
    AddDelegateButton("重启", [] { GameRun::ReStart(); });
    AddInput("需要显示关闭的对象", [this](const std::string& text) { s = text; });
    AddDelegateButton("显示", [this] { SetActiveAt(s, true); });
    AddDelegateButton("隐藏", [this] { SetActiveAt(s, false); });
    AddDelegateButton("设置分辨率", &SetResolution);
    AddDelegateButton("清除存档", &ClearSave);
  }

 private:
  // A screen finer than the game's own is brought to its width, keeping its shape.
  static void SetResolution() {
    // Where the host offers no screenPixels the size becomes 0 by 0, which fails the next test and
    // leaves the screen alone.
    const auto [width, height] = Host::Desktop().screenPixels ? Host::Desktop().screenPixels() : std::pair(0, 0);
    if (width > 640 && height > 1136 && Host::Desktop().setScreenPixels) {
      // Multiplying before dividing keeps the integer result close: 1440 by 2960 becomes 640 by
      // 1315, whereas dividing first would give 1280.
      Host::Desktop().setScreenPixels(640, height * 640 / width);
    }
  }

  // Follows a slash-separated path of node names downwards from SceneRoot, whose own name is not
  // part of the path.
  static void SetActiveAt(const std::string& path, bool active) {
    const Ref<Node> root = Scene::Find("SceneRoot");
    if (!root || path.empty()) return;
    Ref<Node> at = root;
    size_t start = 0;
    // For "UI/Top" the first round takes "UI" and sets start to 3, the second takes "Top" and sets
    // it to 7, past the length of 6, which ends the walk. A trailing slash adds one more round
    // that looks for an empty name.
    while (at && start <= path.size()) {
      size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      const std::string name = path.substr(start, end - start);
      start = end + 1;
      Ref<Node> next;
      // The first child of that name wins. A same-named sibling after it is not tried, even if the
      // rest of the path exists only there.
      for (int i = 0; i < at->ChildCount() && !next; ++i)
        if (at->GetChild(i)->Name() == name) next = at->GetChild(i);
      at = next;
    }
    if (at) at->SetActive(active);
  }

  // The save thread stops and the database closes before the folder goes, so nothing is written after it; then the
  // preferences go and the app quits.
  static void ClearSave() {
    GameDataSaveHelper::Stop();
    SqlMgr::Instance()->Clear();
    // With an error code remove_all reports failure instead of throwing, so a folder that cannot
    // be removed does not keep the preferences from being cleared or the app from quitting.
    std::error_code ignored;
    std::filesystem::remove_all(FileUtil::PersistentDataPath() + "/korvane", ignored);
    Preferences::DeleteAll();
    Preferences::Save();
    Tools::ExitGame();
  }

  std::string s;
};
REGISTER_DEV_PAGE(DevelopeButtonRegister_LogViewer, 90)

}  // namespace
