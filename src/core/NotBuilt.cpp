/*
 * Logs a warning the first time each distinct feature text is passed in.
 */
#include "core/NotBuilt.h"

#include <set>
#include <string>

#include "engine/base/Logging.h"

void NotBuilt(std::string_view feature) {
  static auto* reported = new std::set<std::string>;
  if (reported->emplace(feature).second) LogWarning("Not built yet: " + std::string(feature));
}
