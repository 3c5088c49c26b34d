#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/FillMode.h"
#include "engine/render/Mesh.h"
#include "engine/render/raster/Compositor.h"
#include "engine/render/text/TextStyle.h"

class Picture;
class Sprite;
class TextLayout;
class TextRaster;

struct SpriteStyle {
  Color color{1, 1, 1, 1};
  bool grey = false;
  FillMode fill = FillMode::None;
  float fillAmount = 1;
  bool fillReverse = false;
  bool flipX = false, flipY = false;
  // Keeps its place between pixels, so that the parts of a figure move as one. Slower, and slightly softer.
  bool glides = false;
};

// Everything that a Drawable can draw. Coordinates are the drawable's own, in UI units, y up.
class Painter {
 public:
  // Set by the renderer before each drawable.
  struct Placement {
    Affine toPixels;
    PixelRect clip;
    float alpha = 1;
    // Its size is being animated, so art is not worth rasterising for this very size.
    bool resizing = false;
  };

  // What a drawable would draw, summed up, so that a frame can be told from the last without drawing it.
  struct Note {
    uint64_t fingerprint = 0;
    PixelRect covers;  // At least every pixel it would touch.
  };

  explicit Painter(Bitmap& target) : m_Compositor(target) {}
  // Only sums up in `note`, from the next Place() on.
  Painter(Bitmap& target, Note& note) : m_Compositor(target), m_Note(&note) {}
  // Keeps what it would blend in `kept`, to be done later.
  Painter(Bitmap& target, BlendList& kept) : m_Compositor(target) { m_Compositor.KeepIn(&kept); }
  // Both sums up in `note` and keeps what it would blend, so that a frame needs one pass to learn where it changed and
  // what to blend there. A mesh is only summed up (see LeftOut), as listing its blends costs as much as drawing it.
  Painter(Bitmap& target, BlendList& kept, Note& note) : Painter(target, kept) { m_Note = &note, m_NoteOnly = false; }
  // The same for a picture of `bounds` that is not there: only to learn what the drawables would ask for.
  Painter(const PixelRect& bounds, BlendList& kept, Note& note) : m_Compositor(bounds, kept) {
    m_Note = &note, m_NoteOnly = false;
  }
  // For the next drawables, from the next Place() on.
  void NoteIn(Note& note) { m_Note = &note; }
  // Whether a painter that notes and keeps left out some of the drawable's blends since Place().
  bool LeftOut() const { return m_LeftOut; }

  void Place(const Placement& placement);

  // What a pass has not rasterised yet at the size it needs: art, the looks made from it (sliced, cut to fill or
  // grey), and texts.
  struct Wanted {
    const Picture* picture;
    int width, height;
    std::shared_ptr<const void> keeper;  // Holds the picture, for work on it that may outlast the frame.
  };
  struct WantedLook {
    const Picture* picture;
    std::array<int, 6> variant;  // Of its key in the raster cache.
    int width, height;
    int wholeWidth, wholeHeight;  // Of the art it is made from.
    SpriteStyle style;
    int fillStep;
  };
  struct WantedText {
    const TextLayout* layout;
    TextPaint paint;
    float scale;
    // New words of a text that showed others the frame before: kept only while drawn (RasterCache::KeepBriefly).
    bool changedWords = false;
  };
  struct Wants {
    std::vector<Wanted> art;
    std::vector<WantedLook> looks;
    std::vector<WantedText> texts;
    // What stood in for art or texts that were not rasterised yet, to be rasterised on the pixel workers for the next
    // frame. Not counted as lacked.
    struct Later {
      std::vector<Wanted> art;
      std::vector<WantedText> texts;
    } later;
    // The sources (as in the raster cache's keys) in which a drawable whose size is animated looked for rasters of
    // other sizes, once each time: what it draws then depends on what else has been rasterised of them.
    std::vector<uint64_t> lookedAround;
    bool IsEmpty() const { return art.empty() && looks.empty() && texts.empty(); }
    // Grows whenever a drawable lacks something.
    size_t Lacked() const { return art.size() + looks.size() + texts.size(); }
    // The sources of all that is wanted, sorted, each once.
    std::vector<uint64_t> Sources() const;
  };
  // While set, sprites and texts that are not rasterised yet at their size list what they lack in `wanted` and draw
  // nothing; nullptr ends that. It holds for the calling thread's painters alone.
  static void ListWantedIn(Wants* wanted);
  // While set, for every pass of a moving picture's frame, art and new words that are not rasterised yet show what
  // stands in for them (see ShownText and DrawArtStandIn), listed in the wants' `later` where they are listed.
  static void StandIn(bool standIn);
  // Into the raster cache, shared over the pixel workers: the art, its labels and the texts; then the looks. Art that
  // is being made ahead already is waited for, with a hand in what is left of it.
  static void RasteriseWanted(Wants wanted);
  // Starts making the art that `wanted` lists on the pixel workers, for a frame still to come, while this thread goes
  // on with other work; the raster cache knows it as being made until it is finished.
  static void Foresee(const Wants& wanted);
  // Starts rasterising what stood in for on the pixel workers, for the next frame, which waits for it with
  // WaitForAhead.
  static void RasteriseAhead(const Wants::Later& later);
  static void WaitForAhead();

  // What a text drew in the last frames, kept by whoever draws it. A moving picture does not wait for a text whose
  // words have changed to be rasterised: it shows the raster the text had in the last frame for one frame more, while
  // the pixel workers rasterise the new one beside the game's next update.
  struct ShownText {
    struct Raster {
      uint64_t source = 0;
      std::array<int, 6> variant{};
      Affine toLocal;      // From its pixels to the drawable's units.
      uint64_t frame = 0;  // The raster cache's, when it was last drawn or wanted.
    };
    std::optional<Raster> last;  // Drawn.
    std::optional<Raster> next;  // Being made; it stands in once made, should the text have changed again.

    void Drew(const Raster& raster) {
      last = raster;
      next.reset();
    }

    ShownText() = default;
    // What one text showed never stands in for another's, so a copy starts with nothing shown.
    ShownText(const ShownText&) {}
    ShownText& operator=(const ShownText&) { return *this = ShownText(); }
    ShownText(ShownText&&) = default;
    ShownText& operator=(ShownText&&) = default;
  };

  // An empty sprite draws a plain rectangle. A sprite with borders is nine-sliced.
  void DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style = {});
  void DrawText(const TextLayout& layout, const Rect& box, const TextPaint& paint, ShownText* shown = nullptr);
  // `texture` may be empty.
  void DrawMesh(const Mesh& mesh, const Sprite& texture, bool grey = false);

 private:
  // Draws what `shown` last drew where `raster` is not made yet, and wants it made for the next frame; false where
  // nothing stands in.
  bool DrawStandIn(const TextRaster& raster, const Affine& blockToLocal, ShownText& shown, const WantedText& text);
  // In a moving picture, draws a raster of plain art made for another size where there is none of the size it wants,
  // and wants that made for the next frame; false where nothing stands in.
  bool DrawArtStandIn(const Picture& picture, const Sprite* sprite, Vector2 size, Vector2 scale,
                      const SpriteStyle& style, const Affine& toPixels, Pixel tint, const FillCut& cut);
  void DrawSnapped(const Bitmap& raster, Vector2 size, const Affine& toPixels, Pixel tint, const FillCut& cut = {});
  bool IsInView(Vector2 size, const Affine& toPixels) const;
  Pixel Tint(Color color) const;

  // True when it sums up; it then blends nothing unless it also keeps.
  template <class... Parts>
  bool Noted(const Parts&... parts);
  // Adds to what Noted summed up, for what the drawable decided since.
  template <class... Parts>
  void NoteAlso(const Parts&... parts);
  // Where a noting painter would have drawn: `area` and a margin for rounding and filtering, within the clip.
  void NoteCover(const PixelRect& area);
  // Of DrawSprite, the blends.
  void BlendSprite(const Sprite& sprite, Vector2 size, const Affine& toPixels, Pixel tint, const SpriteStyle& style);

  Compositor m_Compositor;
  Placement m_Placement;
  Note* m_Note = nullptr;
  bool m_NoteOnly = true;  // Of a painter with a note.
  bool m_LeftOut = false;
};
