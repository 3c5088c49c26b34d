#pragma once

#include "core/JsonUtil.h"
#include "engine/Engine.h"

// Everyday operations on texts, lists and nodes. Rarer searches of the tree are in core/NodeSearch.h.

class Animator;
class Graphic;

// Numbers from text, whatever the locale. Surrounding white space and a sign are accepted; an empty or malformed
// text, or a number out of range, gives the default. ToInt reads "12.7" as 12, while ToLong gives the default.
int ToInt(std::string_view text, int defaultValue = 0);
int64_t ToLong(std::string_view text, int64_t defaultValue = 0);
float ToFloat(std::string_view text, float defaultValue = 0);

// What follows the last separator; "" when there is none.
std::string GetLastSuffix(const std::string& text, const std::string& separator);
std::vector<std::string> Split_Regex(const std::string& text, const std::string& pattern);
// A whole number from the first of two bounds to the second, both included. Any other list is an error and gives 0.
int64_t ToRandomValue(const std::vector<int64_t>& bounds);
int64_t ToRandomValue(const std::vector<std::string>& bounds);

bool IsNullOrEmpty(const auto& list) { return list.empty(); }

// Shuffles in place.
template <class T>
void RandomSortList(std::vector<T>& list) {
  RandomSource random;
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count; ++i) std::iter_swap(list.begin() + i, list.begin() + random.Range(0, count));
}

// Fills `copy` from the JSON text of `original`; false, and logged, when that fails.
bool CloneThroughJson(Value original, Value copy);

// A deep copy of what the object's field list names. Empty for an empty Shared.
template <class T>
Shared<T> CloneObj(const T& obj) {
  Shared<T> copy;
  return CloneThroughJson(ValueOf(obj), ValueOf(copy)) ? copy : nullptr;
}

template <class T>
Shared<std::remove_const_t<T>> CloneObj(const Shared<T>& obj) {
  Shared<std::remove_const_t<T>> copy;
  return CloneThroughJson(ValueOf(obj), ValueOf(copy)) ? copy : nullptr;
}

// Shows or hides a node, or a component's node.
Ref<Node> SetActiveTry(const Ref<Node>& node, bool active);
Ref<Node> SetActiveTry(const Ref<Component>& component, bool active);
// The same, but an absent graphic is passed over.
void SetActive(const Ref<Graphic>& graphic, bool active);

// The first node of that name, breadth first, the root included.
Ref<Node> FindChild_ByName(const Ref<Node>& root, std::string_view name);
void RemoveAllChild(const Ref<Node>& node, const Ref<Node>& exclude = nullptr, bool immediate = false);

void SetPositionX(const Ref<Node>& node, float x);
void SetPositionY(const Ref<Node>& node, float y);
void SetPositionZ(const Ref<Node>& node, float z);
void SetLocalPositionX(const Ref<Node>& node, float x);
void SetLocalPositionY(const Ref<Node>& node, float y);
void SetLocalPositionZ(const Ref<Node>& node, float z);
void SetAnchoredPositionX(const Ref<Node>& node, float x);
void SetAnchoredPositionY(const Ref<Node>& node, float y);
void SetAnchoredPositionZero(const Ref<Node>& node);
Vector3 GetPositionZ_Zero(const Ref<Node>& node);
// Local position zero and scale one; ResetLocalTransform also clears the rotation.
void Reset(const Ref<Node>& node);
void ResetLocalTransform(const Ref<Node>& node);

// Jumps to the end of the animator's first state, at normal speed.
void PlayLastFrame(const Ref<Animator>& animator);

// `alpha` goes from 0 to 255.
void SetAlpha(const Ref<Graphic>& graphic, int alpha);
void SetColor(const Ref<Graphic>& graphic, float r, float g, float b, float a = 1);
void SetColor255(const Ref<Graphic>& graphic, float r, float g, float b, float a = 255);
void SetColorHex(const Ref<Graphic>& graphic, const std::string& text);
// Sets and gives a random light colour.
Color SetRandomColor(const Ref<Graphic>& image);
