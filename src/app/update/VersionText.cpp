/*
 * Writes the version label at the first frame and passes developer taps on to a handler.
 */
#include "app/update/VersionText.h"

#include "app/update/UpdateVersionHelper.h"
#include "core/Tools.h"
#include "engine/ui/Text.h"

REGISTER(VersionText)

void VersionText::OnFirstFrame() { GetComponent<Text>()->SetText("Ver:" + UpdateVersionHelper::VersionLabel()); }

void VersionText::ClickDevBtn() {
  // Does nothing outside developer builds or while no handler is set.
  if (Tools::IsDev() && onDevButton) onDevButton();
}
