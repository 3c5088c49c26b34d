/*
 * Moves one window through the pages offer, downloading, and success or failure. Download passes
 * DownState to CheckNewConfig, and the reports that come back set the text and, at the end, the
 * page. Failure can go back into Download through Btn_ReTry; success goes on to ReloadTables,
 * which closes the window once the tables are loaded.
 */
#include "update/Pop_NewConfig.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"
#include "update/CheckNewConfig.h"

REGISTER(Pop_NewConfig)

namespace {

constexpr const char* kWaitingRoutine = "IUpdatePar";
constexpr float kDotSeconds = 0.3f;
constexpr int kMaxDots = 3;

}  // namespace

Ref<Pop_NewConfig> Pop_NewConfig::Open() { return PopMgr::Instance()->Open<Pop_NewConfig>(); }

void Pop_NewConfig::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  _Text->SetText(_ToLanguage("Pop_NewConfig_1002"));
  Show(Page::Offer);
}

// The page's number is the index of the child to display, so the enum must keep the order of the
// template's children.
void Pop_NewConfig::Show(Page page) { _Display->Display(static_cast<int>(page)); }

void Pop_NewConfig::Btn_Down() {
  StartRoutine(kWaitingRoutine, IUpdatePar());
  Download();
}

void Pop_NewConfig::Btn_ReTry() { Download(); }

void Pop_NewConfig::Btn_DownSuc() { StartRoutine("ReloadTables", ReloadTables()); }

void Pop_NewConfig::Download() {
  Show(Page::Downloading);
  CheckNewConfig::Instance()->StartDown(Bind(this, &Pop_NewConfig::DownState));
}

void Pop_NewConfig::DownState(const ConfigDownState& state) {
  if (!state.isDownSuc && !state.isDownFail) {
    _Text->SetText(MString::Format("{0}  {1}/ {2}", state.nowDownFile, state.current, state.total));
    return;
  }
  _Text->SetText(_ToLanguage(state.isDownSuc ? "更新成功" : "更新失败"));
  Show(state.isDownSuc ? Page::Success : Page::Failure);
  // The waiting line goes with its routine, which would otherwise run on without end.
  m_text->SetActive(false);
  StopRoutine(kWaitingRoutine);
}

Routine Pop_NewConfig::IUpdatePar() {
  m_text->SetActive(true);
  // The count runs 1, 2, 3, 0 and then 1 again: after three dots, (3 + 1) % 4 gives a bare text.
  for (int dots = 1;; dots = (dots + 1) % (kMaxDots + 1)) {
    m_text->SetText(_ToLanguage("(60秒超时)更新中") + std::string(dots, '.'));
    co_await WaitSeconds(kDotSeconds);
  }
}

Routine Pop_NewConfig::ReloadTables() {
  _Text->SetText(_ToLanguage("重新加载配置中..."));
  // Closes only after the reload has finished, so the window covers the wait.
  co_await GameDataMgr::Instance()->ReLoadConfig();
  Close();
}
