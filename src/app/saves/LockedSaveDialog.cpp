/*
 * Builds the two dialogs about a save key that does not fit or is absent, and returns the empty
 * reference if no dialog opens.
 */
#include "app/saves/LockedSaveDialog.h"

// `bringsBack` changes only the texts: `setAside` is the agree action in both cases, so the caller
// must pass one that does what the chosen text promises.
Ref<Pop_CommonTip> LockedSaveDialog::Open(bool bringsBack, Pop_CommonTip::Answer quit, Pop_CommonTip::Answer setAside) {
  const Ref<Pop_CommonTip> dialog = Pop_CommonTip::Open();
  if (!dialog) return dialog;
  dialog->SetTitle("SaveLocked_UI_1001")
      .SetContent(bringsBack ? "SaveLocked_UI_1003" : "SaveLocked_UI_1002")
      .SetCancelButtonTxt("SaveLocked_UI_1004")
      .SetCancelAction(std::move(quit))
      .SetAgreenButtonTxt(bringsBack ? "SaveLocked_UI_1006" : "SaveLocked_UI_1005")
      .SetAgreenAction(std::move(setAside))
      .RefreshUI();
  return dialog;
}

Ref<Pop_CommonTip> LockedSaveDialog::OpenKeyMissing(Pop_CommonTip::Answer quit) {
  const Ref<Pop_CommonTip> dialog = Pop_CommonTip::Open();
  if (!dialog) return dialog;
  dialog->SetTitle("SaveLocked_UI_1007")
      .SetContent("SaveLocked_UI_1008")
      .SetCancelButtonTxt("SaveLocked_UI_1004")
      .SetCancelAction(std::move(quit))
      .RefreshUI();
  return dialog;
}
