#pragma once

#include "engine/render/raster/Compositor.h"
#include "engine/render/raster/RasterCache.h"
#include "engine/render/text/TextLayout.h"

// A laid-out text at one pixel size: how to make its bitmap, and where that bitmap goes.
class TextRaster {
 public:
  // Scales are rounded to this many steps to a pixel.
  static constexpr float kScaleSteps = 1024;
  // `scale` is pixels to a unit.
  TextRaster(const TextLayout& layout, const TextPaint& paint, float scale);

  RasterCache::Key Key() const;
  Bitmap Render() const;
  // `blockToPixels` starts from the layout's coordinates. Where it matches the scale, no pixel is blurred.
  void Draw(Compositor& compositor, const Bitmap& rendered, const Affine& blockToPixels, Pixel tint) const;
  // The pixels that Draw could touch.
  PixelRect Covers(const Affine& blockToPixels) const;
  // From the rendered bitmap's pixels to where `blockToPixels` takes the layout's coordinates.
  Affine ToPixels(const Affine& blockToPixels) const;
  // As Draw does, with the bitmap's pixels already placed.
  static void DrawPlaced(Compositor& compositor, const Bitmap& rendered, const Affine& toPixels, Pixel tint);

 private:
  const TextLayout& m_Layout;
  TextPaint m_Paint;
  float m_Scale;
  int m_Margin;  // Pixels around the block, for outlines, accents and tails.

  Vector2 RenderedSize() const;
};
