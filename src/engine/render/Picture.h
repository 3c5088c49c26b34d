#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/RasterCache.h"

// What a Sprite refers to: art that can be turned into pixels at any size. Lengths are in UI units.
class Picture {
 public:
  struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
  };

  // The texts of a picture at one size, rasterised already: laying them on the shapes is only pixel work.
  class Labels {
   public:
    virtual ~Labels() = default;
    virtual void LayOn(Bitmap& shapes) const = 0;
  };

  virtual ~Picture() = default;
  Bitmap Rasterise(int width, int height) const {
    Bitmap bitmap = RasteriseShapes(width, height);
    if (const std::unique_ptr<Labels> labels = RasteriseLabels(width, height)) labels->LayOn(bitmap);
    return bitmap;
  }
  // The part of Rasterise that reads nothing but the picture, so that several can be done at once on any threads.
  virtual Bitmap RasteriseShapes(int width, int height) const = 0;
  // The shapes of a large picture come in bands of columns, which can be rasterised at once on several threads: how
  // many at this size. Decided by the size alone, so that the pixels never depend on the threads.
  virtual int ShapeBands(int /*width*/, int /*height*/) const { return 1; }
  // The columns from `first` up to `second` that a band covers.
  virtual std::pair<int, int> ShapeBandColumns(int width, int /*height*/, int /*band*/) const { return {0, width}; }
  // One band alone, as wide as its columns.
  virtual Bitmap RasteriseShapeBand(int width, int height, int /*band*/) const {
    return RasteriseShapes(width, height);
  }
  // The bands, each rasterised alone, put together.
  Bitmap JoinShapeBands(int width, int height, const std::vector<Bitmap>& bands) const {
    Bitmap joined(width, height);
    for (int band = 0; band < static_cast<int>(bands.size()); ++band) {
      const auto [left, right] = ShapeBandColumns(width, height, band);
      const Bitmap& pixels = bands[band];
      if (pixels.Width() != right - left || pixels.Height() != height) continue;
      for (int y = 0; y < height; ++y) std::copy(pixels.Row(y), pixels.Row(y) + pixels.Width(), joined.Row(y) + left);
    }
    return joined;
  }
  // The rest, on any thread; nullptr where there are none.
  virtual std::unique_ptr<Labels> RasteriseLabels(int /*width*/, int /*height*/) const { return nullptr; }
  // The characters in it that no font has.
  virtual std::string MissingGlyphs() const { return {}; }

  bool IsSliced() const { return slice.left + slice.top + slice.right + slice.bottom > 0; }

  const uint64_t id = RasterCache::NewSourceId();
  Vector2 size{0, 0};
  Vector2 pivot{0.5f, 0.5f};  // (0, 0) is the bottom left.
  Borders slice;
  bool keepsAspect = false;
};

// A PNG file, one pixel to a unit.
class BitmapPicture : public Picture {
 public:
  explicit BitmapPicture(Bitmap bitmap) : m_Bitmap(std::move(bitmap)) {
    size = Vector2(m_Bitmap.Width(), m_Bitmap.Height());
  }
  Bitmap RasteriseShapes(int width, int height) const override { return m_Bitmap.Resized(width, height); }

 private:
  Bitmap m_Bitmap;
};
