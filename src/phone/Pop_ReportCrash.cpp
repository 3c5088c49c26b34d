/*
 * Shows the version and device id for support and wires the buttons to their actions. The
 * forced-log switch lives in Log and so outlasts the popup, while the tap count belongs to this
 * object.
 */
#include "phone/Pop_ReportCrash.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/TimeHelper.h"
#include "core/Tools.h"
#include "phone/LogViewer.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Pop_ReportCrash)

namespace {

constexpr int kSecondsBetweenUploads = 3600, kLogSwitchTaps = 5;

void Upload() {
  if (TimeHelper::GetServerTime() - Preferences::GetInt("LPDT") < kSecondsBetweenUploads) {
    UIMgr::ShowMessageCenter("请稍后再试");
  }
}

void CopyDeviceId() {
  Host::SetClipboard(Tools::GetDeviceID());
  UIMgr::ShowMessageCenter(Tools::GetDeviceID());
}

}  // namespace

Ref<Pop_ReportCrash> Pop_ReportCrash::Open() { return PopMgr::Instance()->Open<Pop_ReportCrash>(); }

void Pop_ReportCrash::Init(const OpenData&) {
  SetOnClick(UIBtn_LogViewer, &LogViewer::Toggle);
  SetOnClick(UIBtn_Upload, &Upload);
  SetOnClick(UIBtn_Uid, &CopyDeviceId);
  SetOnClick(UIBtn_Close, Bind(this, &Pop_ReportCrash::Close));
}

void Pop_ReportCrash::RefreshUI(const OpenData&) {
  _VerText->SetText("Ver:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());
  KVTxt_Uid->SetText(Tools::GetDeviceID());
}

void Pop_ReportCrash::Btn_OpenLog() {
  // Calls one to four only raise the count; the fifth goes on and sets it back to 0 for a new
  // round.
  if (++touchCount < kLogSwitchTaps) return;
  touchCount = 0;
  Log::SetForceOpenLog(!Log::ForceOpenLog());
  // Read back after the flip, so the message shows the new state.
  UIMgr::ShowMessageCenter(ToText(Log::ForceOpenLog()));
}
