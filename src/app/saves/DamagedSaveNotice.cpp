/*
 * Fills a one-button dialog and hands it back; if none opens, the caller gets the empty reference
 * and `ok` is dropped.
 */
#include "app/saves/DamagedSaveNotice.h"

Ref<Pop_CommonTip> DamagedSaveNotice::Open(Pop_CommonTip::Answer ok) {
  const Ref<Pop_CommonTip> dialog = Pop_CommonTip::Open();
  if (!dialog) return dialog;
  dialog->SetTitle("SaveDamaged_UI_1001")
      .SetContent("SaveDamaged_UI_1002")
      .SetAgreenButtonTxt("Common_1003")
      .SetAgreenAction(std::move(ok))
      .RefreshUI();
  return dialog;
}
