/*
 * Opens the page at the chosen index and closes the others.
 */
#include "ui/screens/PageGroup.h"

REGISTER(PageBase)
REGISTER(PageGroup)

void PageGroup::ShowPageIndex(int index) {
  if (index >= std::ssize(pages)) return;
  _Index = index;
  Changed();
}

void PageGroup::Changed(bool) {
  // `_NowIndex` starts at -1, so the first call applies even index 0.
  if (std::exchange(_NowIndex, _Index) == _Index) return;
  for (int i = 0; i < std::ssize(pages); ++i) {
    if (i == _Index) {
      pages[i]->Open();
      nowOpenPage = pages[i];
    } else {
      pages[i]->Close();
    }
  }
}

void PageGroup::Open() {
  if (nowOpenPage) nowOpenPage->Open();
}
