#include "engine/render/text/Font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "engine/render/raster/Compositor.h"
#include "engine/render/raster/PixelMath.h"
#include "engine/render/raster/PixelWorkers.h"
#include "engine/render/text/EmojiCache.h"
#include "engine/render/text/GlyphCache.h"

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

// Fontconfig's list of the fonts, read once for all of them: reading it takes a few milliseconds.
FcConfig* FontList() {
  static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                            &FcConfigDestroy);
  return config.get();
}

std::optional<FontFile> Locate(const FontName& name) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.postScriptName, nullptr);
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  std::optional<FontFile> file;
  if (FcFontSet* found = FcFontList(FontList(), pattern, wanted)) {
    FcChar8* path = nullptr;
    if (found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
      file = FontFile{reinterpret_cast<const char*>(path)};
      FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file->index);
    }
    FcFontSetDestroy(found);
  }
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return file;
}

std::string NotInstalled(const FontName& name) {
  return fmt::format("The font {} is missing: please install the package {}.", name.postScriptName, name.package);
}

// Of the glyphs of one font, at the sizes texts use.
constexpr size_t kGlyphBudget = size_t{1} << 20;

void BlendCoverage(Bitmap& target, const GlyphCache::Coverage& coverage, int left, int top, Pixel color) {
  const PixelRect box = target.Bounds().Intersection({left, top, left + coverage.width, top + coverage.rows});
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const uint8_t covered = coverage.levels[(y - top) * coverage.width + (x - left)];
      if (covered) target.Row(y)[x] = Over(Faded(color, covered), target.At(x, y));
    }
  }
}

}  // namespace

// What draws glyphs: FreeType's faces are not to be shared between threads, so each thread that draws borrows one.
struct Font::Drawing {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;

  Drawing() = default;
  Drawing(const Drawing&) = delete;
  ~Drawing() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
  // False when the file's bytes cannot be opened as a font. They stay the font's, kept until it closes.
  bool Open(hb_blob_t* file, int index, bool emoji) {
    unsigned int length = 0;
    const char* bytes = hb_blob_get_data(file, &length);
    if (!bytes || FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes), static_cast<FT_Long>(length), index,
                           &face) ||
        FT_Stroker_New(library, &stroker)) {
      return false;
    }
    if (emoji) FT_Select_Size(face, 0);
    return true;
  }
};

// The file is mapped once, and every thread's face and the shaper read that one copy: with a mapping of its own,
// each face kept the pages that it had read, and the emoji font came to be resident more than once over.
struct Font::Handles {
  hb_blob_t* file = nullptr;
  hb_font_t* shaper = nullptr;
  float unitsPerEm = 0;
  int index = 0;
  std::mutex lock;  // Of the idle ones.
  std::vector<std::unique_ptr<Drawing>> idle;
  std::atomic<int> opened = 0;
  GlyphCache glyphs{kGlyphBudget};

  ~Handles() {
    idle.clear();
    hb_font_destroy(shaper);
    hb_blob_destroy(file);
  }
};

// A face for this thread's drawing, given back at the end.
class Font::Borrowed {
 public:
  explicit Borrowed(const Font& font) : m_Handles(*font.m_Handles) {
    {
      const std::lock_guard guard(m_Handles.lock);
      if (!m_Handles.idle.empty()) {
        m_Drawing = std::move(m_Handles.idle.back());
        m_Handles.idle.pop_back();
      }
    }
    // Where more threads draw at the same time than the font opened faces for.
    if (!m_Drawing) {
      m_Drawing = std::make_unique<Drawing>();
      m_Drawing->Open(m_Handles.file, m_Handles.index, font.IsEmoji());
      ++m_Handles.opened;
    }
  }
  Borrowed(const Borrowed&) = delete;
  ~Borrowed() {
    const std::lock_guard guard(m_Handles.lock);
    m_Handles.idle.push_back(std::move(m_Drawing));
  }
  // Null where the face could not be opened.
  const Drawing* Get() const { return m_Drawing->face ? m_Drawing.get() : nullptr; }

 private:
  Handles& m_Handles;
  std::unique_ptr<Drawing> m_Drawing;
};

namespace {

// About a hundred emoji at the sizes texts use, with the glyphs they are made from.
constexpr size_t kEmojiBudget = size_t{8} << 20;

EmojiCache& Emoji() {
  static EmojiCache cache(kEmojiBudget);
  return cache;
}

}  // namespace

Font& Font::Get(Face face) {
  static std::mutex opening;
  static std::array<std::optional<Font>, kNames.size()> fonts;
  const std::lock_guard guard(opening);
  std::optional<Font>& font = fonts[static_cast<int>(face)];
  return font ? *font : font.emplace(face);
}

size_t Font::ForgetEmoji() { return Emoji().Clear(); }

std::string Font::DescribeMissing() {
  try {
    for (size_t face = 0; face < kNames.size(); ++face) Get(static_cast<Face>(face));
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return {};
}

Font::Font(Face face) : m_Face(face), m_Handles(std::make_unique<Handles>()) {
  const FontName& name = kNames[static_cast<int>(face)];
  const std::optional<FontFile> file = Locate(name);
  Handles& handles = *m_Handles;
  if (!file) throw std::runtime_error(NotInstalled(name));
  handles.file = hb_blob_create_from_file(file->path.c_str());
  handles.index = file->index;
  // A face for each thread that may draw at once, opened now rather than in the middle of the first frame that
  // draws on all of them, and inherited by a forked process.
  for (int thread = 0; thread < PixelWorkers::Threads(); ++thread) {
    handles.idle.push_back(std::make_unique<Drawing>());
    if (!handles.idle.back()->Open(handles.file, handles.index, IsEmoji())) {
      throw std::runtime_error(NotInstalled(name));
    }
    ++handles.opened;
  }
  hb_face_t* tables = hb_face_create(handles.file, handles.index);
  handles.unitsPerEm = hb_face_get_upem(tables);
  handles.shaper = hb_font_create(tables);
  // Shaped on several threads at once, which a font that no longer changes allows.
  hb_font_make_immutable(handles.shaper);
  hb_face_destroy(tables);
}

Font::~Font() = default;

int Font::FacesOpened() const { return m_Handles->opened; }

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
  const Vector2 whole{std::floor(pen.x), std::floor(pen.y)};
  const auto scale = static_cast<FT_Fixed>(emPixels * kSubpixels / m_Handles->unitsPerEm * 0x10000);
  const FT_Vector shift{std::lround((pen.x - whole.x) * kSubpixels), std::lround((whole.y - pen.y) * kSubpixels)};
  const FT_Fixed stroke = strokePixels > 0 ? std::lround(strokePixels * kSubpixels) : -1;
  const std::shared_ptr<const GlyphCache::Coverage> coverage =
      m_Handles->glyphs.Get({glyph, scale, shift.x, shift.y, stroke}, [&] {
        GlyphCache::Coverage made;
        const Borrowed borrowed(*this);
        const Drawing* drawing = borrowed.Get();
        FT_Glyph shape = nullptr;
        if (!drawing || FT_Load_Glyph(drawing->face, glyph, FT_LOAD_NO_SCALE) ||
            FT_Get_Glyph(drawing->face->glyph, &shape)) {
          return made;
        }
        FT_Matrix matrix{scale, 0, 0, scale};
        FT_Vector moved = shift;
        FT_Glyph_Transform(shape, &matrix, &moved);
        if (stroke >= 0) {
          FT_Stroker_Set(drawing->stroker, stroke, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
          FT_Glyph_Stroke(&shape, drawing->stroker, true);
        }
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
          const FT_Bitmap& drawn = reinterpret_cast<FT_BitmapGlyph>(shape)->bitmap;
          made.width = static_cast<int>(drawn.width);
          made.rows = static_cast<int>(drawn.rows);
          made.left = reinterpret_cast<FT_BitmapGlyph>(shape)->left;
          made.top = -reinterpret_cast<FT_BitmapGlyph>(shape)->top;
          made.levels.resize(static_cast<size_t>(made.width) * made.rows);
          for (int y = 0; y < made.rows; ++y) {
            std::memcpy(made.levels.data() + static_cast<size_t>(y) * made.width, drawn.buffer + y * drawn.pitch,
                        made.width);
          }
        }
        FT_Done_Glyph(shape);
        return made;
      });
  BlendCoverage(target, *coverage, static_cast<int>(whole.x) + coverage->left,
                static_cast<int>(whole.y) + coverage->top, color);
}

Bitmap Font::LoadEmoji(const Drawing& drawing, uint32_t glyph) const {
  if (FT_Load_Glyph(drawing.face, glyph, FT_LOAD_COLOR)) return {};
  const FT_Bitmap& loaded = drawing.face->glyph->bitmap;
  if (loaded.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
  Bitmap picture(loaded.width, loaded.rows);
  for (int y = 0; y < picture.Height(); ++y) {
    std::memcpy(picture.Row(y), loaded.buffer + y * loaded.pitch, loaded.width * sizeof(Pixel));
  }
  return picture;
}

void Font::DrawEmoji(Bitmap& target, uint32_t glyph, Vector2 pen, float emPixels) const {
  const int width = std::lround(kEmojiWidth * emPixels);
  if (width == 0) return;
  const std::shared_ptr<const Bitmap> picture = Emoji().Get({glyph}, [&] {
    const Borrowed borrowed(*this);
    return borrowed.Get() ? LoadEmoji(*borrowed.Get(), glyph) : Bitmap();
  });
  if (picture->IsEmpty()) return;
  const int height = std::max<int>(1, std::lround(static_cast<float>(width) * picture->Height() / picture->Width()));
  const std::shared_ptr<const Bitmap> sized =
      Emoji().Get({glyph, width, height}, [&] { return picture->Resized(width, height); });
  Compositor(target).Copy(*sized, std::lround(pen.x), std::lround(pen.y - kMiddle * emPixels - height / 2.0f));
}
