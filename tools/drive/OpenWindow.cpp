// `sunny-drive window TEMPLATE`: a test scene in a real window, to be tried by hand.

#include "drive/Driver.h"
#include "drive/Subcommand.h"
#include "engine/host/MainLoop.h"

namespace {

int OpenWindow(const DriveOptions& options) {
  if (options.operands.size() != 1) throw DriveFailure("name one template");
  Driver::AddTestContent();
  WindowOptions window{.title = "Sunny Trails", .scene = options.operands.front(), .host = options.host};
  window.host.virtualTime = false;
  return RunInWindow(window);
}

const Subcommand kWindow("window", "Opens a template in a real window", &OpenWindow);

}  // namespace
