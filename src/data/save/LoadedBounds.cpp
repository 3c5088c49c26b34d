#include "data/save/LoadedBounds.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsNarrow(Value value) {
  static int narrow = 0;
  static uint32_t narrowUnsigned = 0;
  return &value.Type() == &ValueOf(narrow).Type() || &value.Type() == &ValueOf(narrowUnsigned).Type();
}

std::string Inside(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

void KeepInteger(Value value, const std::string& path, const LoadedBounds::Note& note) {
  const int64_t number = value.GetInteger();
  const int64_t kept =
      std::clamp<int64_t>(number, 0, IsNarrow(value) ? LoadedBounds::kMostNarrow : LoadedBounds::kMost);
  if (kept == number) return;
  value.SetInteger(kept);
  note(path, fmt::format("{} becomes {}", number, kept));
}

template <class Real>
void KeepReal(Real& number, const std::string& path, const LoadedBounds::Note& note) {
  const Real kept = std::isnan(number) ? 0 : std::clamp<Real>(number, 0, static_cast<Real>(LoadedBounds::kMost));
  if (kept == number) return;
  note(path, fmt::format("{} becomes {}", number, kept));
  number = kept;
}

// The member that a fresh field of the enumeration holds, or else its first.
void KeepMember(Value value, const std::string& path, const LoadedBounds::Note& note) {
  const int64_t number = value.GetInteger();
  const auto& members = value.Enum().Members();
  if (members.empty() || std::ranges::count(members, number, &EnumInfo::Member::value) > 0) return;
  const int64_t kept = std::ranges::count(members, 0, &EnumInfo::Member::value) > 0 ? 0 : members.front().value;
  value.SetInteger(kept);
  note(path, fmt::format("{} is no member and becomes {}", number, value.Enum().NameOf(kept)));
}

void KeepAt(Value value, const std::string& path, const LoadedBounds::Note& note) {
  if (!value) return;
  switch (value.Kind()) {
    case ValueKind::Integer:
      return KeepInteger(value, path, note);
    case ValueKind::Float:
      return KeepReal(value.As<float>(), path, note);
    case ValueKind::Double:
      return KeepReal(value.As<double>(), path, note);
    case ValueKind::Enum:
      return KeepMember(value, path, note);
    case ValueKind::Record:
      for (const Field& field : value.Fields()) KeepAt(field.value, Inside(path, field.name), note);
      return;
    case ValueKind::List:
      for (size_t index = 0; index < value.Count(); ++index) {
        KeepAt(value.At(index), fmt::format("{}[{}]", path, index), note);
      }
      return;
    case ValueKind::Map:
      value.ForEachEntry([&](const std::string& key, Value entry) { KeepAt(entry, Inside(path, key), note); });
      return;
    case ValueKind::Nullable:
      return KeepAt(value.Target(), path, note);
    default:
      return;
  }
}

}  // namespace

void LoadedBounds::Keep(Value value, const Note& note) { KeepAt(value, "", note); }

bool LoadedBounds::KeepText(std::string& text) {
  const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return false;
  // Beyond 64 bits, a whole number does not parse, and lies beyond every bound.
  const std::optional<int64_t> number = ParseInteger(text);
  const int64_t kept = number ? std::clamp<int64_t>(*number, 0, kMost) : text.starts_with('-') ? 0 : kMost;
  if (number && kept == *number) return false;
  text = std::to_string(kept);
  return true;
}
