// Tells the player that progress is not reaching the disk. The save queue keeps every text and tries again at each
// pass, so the dialog only asks for room or a fixed folder; it is shown once a process.

#include "data/save/SLTools.h"
#include "ui/UIMgr.h"
#include "ui/screens/Pop_CommonTip.h"

namespace {

bool TellPlayer() {
  // Before the screens are up, the next failure tells.
  if (!Scene::FindComponent<UIMgr>() || !UIMgr::Instance()->m_PopContent) return false;
  const Ref<Pop_CommonTip> dialog = Pop_CommonTip::Open();
  if (!dialog) return false;
  dialog->SetTitle("SaveFailed_UI_1001")
      .SetContent("SaveFailed_UI_1002")
      .SetAgreenButtonTxt("Common_1003")
      .SetAgreenAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
  return true;
}

const bool kHooked = (SLTools::tellPlayerOfFailure = &TellPlayer, true);

}  // namespace
