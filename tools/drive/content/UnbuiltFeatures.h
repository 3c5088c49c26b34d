#pragma once

#include <array>
#include <string_view>

// Features whose templates, sprites and sounds the content check passes over. Take one out when it is built.
inline constexpr std::array<std::string_view, 0> kUnbuiltFeatures{};
