#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/raster/Transforms.h"
#include "engine/render/text/TextStyle.h"

namespace pugi {
class xml_node;
}

// An SVG file. SDL_image draws the shapes; <use> and <text>, which it ignores, are handled here.
class SvgPicture : public Picture {
 public:
  // Throws std::runtime_error, saying why, when `source` is not an SVG with a size.
  explicit SvgPicture(std::string source);
  ~SvgPicture() override;
  // A square icon.
  static std::shared_ptr<SvgPicture> OfEmoji(std::string_view emoji, float size);

  Bitmap RasteriseShapes(int width, int height) const override;
  int ShapeBands(int width, int height) const override;
  std::pair<int, int> ShapeBandColumns(int width, int height, int band) const override;
  Bitmap RasteriseShapeBand(int width, int height, int band) const override;
  // The shapes at that size, only within `area`.
  Bitmap RasteriseArea(int width, int height, const PixelRect& area) const;
  std::unique_ptr<Labels> RasteriseLabels(int width, int height) const override;
  const std::string& Source() const { return m_Source; }
  std::string MissingGlyphs() const override;

 private:
  struct Label {
    std::string text;
    TextStyle style;
    TextPaint paint;
    Affine toViewBox;  // From the middle of the text.
  };

  struct LaidOut;

  void ReadRoot(const pugi::xml_node& root);
  Affine ToPixels(int width, int height) const;
  void CollectLabels(const pugi::xml_node& parent, const Affine& toViewBox, float opacity);

  std::string m_Source;
  std::string m_Shapes;  // The root's content with <use> expanded; empty when there is only text.
  Rect m_ViewBox;
  std::vector<Label> m_Labels;
  // Their layouts, the same at every size: made once, on the first thread that rasterises them.
  std::unique_ptr<LaidOut> m_LaidOut;
};
