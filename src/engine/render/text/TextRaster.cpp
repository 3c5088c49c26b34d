/*
 * Makes the bitmap of a text and places it. The constructor settles the scale and margin that the
 * key, the size, the rendering and the placing share, so these agree. The layout is held by
 * reference: it must outlive this object and not be fitted anew in the meantime.
 */
#include "engine/render/text/TextRaster.h"

namespace {

constexpr float kOverhang = 0.2f;  // In ems.
constexpr float kLongestSide = 8192;

}  // namespace

TextRaster::TextRaster(const TextLayout& layout, const TextPaint& paint, float scale)
    : m_Layout(layout), m_Paint(paint) {
  const float longest = std::max({layout.Size().x, layout.Size().y, 1.0f});
  // Caps the longest side at about 8192 pixels before margins: 10000 units at scale 1 give 839
  // steps, or 0.819. At least one step remains, so ToPixels never divides by zero.
  m_Scale = std::max(1.0f, std::round(std::min(scale, kLongestSide / longest) * kScaleSteps)) / kScaleSteps;
  m_Margin = 1 + static_cast<int>((paint.outline + kOverhang * layout.FontSize()) * m_Scale);
}

RasterCache::Key TextRaster::Key() const {
  // Alpha is left out because the glyphs are drawn opaque, so a text that fades keeps its key.
  const Color& color = m_Paint.color;
  return {
      m_Layout.Revision(),
      {static_cast<int>(m_Scale * kScaleSteps), static_cast<int>(ToPixel(color.WithAlpha(1))),
       static_cast<int>(m_Paint.outline * kScaleSteps), static_cast<int>(ToPixel(m_Paint.outlineColor)), m_Paint.grey}};
}

Vector2 TextRaster::RenderedSize() const {
  const auto pixels = [&](float units) { return static_cast<int>(std::ceil(units * m_Scale)) + 2 * m_Margin; };
  return Vector2(pixels(m_Layout.Size().x), pixels(m_Layout.Size().y));
}

Affine TextRaster::ToPixels(const Affine& blockToPixels) const {
  // Read from the right: with margin 7 and scale 2, bitmap pixel 27 lies 20 past the margin, so 10
  // units into the block.
  return blockToPixels * Scaling(Vector2(1, 1) / m_Scale) * Translation(Vector2(-m_Margin, -m_Margin));
}

PixelRect TextRaster::Covers(const Affine& blockToPixels) const {
  return Compositor::BoundsOf(RenderedSize(), ToPixels(blockToPixels));
}

Bitmap TextRaster::Render() const {
  const Vector2 size = RenderedSize();
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  m_Layout.Rasterise(bitmap, Vector2(m_Margin, m_Margin), m_Scale, m_Paint);
  if (m_Paint.grey) bitmap.TurnGrey();
  return bitmap;
}

void TextRaster::Draw(Compositor& compositor, const Bitmap& rendered, const Affine& blockToPixels, Pixel tint) const {
  DrawPlaced(compositor, rendered, ToPixels(blockToPixels), tint);
}

void TextRaster::DrawPlaced(Compositor& compositor, const Bitmap& rendered, const Affine& toPixels, Pixel tint) {
  constexpr float kUnnoticeable = 0.004f;
  // A scale off by less than 0.004 moves the far edge of 250 pixels by under one pixel, so a plain
  // copy to whole pixels will do.
  if (IsUpright(toPixels) && std::abs(toPixels.xAxis.x - 1) + std::abs(toPixels.yAxis.y - 1) < kUnnoticeable) {
    compositor.Copy(rendered, NearestPixel(toPixels.origin.x), NearestPixel(toPixels.origin.y), tint);
  } else {
    compositor.Draw(rendered, toPixels, tint);
  }
}
