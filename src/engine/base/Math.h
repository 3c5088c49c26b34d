#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>

// Zero when default-constructed. Vector2(v3) drops z; Vector3(v2, z) adds it.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;

// Channels from 0 to 1, alpha not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  static constexpr Color FromRgb(unsigned rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;

  void ListFields(auto& list) { list.Add("r, g, b, a", r, g, b, a); }
};

// An axis-aligned box, y up.
struct Rect {
  Vector2 min, max;

  Vector2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const { return !Intersection(o).IsEmpty(); }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

// A 2D transform: where the x and y axes point, and where the origin lies.
struct Affine {
  Vector2 xAxis{1, 0}, yAxis{0, 1}, origin;

  static Affine From(Vector2 position, float degrees, Vector2 scale);

  Vector2 ApplyToVector(Vector2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vector2 Apply(Vector2 point) const { return ApplyToVector(point) + origin; }
  Rect Bounds(const Rect& box) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform flattened by a zero scale has no inverse: the result then maps every point to the origin.
  Affine Inverse() const;
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
Color Lerp(const Color& from, const Color& to, float t);
// The unit vector, or zero for zero.
Vector2 Normalized(Vector2 v);
// Steps at most `distance` and lands exactly on `to`.
Vector2 MoveTowards(Vector2 from, Vector2 to, float distance);

// The text forms of content files: "x y" (one number for all axes), "x y z", "#rrggbb" and "#rrggbbaa".
bool ParseText(std::string_view text, Vector2& value);
bool ParseText(std::string_view text, Vector3& value);
bool ParseText(std::string_view text, Color& value);
