#pragma once

// The saved "something new to see" mark of a facility or assistant: "<level>,1" until it is seen, then "<level>,0".
namespace NewMark {

inline std::string Unseen(int64_t level) { return std::to_string(level) + ",1"; }
inline std::string Seen(int64_t level) { return std::to_string(level) + ",0"; }

// Whether the mark is well formed and was set at this level.
inline bool IsFor(const std::string& mark, int64_t level) {
  return std::ranges::count(mark, ',') == 1 && mark.starts_with(std::to_string(level) + ",");
}

}  // namespace NewMark
