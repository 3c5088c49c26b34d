#pragma once

#include <variant>

#include "core/time/DateTime.h"
#include "engine/Engine.h"

using AnalyticsValue =
    std::variant<std::string, int64_t, bool, double, DateTime, OrderedMap<std::string, std::vector<std::string>>>;
using AnalyticsProperties = OrderedMap<std::string, AnalyticsValue>;
