/*
 * Builds, applies and inverts 2D transforms, blends and steps values, and parses vectors and
 * colours from text. The parsers write to their output only on success, so a caller's default
 * survives bad text.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <cmath>

#include "engine/base/Strings.h"

// Scales first, then rotates counterclockwise, then moves. With 90 degrees and a scale of (2, 3)
// the axes become about (0, 2) and (-3, 0).
Affine Affine::From(Vector2 position, float degrees, Vector2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vector2(cos, sin) * scale.x, Vector2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& box) const {
  const Vector2 half = box.Size() * 0.5f;
  // Absolute values give the farthest reach of any corner: a 4 by 2 box turned by 90 degrees has
  // half (2, 1) and reach (1, 2).
  const Vector2 reach = glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y;
  const Vector2 center = Apply(box.Center());
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vector2(yAxis.y, -xAxis.y) / determinant, Vector2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
  // Chosen so that the old origin maps back to zero; it needs the inverted axes, hence the second
  // step.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
          std::lerp(from.a, to.a, t)};
}

Vector2 Normalized(Vector2 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : Vector2();
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float distance) {
  const float left = glm::distance(from, to);
  // The test for 0 keeps a negative distance from dividing by zero when both points coincide.
  return left <= distance || left == 0 ? to : from + (to - from) * (distance / left);
}

bool ParseText(std::string_view text, Vector2& value) {
  const auto numbers = ParseNumbers(text);
  if (!numbers || numbers->empty() || numbers->size() > 2) return false;
  // With one number, front and back are the same element, so "2" gives (2, 2).
  value = {numbers->front(), numbers->back()};
  return true;
}

bool ParseText(std::string_view text, Vector3& value) {
  const auto numbers = ParseNumbers(text);
  if (!numbers || numbers->empty() || numbers->size() > 3) return false;
  const std::vector<float>& n = *numbers;
  // "2" gives (2, 2, 2), but "1 2" gives (1, 2, 0).
  value = n.size() == 1 ? Vector3(n[0]) : Vector3(n[0], n[1], n.size() == 3 ? n[2] : 0);
  return true;
}

bool ParseText(std::string_view text, Color& value) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  unsigned bits = 0;
  const char* last = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so it must have reached the end.
  if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return false;
  // For "#ff000080" the shift leaves ff0000 and the low byte gives an alpha of 128 / 255.
  value = text.size() == 7 ? Color::FromRgb(bits) : Color::FromRgb(bits >> 8).WithAlpha((bits & 255) / 255.0f);
  return true;
}
