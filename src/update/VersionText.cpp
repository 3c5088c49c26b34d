/*
 * Writes the version label on the first frame and passes taps to the panel's handler, if one is
 * set, in a development build.
 */
#include "update/VersionText.h"

#include "core/Tools.h"
#include "engine/ui/Text.h"
#include "update/UpdateVersionHelper.h"

REGISTER(VersionText)

void VersionText::OnFirstFrame() { GetComponent<Text>()->SetText("Ver:" + UpdateVersionHelper::VersionLabel()); }

void VersionText::ClickDevBtn() {
  if (Tools::IsDev() && onDevButton) onDevButton();
}
