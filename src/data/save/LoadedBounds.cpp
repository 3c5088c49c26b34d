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

// One walk over a loaded record. Without a note it only finds whether some number lies beyond its bounds, and changes
// nothing.
struct Walk {
  const LoadedBounds::Note* note = nullptr;
  bool beyond = false;

  // For a number beyond its bounds: whether to bring it within them, and note it.
  bool Keeps() {
    beyond = true;
    return note != nullptr;
  }
};

// `fresh` is the same place in a fresh record, or empty where there is none to compare with.
void KeepInteger(Value value, Value fresh, const std::string& path, Walk& walk) {
  const int64_t number = value.GetInteger();
  const int64_t kept =
      std::clamp<int64_t>(number, 0, IsNarrow(value) ? LoadedBounds::kMostNarrow : LoadedBounds::kMost);
  if (kept == number || (fresh && fresh.GetInteger() == number) || !walk.Keeps()) return;
  value.SetInteger(kept);
  (*walk.note)(path, fmt::format("{} becomes {}", number, kept));
}

template <class Real>
void KeepReal(Value value, Value fresh, const std::string& path, Walk& walk) {
  Real& number = value.As<Real>();
  const Real kept = std::isnan(number) ? 0 : std::clamp<Real>(number, 0, static_cast<Real>(LoadedBounds::kMost));
  if (kept == number || (fresh && fresh.As<Real>() == number) || !walk.Keeps()) return;
  (*walk.note)(path, fmt::format("{} becomes {}", number, kept));
  number = kept;
}

// The member that a fresh field of the enumeration holds, or else its first.
void KeepMember(Value value, Value fresh, const std::string& path, Walk& walk) {
  const int64_t number = value.GetInteger();
  const auto& members = value.Enum().Members();
  if (members.empty() || std::ranges::count(members, number, &EnumInfo::Member::value) > 0) return;
  if ((fresh && fresh.GetInteger() == number) || !walk.Keeps()) return;
  const int64_t kept = std::ranges::count(members, 0, &EnumInfo::Member::value) > 0 ? 0 : members.front().value;
  value.SetInteger(kept);
  (*walk.note)(path, fmt::format("{} is no member and becomes {}", number, value.Enum().NameOf(kept)));
}

void KeepAt(Value value, Value fresh, const std::string& path, Walk& walk) {
  if (!value) return;
  switch (value.Kind()) {
    case ValueKind::Integer:
      return KeepInteger(value, fresh, path, walk);
    case ValueKind::Float:
      return KeepReal<float>(value, fresh, path, walk);
    case ValueKind::Double:
      return KeepReal<double>(value, fresh, path, walk);
    case ValueKind::Enum:
      return KeepMember(value, fresh, path, walk);
    case ValueKind::Record: {
      // A record of one type lists its fields in one order.
      const FieldList fields = value.Fields();
      const FieldList freshFields = fresh ? fresh.Fields() : FieldList();
      for (size_t index = 0; index < fields.size(); ++index) {
        const Value freshField = index < freshFields.size() ? freshFields[index].value : Value();
        KeepAt(fields[index].value, freshField, Inside(path, fields[index].name), walk);
      }
      return;
    }
    case ValueKind::List: {
      // The entries beyond those that a fresh record holds are compared with one built anew.
      const size_t freshCount = fresh ? fresh.Count() : 0;
      const Value spare = fresh && freshCount < value.Count() ? fresh.Append() : Value();
      for (size_t index = 0; index < value.Count(); ++index) {
        KeepAt(value.At(index), index < freshCount ? fresh.At(index) : spare, fmt::format("{}[{}]", path, index), walk);
      }
      return;
    }
    case ValueKind::Map:
      value.ForEachEntry([&](const std::string& key, Value entry) {
        KeepAt(entry, fresh ? fresh.Entry(key) : Value(), Inside(path, key), walk);
      });
      return;
    case ValueKind::Nullable: {
      const Value target = value.Target();
      if (!target || !fresh) return KeepAt(target, Value(), path, walk);
      return KeepAt(target, fresh.Target() ? fresh.Target() : fresh.Emplace(), path, walk);
    }
    default:
      return;
  }
}

}  // namespace

void LoadedBounds::Keep(Value value, const std::function<Value()>& fresh, const Note& note) {
  // Most records hold nothing beyond the bounds, and build no fresh one: it would take hash codes from the objects
  // that the rest of the load makes, and so change how a sound save plays on.
  Walk look;
  KeepAt(value, Value(), "", look);
  if (!look.beyond) return;
  Walk keep{&note};
  KeepAt(value, fresh(), "", keep);
}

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
