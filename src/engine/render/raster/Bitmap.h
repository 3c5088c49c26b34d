#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = uint32_t;
inline constexpr Pixel kWhitePixel = 0xffffffff;

Pixel ToPixel(Color color);

// Whole pixels; `right` and `bottom` are outside.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool IsEmpty() const { return right <= left || bottom <= top; }
  PixelRect Intersection(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

// A picture in memory, top row first. A new one is transparent.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) : m_Width(width), m_Height(height), m_Pixels(static_cast<size_t>(width) * height) {}

  // From the bytes of a PNG or SVG file; empty when they are neither.
  static Bitmap Decode(std::string_view bytes);
  // For opaque pictures. False, with an error logged, when the file cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

  // Made the size of `other`, with its ink, and its rows from `first` up to `last` copied; the rest are left as they
  // were, to be written or never read. Nothing opaque is known of it, and it has no serial.
  void TakeRowsOf(const Bitmap& other, int first, int last);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool IsEmpty() const { return m_Pixels.empty(); }
  PixelRect Bounds() const { return {0, 0, m_Width, m_Height}; }
  // Outside this, every pixel is transparent. The whole bitmap, until FindInk has looked.
  PixelRect Ink() const { return m_Ink.value_or(Bounds()); }
  // Inside this, every pixel is opaque: a large such rectangle, not always the largest. Empty until FindInk has looked.
  const PixelRect& Solid() const { return m_Solid; }
  // Given by FindInk, each time anew, and kept by copies: the same number means the same pixels. 0 before.
  uint64_t Serial() const { return m_Serial; }
  size_t Bytes() const { return m_Pixels.size() * sizeof(Pixel); }
  Pixel* Row(int y) { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }
  const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  void Fill(Pixel pixel) { std::fill(m_Pixels.begin(), m_Pixels.end(), pixel); }
  // Within the bitmap.
  void FillArea(const PixelRect& area, Pixel pixel) {
    const PixelRect box = area.Intersection(Bounds());
    for (int y = box.top; y < box.bottom; ++y) std::fill(Row(y) + box.left, Row(y) + box.right, pixel);
  }
  // For a finished picture: its blank margins then cost nothing to draw, nor what lies under its opaque middle.
  void FindInk();
  void TurnGrey();
  Bitmap Resized(int width, int height) const;
  // Stretches only what lies inside `middle`, so that corners keep their shape.
  Bitmap Sliced(const PixelRect& middle, int width, int height) const;

 private:
  Bitmap ResizedRowsTransposed(int width) const;
  void FindSolid();

  int m_Width = 0;
  int m_Height = 0;
  std::vector<Pixel> m_Pixels;
  std::optional<PixelRect> m_Ink;
  PixelRect m_Solid;
  uint64_t m_Serial = 0;
};
