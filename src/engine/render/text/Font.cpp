#include "engine/render/text/Font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <cstring>
#include <optional>
#include <stdexcept>

#include "engine/render/raster/Compositor.h"
#include "engine/render/raster/PixelMath.h"
#include "engine/render/raster/RasterCache.h"

namespace {

struct FontName {
  const char* postScriptName;
  const char* package;
};

// In the order of Font::Face.
constexpr std::array<FontName, 4> kNames{{{"Lato-Bold", "fonts-lato"},
                                          {"Lato-Black", "fonts-lato"},
                                          {"NotoSansCJKsc-Bold", "fonts-noto-cjk"},
                                          {"NotoColorEmoji", "fonts-noto-color-emoji"}}};

constexpr float kSubpixels = 64;  // FreeType's unit of length.

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> Locate(const FontName& name) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  FcPattern* pattern = FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.postScriptName, nullptr);
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  std::optional<FontFile> file;
  if (FcFontSet* found = FcFontList(config, pattern, wanted)) {
    FcChar8* path = nullptr;
    if (found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
      file = FontFile{reinterpret_cast<const char*>(path)};
      FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file->index);
    }
    FcFontSetDestroy(found);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return file;
}

std::string NotInstalled(const FontName& name) {
  return fmt::format("The font {} is missing: please install the package {}.", name.postScriptName, name.package);
}

void BlendCoverage(Bitmap& target, const FT_Bitmap& coverage, int left, int top, Pixel color) {
  const PixelRect box = target.Bounds().Intersection(
      {left, top, left + static_cast<int>(coverage.width), top + static_cast<int>(coverage.rows)});
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const uint8_t covered = coverage.buffer[(y - top) * coverage.pitch + (x - left)];
      if (covered) target.Row(y)[x] = Over(Faded(color, covered), target.At(x, y));
    }
  }
}

}  // namespace

struct Font::Handles {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 0;

  ~Handles() {
    hb_font_destroy(shaper);
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Font& Font::Get(Face face) {
  static std::array<std::optional<Font>, kNames.size()> fonts;
  std::optional<Font>& font = fonts[static_cast<int>(face)];
  return font ? *font : font.emplace(face);
}

std::string Font::DescribeMissing() {
  try {
    for (size_t face = 0; face < kNames.size(); ++face) Get(static_cast<Face>(face));
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

Font::Font(Face face) : m_Face(face), m_SourceId(RasterCache::NewSourceId()), m_Handles(std::make_unique<Handles>()) {
  const FontName& name = kNames[static_cast<int>(face)];
  const std::optional<FontFile> file = Locate(name);
  Handles& handles = *m_Handles;
  if (!file || FT_Init_FreeType(&handles.library) ||
      FT_New_Face(handles.library, file->path.c_str(), file->index, &handles.face) ||
      FT_Stroker_New(handles.library, &handles.stroker)) {
    throw std::runtime_error(NotInstalled(name));
  }
  if (IsEmoji()) FT_Select_Size(handles.face, 0);

  hb_blob_t* bytes = hb_blob_create_from_file(file->path.c_str());
  hb_face_t* tables = hb_face_create(bytes, file->index);
  handles.unitsPerEm = hb_face_get_upem(tables);
  handles.shaper = hb_font_create(tables);
  hb_face_destroy(tables);
  hb_blob_destroy(bytes);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph;
  return hb_font_get_nominal_glyph(m_Handles->shaper, character, &glyph);
}

std::vector<Font::Glyph> Font::Shape(std::span<const char32_t> text) const {
  // Joined letters such as "ti" would read badly at small sizes, and a caret could not stand between them.
  static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0, -1);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(m_Face == Face::Cjk ? "zh-cn" : "en", -1));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(m_Handles->shaper, buffer, &kNoLigatures, IsEmoji() ? 0 : 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
  std::vector<Glyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    if (IsEmoji() && positions[i].x_advance == 0) continue;
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                      IsEmoji() ? kEmojiWidth : positions[i].x_advance / m_Handles->unitsPerEm,
                      Vector2(positions[i].x_offset, positions[i].y_offset) / m_Handles->unitsPerEm});
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

void Font::DrawOutline(Bitmap& target, uint32_t glyph, Vector2 pen, float emPixels, float strokePixels,
                       Pixel color) const {
  FT_Glyph shape = nullptr;
  if (FT_Load_Glyph(m_Handles->face, glyph, FT_LOAD_NO_SCALE) || FT_Get_Glyph(m_Handles->face->glyph, &shape)) return;

  const Vector2 whole{std::floor(pen.x), std::floor(pen.y)};
  const auto scale = static_cast<FT_Fixed>(emPixels * kSubpixels / m_Handles->unitsPerEm * 0x10000);
  FT_Matrix matrix{scale, 0, 0, scale};
  FT_Vector shift{std::lround((pen.x - whole.x) * kSubpixels), std::lround((whole.y - pen.y) * kSubpixels)};
  FT_Glyph_Transform(shape, &matrix, &shift);
  if (strokePixels > 0) {
    FT_Stroker_Set(m_Handles->stroker, std::lround(strokePixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, m_Handles->stroker, true);
  }
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    BlendCoverage(target, drawn->bitmap, static_cast<int>(whole.x) + drawn->left,
                  static_cast<int>(whole.y) - drawn->top, color);
  }
  FT_Done_Glyph(shape);
}

Bitmap Font::LoadEmoji(uint32_t glyph) const {
  if (FT_Load_Glyph(m_Handles->face, glyph, FT_LOAD_COLOR)) return {};
  const FT_Bitmap& loaded = m_Handles->face->glyph->bitmap;
  if (loaded.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap picture(loaded.width, loaded.rows);
  for (int y = 0; y < picture.Height(); ++y) {
    std::memcpy(picture.Row(y), loaded.buffer + y * loaded.pitch, loaded.width * sizeof(Pixel));
  }
  return picture;
}

void Font::DrawEmoji(Bitmap& target, uint32_t glyph, Vector2 pen, float emPixels) const {
  const Bitmap& picture =
      RasterCache::Shared().Get({m_SourceId, {static_cast<int>(glyph)}}, [&] { return LoadEmoji(glyph); });
  const int width = std::lround(kEmojiWidth * emPixels);
  if (picture.IsEmpty() || width == 0) return;
  const int height = std::max<int>(1, std::lround(static_cast<float>(width) * picture.Height() / picture.Width()));
  Compositor(target).Copy(picture.Resized(width, height), std::lround(pen.x),
                          std::lround(pen.y - kMiddle * emPixels - height / 2.0f));
}
