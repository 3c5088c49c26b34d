/*
 * Opens the common tip with a title, a body and an agree button that dismisses it.
 */
#include "ui/screens/ComesLater.h"

#include "ui/screens/Pop_CommonTip.h"

void ShowComesLater() {
  Pop_CommonTip::Open()
      ->SetTitle("ComesLater_Title")
      .SetContent("ComesLater_Body")
      .SetAgreenButtonTxt("ComesLater_Button")
      .SetAgreenAction(&Pop_CommonTip::Dismiss)
      .RefreshUI();
}
