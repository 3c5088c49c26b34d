/*
 * Runs a routine that shows each status text in turn, translated and with its suffix, and starts
 * over after the last. New texts restart the routine, and disabling the component stops it.
 */
#include "ui/widgets/ImgTxtLoadingAnim.h"

#include "core/ExtendMethods.h"
#include "ui/Widgets.h"

REGISTER(ImgTxtLoadingAnim)

void ImgTxtLoadingAnim::StartAnim() {
  StopAnim();
  // On an inactive node nothing starts; OnEnabled does it later if enableStart is set.
  if (node()->ActiveInHierarchy()) m_Cycle = StartRoutine(Cycle());
}

void ImgTxtLoadingAnim::SetStatusMsg(std::vector<std::string> keys) {
  status = std::move(keys);
  StartAnim();
}

void ImgTxtLoadingAnim::SetSuffixMsg(std::vector<std::string> texts) {
  suffix = std::move(texts);
  StartAnim();
}

std::string ImgTxtLoadingAnim::GetSuffix(int index) const {
  // The suffix list may be shorter than the status list; texts beyond its end get no suffix.
  return index >= 0 && index < std::ssize(suffix) ? suffix[index] : "";
}

void ImgTxtLoadingAnim::OnEnabled() {
  if (enableStart) StartAnim();
}

Routine ImgTxtLoadingAnim::Cycle() {
  while (!status.empty()) {
    for (int i = 0; i < std::ssize(status); ++i) {
      Show(_ToLanguage(status[i]) + GetSuffix(i));
      co_await WaitSeconds(intv);
    }
    co_await NextFrame();
  }
}

void ImgTxtLoadingAnim::Show(const std::string& text) {
  if (customImageText) {
    customImageText->SetText(text);
  } else if (cusKVText) {
    cusKVText->SetText(text);
  }
}
