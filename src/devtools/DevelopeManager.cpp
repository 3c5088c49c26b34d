/*
 * Drives the developer panel from one component that a scene-load hook creates. FrameTick attempts
 * the one-time setup, shows the error lines gathered by the log listener and reads the development
 * keys; LateFrameTick draws the panel. Nothing is drawn before the setup, which waits for
 * GameRun::IsGameInied. The corner button, the version text and the Back key all lead to Toggle,
 * which does nothing unless Tools::IsDev holds.
 */
#include "devtools/DevelopeManager.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/Tools.h"
#include "core/assets/Asset.h"
#include "data/GameDataMgr.h"
#include "devtools/DevGUI.h"
#include "devtools/DevPanelView.h"
#include "engine/base/Logging.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "ui/GameRun.h"
#include "ui/UIMgr.h"
#include "ui/widgets/WidgetHelpers.h"
#include "update/VersionText.h"

namespace Develope {

REGISTER(DevelopeManager)
REGISTER(DevelopeGameSettings)

Ref<DevelopeManager> DevelopeManager::Instance;

namespace {

const SceneLoadHook kCreate(SceneLoadHook::After, &DevelopeManager::InitAuto);

// The version text's developer button.
const bool kVersionHooked = (
    VersionText::onDevButton =
        [] {
          // Instance is read at the press, because this handler is installed during static
          // initialization, before a manager exists.
          if (DevelopeManager::Instance) DevelopeManager::Instance->Toggle();
        },
    true);

// Error lines come from any thread; the main thread shows them. A line logged while one is being shown is not
// shown again, so that a fault in showing cannot feed itself.
std::mutex s_WaitingLock;
std::vector<std::string> s_Waiting;
// One flag per thread: while the main thread shows lines, errors from other threads are still
// queued.
thread_local bool s_Showing = false;

void Hear(LogLevel level, std::string_view text) {
  if (level != LogLevel::Error || s_Showing) return;
  const std::lock_guard lock(s_WaitingLock);
  s_Waiting.emplace_back(text);
}

}  // namespace

void DevelopeManager::InitAuto() {
  if (Instance) return;
  const Ref<Node> host = Node::Create("[DeveloperManager]");
  Instance = host->AddComponent<DevelopeManager>();
  LogInfo("CREATE DEV INSTANCE");
}

void DevelopeManager::Toggle() {
  if (Tools::IsDev()) DevGUIRenderer::ToggleVisible(!DevGUIRenderer::IsOpen);
}

void DevelopeManager::Open() { DevGUIRenderer::ToggleVisible(true); }
void DevelopeManager::Close() { DevGUIRenderer::ToggleVisible(false); }

void DevelopeManager::Clear() {
  Close();
  // SetPannel ignores null, so a Clear before the pages are built leaves the current page unset.
  DevGUIRenderer::SetPannel(DevGUIRenderer::root);
  // Uses Current, not Get, which would make a view just to destroy it.
  if (const Ref<DevPanelView> page = DevPanelView::Current()) Destroy(page->node());
  DevelopeGameSettings::DestroyInstance();
}

void DevelopeManager::InitIfNeed() {
  if (Inited || !GameRun::IsGameInied) return;
  // Inited is never reset here, not even by Clear, so the pages are built once per process and do
  // not register their entries twice.
  Inited = true;
  // The listener goes in before the pages are built, so it is already in place for errors logged
  // meanwhile.
  Init();
  DevGUIRenderer::Init();
}

void DevelopeManager::Init() { m_LogListener = std::make_unique<LogListener>(&Hear); }

void DevelopeManager::OnDestroyed() { m_LogListener.reset(); }

void DevelopeManager::ShowWaitingErrors() {
  std::vector<std::string> lines;
  {
    const std::lock_guard lock(s_WaitingLock);
    // Takes the whole queue in one swap and shows it after the lock is released, so logging
    // threads wait only for the swap.
    lines.swap(s_Waiting);
  }
  s_Showing = true;
  for (const std::string& line : lines) UIMgr::ShowMessageCenter("<color=red>" + line + "</color>", 1);
  s_Showing = false;
}

void DevelopeManager::FrameTick() {
  InitIfNeed();
  ShowWaitingErrors();
  DevelopeInput::EditorCheatUpdate();
}

void DevelopeManager::LateFrameTick() {
  if (!Inited) return;
  // The live labels read the records, which a restart drops until they are loaded again: the panel waits for them.
  if (!GameDataMgr::Instance()->IsInitUserData && DevGUIRenderer::IsOpen) Close();
  Guarded("DevGUIRenderer.OnGUI", [] { DevGUIRenderer::OnGUI(); });
}

void DevelopeInput::EditorCheatUpdate() {
  if (!Tools::IsDev()) return;
  // Keeps the scale between 0.01 and 100: doubling 64 gives 100, not 128, and halving that gives
  // 50. A scale of 0 comes out as 0.01 with either key, so the game moves again.
  const auto scaleBy = [](float factor) { Time::SetScale(std::clamp(Time::Scale() * factor, 0.01f, 100.0f)); };
  if (Input::KeyPressed(Key::Back) && DevelopeManager::Instance) DevelopeManager::Instance->Toggle();
  if (Input::KeyPressed(Key::Period)) scaleBy(2);
  if (Input::KeyPressed(Key::Comma)) scaleBy(0.5f);
  if (Input::KeyPressed(Key::Slash)) Time::SetScale(1);
  if (Input::KeyPressed(Key::M)) Time::SetScale(0.1f);
  // Called for its side effect of making the corner button. While the UI or its bundle is not
  // there it returns null, and the next touch tries again.
  if (Input::FingerWentDown()) DevelopeGameSettings::Instance();
}

Ref<DevelopeGameSettings> DevelopeGameSettings::Instance() {
  if (s_Instance) return s_Instance;
  const Ref<UIMgr> ui = UIMgr::Instance();
  // A touch on the logo comes before the bundle is there.
  if (!ui || !Asset::GetAssetBundle("ui")) return nullptr;
  s_Instance = InstantiateWith<DevelopeGameSettings>(BundleName("ui"), "DevelopeGameSettings", ui->node());
  return s_Instance;
}

void DevelopeGameSettings::DestroyInstance() {
  if (s_Instance) Destroy(s_Instance->node());
  // Emptied at once, so the next Instance call makes a new button instead of returning the one
  // being destroyed.
  s_Instance = nullptr;
}

void DevelopeGameSettings::OnFirstFrame() {
  m_Button->GetComponent<Button>()->onClick.Add(Bind(this, [] {
    if (DevelopeManager::Instance) DevelopeManager::Instance->Toggle();
  }));
}

}  // namespace Develope
