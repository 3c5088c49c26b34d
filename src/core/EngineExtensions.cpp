/*
 * Implements shorthands for parsing text, drawing random values, copying objects and changing
 * nodes and graphics. The number parsers share ParseOr, which answers bad text with the caller's
 * default instead of throwing. The setters for one axis read the current position, change a single
 * coordinate and write the whole back.
 */
#include "core/EngineExtensions.h"

#include <charconv>
#include <regex>

#include "core/Collections.h"
#include "core/Log.h"
#include "core/MathTools.h"
#include "core/NodeSearch.h"
#include "core/Tools.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"

namespace {

// The entire text has to be a number that fits the type: "12x", an empty text and an overflow all
// give the default.
template <class Number>
Number ParseOr(std::string_view text, Number defaultValue) {
  text = TrimSpaces(text);
  // std::from_chars takes no leading plus, so one is removed. "+-5" keeps its plus and therefore
  // fails, where stripping it would give -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

// The position is a copy, and the pointer to member lets one function serve all three axes.
Vector3 With(Vector3 position, float Vector3::*axis, float value) {
  position.*axis = value;
  return position;
}

}  // namespace

int ToInt(std::string_view text, int defaultValue) {
  // Cuts the fraction off when there is exactly one point: "3.9" gives 3, while "1.2.3" stays
  // whole and gives the default. Without a point both searches return npos and substr keeps
  // everything.
  if (const size_t point = text.find('.'); point == text.rfind('.')) text = text.substr(0, point);
  return ParseOr(text, defaultValue);
}

int64_t ToLong(std::string_view text, int64_t defaultValue) { return ParseOr(text, defaultValue); }

float ToFloat(std::string_view text, float defaultValue) {
  // Thousands separators may stand in the whole part.
  const size_t wholeSize = std::min(text.find_first_of(".eE"), text.size());
  // "1,234.5" is split into "1,234" and ".5", and parsed as 1234.5. A comma after the point is
  // kept and makes the parse fail.
  std::string number(text.substr(0, wholeSize));
  std::erase(number, ',');
  const float value = ParseOr(number.append(text.substr(wholeSize)), defaultValue);
  // std::from_chars also accepts "inf" and "nan", which are turned away here.
  return std::isfinite(value) ? value : defaultValue;
}

std::string GetLastSuffix(const std::string& text, const std::string& separator) {
  const size_t last = text.rfind(separator);
  // An absent separator gives npos, which is beyond any size, so the result is empty.
  return last >= text.size() ? "" : text.substr(last + 1);
}

// Without a match the whole text is the one piece. A match at the very end adds an empty piece:
// "a1b2" split at "[0-9]" gives "a", "b" and "". A malformed pattern throws std::regex_error.
std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern) {
  const std::regex separator(pattern);
  std::vector<std::string> pieces;
  std::string rest = text;
  for (std::sregex_iterator match(text.begin(), text.end(), separator), end; match != end; ++match) {
    pieces.push_back(match->prefix());
    rest = match->suffix();
  }
  pieces.push_back(rest);
  return pieces;
}

int64_t ToRandomValue(const std::vector<int64_t>& bounds) {
  if (bounds.size() != 2) {
    Log::e("==数组长度不够或者为空");
    return 0;
  }
  // The added 1 gives the upper bound a full share of the range: {1, 3} draws between 1 and 4, and
  // 3.7 is truncated to 3.
  return TruncToLong(Random::Range(static_cast<float>(bounds[0]), static_cast<float>(bounds[1]) + 1));
}

int64_t ToRandomValue(const std::vector<std::string>& bounds) {
  return ToRandomValue(_Select(bounds, [](const std::string& bound) { return ToLong(bound); }));
}

// Writes the original as JSON and reads that into the copy. A std::exception on the way is logged
// and becomes false.
bool CloneThroughJson(Value original, Value copy) {
  try {
    return JsonUtil::Read(JsonUtil::Write(original), copy);
  } catch (const std::exception& error) {
    LogError(std::string("Clone 失败 ") + error.what());
    return false;
  }
}

Ref<Node> SetActiveTry(const Ref<Node>& node, bool active) {
  if (node->ActiveSelf() != active) node->SetActive(active);
  return node;
}

Ref<Node> SetActiveTry(const Ref<Component>& component, bool active) { return SetActiveTry(component->node(), active); }

void SetActive(const Ref<Graphic>& graphic, bool active) {
  // An empty graphic is ignored here, whereas SetActiveTry needs a node.
  if (graphic) SetActiveTry(graphic->node(), active);
}

Ref<Node> FindChild_ByName(const Ref<Node>& root, std::string_view name) {
  return BFSVisit(root, [name](const Ref<Node>& node) { return node->Name() == name ? node : nullptr; });
}

void RemoveAllChild(const Ref<Node>& node, const Ref<Node>& exclude, bool immediate) {
  // The list is a copy, so removing children does not disturb the loop. An empty `exclude` spares
  // none of them.
  const std::vector<Ref<Node>> children = node->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child != exclude) immediate ? DestroyImmediate(*child) : Destroy(*child);
  }
}

void SetPositionX(const Ref<Node>& node, float x) { node->SetPosition(With(node->Position(), &Vector3::x, x)); }
void SetPositionY(const Ref<Node>& node, float y) { node->SetPosition(With(node->Position(), &Vector3::y, y)); }
void SetPositionZ(const Ref<Node>& node, float z) { node->SetPosition(With(node->Position(), &Vector3::z, z)); }

void SetLocalPositionX(const Ref<Node>& node, float x) {
  node->SetLocalPosition(With(node->LocalPosition(), &Vector3::x, x));
}

void SetLocalPositionY(const Ref<Node>& node, float y) {
  node->SetLocalPosition(With(node->LocalPosition(), &Vector3::y, y));
}

void SetLocalPositionZ(const Ref<Node>& node, float z) {
  node->SetLocalPosition(With(node->LocalPosition(), &Vector3::z, z));
}

void SetAnchoredPositionX(const Ref<Node>& node, float x) {
  node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}
void SetAnchoredPositionY(const Ref<Node>& node, float y) {
  node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}
void SetAnchoredPositionZero(const Ref<Node>& node) { node->SetAnchoredPosition({0, 0}); }
// Only returns a changed copy; the node stays where it is.
Vector3 GetPositionZ_Zero(const Ref<Node>& node) { return With(node->Position(), &Vector3::z, 0); }

// Leaves the rotation alone, which ResetLocalTransform sets to 0 as well.
void Reset(const Ref<Node>& node) {
  if (!node) return;
  node->SetLocalPosition(Vector3(0));
  node->SetLocalScale(1);
}

void ResetLocalTransform(const Ref<Node>& node) {
  Reset(node);
  node->SetLocalRotation(0);
}

void PlayLastFrame(const Ref<Animator>& animator) {
  animator->speed = 1;
  // The state named in the animator has priority; the current one is used when that name is empty.
  animator->Play(animator->state.empty() ? animator->CurrentState() : animator->state, 1);
}

// Takes alpha on the scale 0 to 255 and clamps it first, so 300 gives 1 and -5 gives 0.
void SetAlpha(const Ref<Graphic>& graphic, int alpha) { graphic->color.a = std::clamp(alpha, 0, 255) / 255.0f; }
void SetColor(const Ref<Graphic>& graphic, float r, float g, float b, float a) { graphic->color = {r, g, b, a}; }

void SetColor255(const Ref<Graphic>& graphic, float r, float g, float b, float a) {
  graphic->color = Tools::GetColor255(r, g, b, a);
}

void SetColorHex(const Ref<Graphic>& graphic, const std::string& text) { graphic->color = Tools::GetColorHex(text); }

Color SetRandomColor(const Ref<Graphic>& image) {
  constexpr float kDarkest = 200 / 255.0f;
  // One channel is full, one is at 200/255 and the third lies between, in shuffled order. The
  // colour is therefore light but not grey.
  const auto channels = Tools::RandomSortList<float>({kDarkest, 1, Random::Range(kDarkest, 1.0f)});
  return image->color = {channels[0], channels[1], channels[2], 1};
}
