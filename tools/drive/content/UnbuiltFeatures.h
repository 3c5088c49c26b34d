#pragma once

#include <string_view>

// Features whose templates, sprites and sounds the content check passes over. Take one out when it is built.
inline constexpr std::string_view kUnbuiltFeatures[] = {
    "bus tour",
};
