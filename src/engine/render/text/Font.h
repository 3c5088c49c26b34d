#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/raster/Bitmap.h"

// One of the four system fonts that the game writes with. Lengths are in ems unless they are called pixels.
class Font {
 public:
  enum class Face { Bold, Black, Cjk, Emoji };

  struct Glyph {
    uint32_t id = 0;    // 0 when the font has no such character.
    int character = 0;  // Index of the first character it stands for.
    float advance = 0;
    Vector2 offset{0, 0};
  };

  static constexpr float kEmojiWidth = 1.125f;
  // How far above the baseline the middle of a capital, a CJK character or an emoji lies.
  static constexpr float kMiddle = 0.36f;

  // Opened on first use, on any thread. Throws when the font is not installed.
  static Font& Get(Face face);
  // Lets go of the emoji kept as drawn, and gives the bytes that freed.
  static size_t ForgetEmoji();
  // A sentence that names a font which is not installed; empty when all are.
  static std::string DescribeMissing();

  explicit Font(Face face);
  ~Font();

  bool IsEmoji() const { return m_Face == Face::Emoji; }
  bool Has(char32_t character) const;
  std::vector<Glyph> Shape(std::span<const char32_t> text) const;

  // These may be called on several threads at once; each draws with a face of its own.
  // `pen` is on the baseline. With `strokePixels` above 0, draws a band reaching that far from the glyph's edge.
  void DrawOutline(Bitmap& target, uint32_t glyph, Vector2 pen, float emPixels, float strokePixels, Pixel color) const;
  void DrawEmoji(Bitmap& target, uint32_t glyph, Vector2 pen, float emPixels) const;
  // For drawing, so far: one for each pixel thread when the font is opened, and one more for each further thread that
  // draws with it at the same time.
  int FacesOpened() const;

 private:
  struct Handles;
  struct Drawing;
  class Borrowed;

  Bitmap LoadEmoji(const Drawing& drawing, uint32_t glyph) const;

  Face m_Face;
  std::unique_ptr<Handles> m_Handles;
};
