/*
 * Keeps the latest log lines from program start and shows them over the game. A file-wide listener
 * collects them whether or not a viewer exists, and an open viewer copies the joined text into its
 * label each frame. The viewer and its round button are found in the scene, not remembered.
 */
#include "phone/LogViewer.h"

#include <fmt/ranges.h>

#include <mutex>

#include "engine/ui/Button.h"
#include "ui/UIMgr.h"
#include "ui/widgets/KVText.h"

REGISTER(LogViewer)
REGISTER(LogViewerBall)

namespace {

constexpr size_t kKeptLines = 12;

// Listens from the start, so that the viewer can show what happened before it was opened.
class RecentLines {
 public:
  std::string Text() {
    const std::lock_guard guard(m_Lock);
    return fmt::to_string(fmt::join(m_Lines, "\n"));
  }

 private:
  std::mutex m_Lock;
  std::deque<std::string> m_Lines;
  // Declared last, so the lock and the list exist before a line can arrive and outlive the
  // listener.
  LogListener m_Listener{[this](LogLevel, std::string_view line) {
    const std::lock_guard guard(m_Lock);
    // Makes a string of its own, as the view may not last beyond the call.
    m_Lines.emplace_back(line);
    if (m_Lines.size() > kKeptLines) m_Lines.pop_front();
  }};
};

RecentLines g_Recent;

}  // namespace

void LogViewer::Toggle() {
  if (const auto shown = Scene::FindComponent<LogViewer>()) return Destroy(shown->node());
  Content::LoadResource<Template>("LogViewer").Instantiate(UIMgr::Instance()->node());
}

void LogViewer::FrameTick() { m_Lines->SetText(g_Recent.Text()); }

bool LogViewer::IsShowing() { return static_cast<bool>(Scene::FindComponent<LogViewer>()); }

void LogViewer::SetFloatingButton(bool shown) {
  const auto ball = Scene::FindComponent<LogViewerBall>();
  if (!shown && ball) Destroy(ball->node());
  // Repeated calls add no second button, and without a UIMgr there is no parent to put one under.
  if (shown && !ball && UIMgr::Instance()) {
    Content::LoadResource<Template>("LogViewerBall").Instantiate(UIMgr::Instance()->node());
  }
}

void LogViewerBall::OnFirstFrame() { m_Button->GetComponent<Button>()->onClick.Add(Bind(this, &LogViewer::Toggle)); }
