#include "core/NotBuilt.h"

#include "engine/base/Logging.h"

void NotBuilt(std::string_view feature) { LogWarning("Not built yet: " + std::string(feature)); }
