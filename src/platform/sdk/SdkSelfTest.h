#pragma once

#include "engine/Engine.h"

class Text;

// Buttons that try each platform service by hand. The game never opens them; `sunny-drive gallery` does.
namespace K_SDK::Test {

// Starts the services, and reports to `status` from now on.
void Start(const Ref<Text>& status);
// Shows the debug panel with all the buttons.
void ShowPanel();

}  // namespace K_SDK::Test
