#include "engine/render/Painter.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/raster/FillCut.h"
#include "engine/render/raster/PixelWorkers.h"
#include "engine/render/text/TextRaster.h"

namespace {

// Art that is filtered onto the screen stays sharp when it has this many pixels to each of the screen's.
constexpr float kOversampling = 1.5f;
constexpr float kMostPixels = 6e6f;  // In one raster; larger art is stretched.
constexpr int kMeshSamples = 2;      // Along each side of a pixel.
constexpr float kLargestTexture = 2048;
constexpr int kFillSteps = 512;

// Of a style that fills, the step of kFillSteps that its share is rounded to.
int FillStep(const SpriteStyle& style) { return static_cast<int>(std::lround(style.fillAmount * kFillSteps)); }
// Of the wanted texts and looks, how much work, in pixels rasterised, is worth sharing beside the largest part.
constexpr int64_t kLeastWorkToShare = 4096;

// The next of a few standard scales, so that a growing or shrinking thing needs only a few rasters.
float StandardScale(float scale, int stepsPerOctave = 2) {
  return std::exp2(std::ceil(std::log2(scale) * stepsPerOctave - 0.01f) / stepsPerOctave);
}
// For art that keeps its size: near enough to it that the filter reads little more than it draws.
constexpr int kSteadyStepsPerOctave = 8;

float Larger(Vector2 v) { return std::max(v.x, v.y); }

// Rounded up, so that tiles which touch never show a gap.
int WholePixels(float length) { return std::max(1, static_cast<int>(std::ceil(length - 0.02f))); }

Color Greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

const Bitmap& PlainRaster(const Picture& picture, int width, int height) {
  return RasterCache::Shared().Get({picture.id, {width, height}}, [&] { return picture.Rasterise(width, height); });
}

// Where the area is too small for the borders, they shrink in proportion, so round corners stay round.
Vector2 SlicedScale(const Picture& picture, int width, int height, Vector2 scale) {
  const Picture::Borders& slice = picture.slice;
  const float across = (slice.left + slice.right) * scale.x, down = (slice.top + slice.bottom) * scale.y;
  return scale * std::min({1.0f, across > width ? width / across : 1, down > height ? height / down : 1});
}

// The size of the whole picture that is sliced to fill an area.
std::pair<int, int> SlicedWhole(const Picture& picture, int width, int height, Vector2 scale) {
  const Vector2 whole = picture.size * SlicedScale(picture, width, height, scale);
  return {WholePixels(whole.x), WholePixels(whole.y)};
}

// The area cut out of `whole`, the whole picture at the size that SlicedWhole gives.
Bitmap SlicedFrom(const Picture& picture, const Bitmap& whole, int width, int height) {
  const Picture::Borders& slice = picture.slice;
  const Vector2 scale(whole.Width() / picture.size.x, whole.Height() / picture.size.y);
  PixelRect middle{NearestPixel(slice.left * scale.x), NearestPixel(slice.top * scale.y),
                   whole.Width() - NearestPixel(slice.right * scale.x),
                   whole.Height() - NearestPixel(slice.bottom * scale.y)};
  middle.right = std::max(middle.right, middle.left);
  middle.bottom = std::max(middle.bottom, middle.top);
  return whole.Sliced(middle, width, height);
}

// A look of a picture made from its plain raster: sliced, cut to fill, grey. Only pixel work.
Bitmap MakeLook(const Picture& picture, const Bitmap& whole, int width, int height, const SpriteStyle& style,
                int fillStep) {
  Bitmap bitmap = picture.IsSliced() ? SlicedFrom(picture, whole, width, height) : whole;
  if (fillStep >= 0) CutToFill(bitmap, style.fill, static_cast<float>(fillStep) / kFillSteps, style.fillReverse);
  if (style.grey) bitmap.TurnGrey();
  return bitmap;
}

// While a pass only lists what it lacks (Painter::ListWantedIn), where it goes: each thread that sums drawables up
// lists its own.
thread_local Painter::Wants* g_Wanted = nullptr;
// For the whole frame, on every thread that sums it up: set before the pixel workers are handed any of it.
bool g_StandIn = false;
// What a sprite whose art is wanted gets instead: it then draws nothing.
const Bitmap kNotYet;

// Whether the picture is wanted at that size rather than rasterised now.
bool Wants(const Picture& picture, const Sprite* sprite, int width, int height) {
  if (!g_Wanted || RasterCache::Shared().Has({picture.id, {width, height}})) return false;
  g_Wanted->art.push_back({&picture, width, height, sprite ? sprite->Keeper() : nullptr});
  return true;
}

// The pixels of a picture that covers `size` units, `scale` pixels to a unit. `sprite`, where there is one, holds it.
const Bitmap& Raster(const Picture& picture, const Sprite* sprite, Vector2 size, Vector2 scale,
                     const SpriteStyle& style) {
  const int width = WholePixels(size.x * scale.x), height = WholePixels(size.y * scale.y);
  const bool cut = style.fill != FillMode::None && style.fillAmount < 1;
  if (!picture.IsSliced() && !cut && !style.grey) {
    if (!g_Wanted) return PlainRaster(picture, width, height);
    if (const Bitmap* kept = RasterCache::Shared().Find({picture.id, {width, height}})) return *kept;
    g_Wanted->art.push_back({&picture, width, height, sprite ? sprite->Keeper() : nullptr});
    return kNotYet;
  }

  const int fillStep = cut ? FillStep(style) : -1;
  const int borderWidth = picture.IsSliced() ? WholePixels(picture.size.x * scale.x) : 0;
  const int look = 1 + style.grey + 2 * style.fillReverse + 4 * static_cast<int>(style.fill);
  const RasterCache::Key key{picture.id, {width, height, look, fillStep, borderWidth}};
  const auto [wholeWidth, wholeHeight] =
      picture.IsSliced() ? SlicedWhole(picture, width, height, scale) : std::pair(width, height);
  if (g_Wanted) {
    if (const Bitmap* kept = RasterCache::Shared().Find(key)) return *kept;
    Wants(picture, sprite, wholeWidth, wholeHeight);
    g_Wanted->looks.push_back({&picture, key.variant, width, height, wholeWidth, wholeHeight, style, fillStep});
    return kNotYet;
  }
  return RasterCache::Shared().Get(key, [&] {
    return MakeLook(picture, PlainRaster(picture, wholeWidth, wholeHeight), width, height, style, fillStep);
  });
}

// While its size is animated, art may be drawn from a raster made for a somewhat different size, so that a popup which
// grows in is rasterised once rather than at each size it passes: rasters from this many pixels to each drawn.
constexpr float kFewestWhileResizing = 0.75f, kMostWhileResizing = 2.5f;

// Of the rasters offered, the one nearest to a pixel for each drawn, from above where there is one.
struct NearestRaster {
  const Bitmap* bitmap = nullptr;
  std::array<int, 6> variant{};
  float ratio = 0;
  float fewest = kFewestWhileResizing, most = kMostWhileResizing;

  void Offer(const std::array<int, 6>& offered, const Bitmap& raster, float pixelsPerDrawn) {
    if (pixelsPerDrawn < fewest || pixelsPerDrawn > most) return;
    if (bitmap && (ratio >= 1 ? pixelsPerDrawn < 1 || pixelsPerDrawn >= ratio : pixelsPerDrawn <= ratio)) return;
    bitmap = &raster;
    variant = offered;
    ratio = pixelsPerDrawn;
  }
};

// A raster of the picture in the same look, made for another size, that can stand in while its size is animated: from
// `fewest` to `most` pixels to each drawn.
const Bitmap* RasterWhileResizing(const Picture& picture, Vector2 size, float pixelsPerUnit, const SpriteStyle& style,
                                  float fewest = kFewestWhileResizing, float most = kMostWhileResizing) {
  const bool cut = style.fill != FillMode::None && style.fillAmount < 1;
  const bool plain = !picture.IsSliced() && !cut && !style.grey;
  const int fillStep = cut ? FillStep(style) : -1;
  const int look = 1 + style.grey + 2 * style.fillReverse + 4 * static_cast<int>(style.fill);
  if (g_Wanted) g_Wanted->lookedAround.push_back(picture.id);
  NearestRaster nearest{.fewest = fewest, .most = most};
  RasterCache::Shared().ForEachOf(picture.id, [&](const std::array<int, 6>& variant, const Bitmap& raster) {
    if (plain ? variant[2] != 0 || variant[3] != 0 || variant[4] != 0 : variant[2] != look || variant[3] != fillStep) {
      return;
    }
    // Made for an area of this shape and, when sliced, with borders in proportion to it.
    const float across = variant[0] / size.x, down = variant[1] / size.y;
    if (std::abs(across - down) > 1 / size.x + 1 / size.y) return;
    if (picture.IsSliced() && std::abs(variant[4] - picture.size.x * across) > 1 + picture.size.x / size.x) return;
    nearest.Offer(variant, raster, across / pixelsPerUnit);
  });
  if (nearest.bitmap) RasterCache::Shared().Find({picture.id, nearest.variant});  // Kept as used.
  return nearest.bitmap;
}

// The same for a text: the scale of a raster of it in the same paint, or `scale` where there is none.
float TextScaleWhileResizing(const TextLayout& layout, const TextPaint& paint, float pixelsPerUnit, float scale) {
  const RasterCache::Key own = TextRaster(layout, paint, scale).Key();
  if (g_Wanted) g_Wanted->lookedAround.push_back(own.source);
  NearestRaster nearest;
  RasterCache::Shared().ForEachOf(own.source, [&](const std::array<int, 6>& variant, const Bitmap& raster) {
    if (!std::equal(variant.begin() + 1, variant.end(), own.variant.begin() + 1)) return;
    nearest.Offer(variant, raster, variant[0] / TextRaster::kScaleSteps / pixelsPerUnit);
  });
  return nearest.bitmap ? nearest.variant[0] / TextRaster::kScaleSteps : scale;
}

const Picture& White() {
  static const BitmapPicture white([] {
    Bitmap pixel(1, 1);
    pixel.Fill(kWhitePixel);
    return pixel;
  }());
  return white;
}

// One word of up to eight bytes into the hash. Each step is one to one in the hash and in the word, so two runs that
// differ in a single word never end alike; the shift carries the high bits down into the next word's.
void MixWord(uint64_t& hash, uint64_t word) {
  hash = (hash ^ word) * 0x9e3779b97f4a7c15;
  hash ^= hash >> 32;
}

// The bytes of plain values, eight at a time: a frame sums up every drawable, and a byte at a time cost more than
// the rest of the summing.
void Mix(uint64_t& hash, const void* bytes, size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  for (; size >= sizeof(uint64_t); at += sizeof(uint64_t), size -= sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    MixWord(hash, word);
  }
  if (size == 0) return;
  uint64_t word = 0;
  std::memcpy(&word, at, size);
  MixWord(hash, word ^ static_cast<uint64_t>(size) << 56);
}

// For numbers and for structs of them without padding.
template <class T>
void Mix(uint64_t& hash, const T& value) {
  Mix(hash, &value, sizeof value);
}

// Field by field, since the padding between them holds anything.
void Mix(uint64_t& hash, const SpriteStyle& style) {
  Mix(hash, style.color);
  const uint32_t flags = static_cast<uint32_t>(style.fill) << 8 | style.grey | style.fillReverse << 1 |
                         style.flipX << 2 | style.flipY << 3 | style.glides << 4;
  MixWord(hash, uint64_t{std::bit_cast<uint32_t>(style.fillAmount)} << 32 | flags);
}

void Mix(uint64_t& hash, const TextPaint& paint) {
  Mix(hash, paint.color);
  Mix(hash, paint.outline);
  Mix(hash, paint.outlineColor);
  Mix(hash, paint.grey);
}

template <class T>
void Mix(uint64_t& hash, const std::vector<T>& values) {
  Mix(hash, values.size());
  Mix(hash, values.data(), values.size() * sizeof(T));
}

// From coordinates that start at `topLeft` and run down, as in a bitmap.
Affine FromTopLeft(Vector2 topLeft) { return Translation(topLeft) * Scaling({1, -1}); }

}  // namespace

template <class... Parts>
bool Painter::Noted(const Parts&... parts) {
  if (!m_Note) return false;
  uint64_t& hash = m_Note->fingerprint;
  const Placement& placed = m_Placement;
  Mix(hash, placed.toPixels);
  Mix(hash, placed.clip);
  Mix(hash, placed.alpha);
  Mix(hash, placed.resizing);
  (Mix(hash, parts), ...);
  return true;
}

template <class... Parts>
void Painter::NoteAlso(const Parts&... parts) {
  if (m_Note) (Mix(m_Note->fingerprint, parts), ...);
}

void Painter::NoteCover(const PixelRect& area) {
  if (area.IsEmpty()) return;
  constexpr int kMargin = 2;
  const PixelRect wider{area.left - kMargin, area.top - kMargin, area.right + kMargin, area.bottom + kMargin};
  const PixelRect covers = wider.Intersection(m_Compositor.Clip());
  if (covers.IsEmpty()) return;
  PixelRect& sum = m_Note->covers;
  sum = sum.IsEmpty() ? covers
                      : PixelRect{std::min(sum.left, covers.left), std::min(sum.top, covers.top),
                                  std::max(sum.right, covers.right), std::max(sum.bottom, covers.bottom)};
}

void Painter::Place(const Placement& placement) {
  m_Placement = placement;
  m_Compositor.SetClip(placement.clip);
  if (m_Note) *m_Note = {};
  m_LeftOut = false;
}

bool Painter::IsInView(Vector2 size, const Affine& toPixels) const {
  return size.x > 0 && size.y > 0 && !Compositor::BoundsOf(size, toPixels).Intersection(m_Compositor.Clip()).IsEmpty();
}

Pixel Painter::Tint(Color color) const { return ToPixel(color.WithAlpha(color.a * m_Placement.alpha)); }

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style) {
  const bool noting = Noted(sprite ? sprite.GetPicture().id : 0, area, style);
  const Vector2 size = area.Size();
  const Vector2 topLeft{style.flipX ? area.max.x : area.min.x, style.flipY ? area.min.y : area.max.y};
  const Affine toPixels =
      m_Placement.toPixels * FromTopLeft(topLeft) * Scaling(Vector2(style.flipX ? -1 : 1, style.flipY ? -1 : 1));
  const Pixel tint = Tint(style.grey ? Greyed(style.color) : style.color);
  const bool unfilled = style.fill != FillMode::None && !(style.fillAmount > 0);
  if (tint == 0 || unfilled || !IsInView(size, toPixels)) return;
  // A painter that keeps the blends notes what they can touch, which leaves the art's clear margins out: a figure's
  // parts come with wide margins, and a part that moves draws again all that it covers.
  if (noting && m_NoteOnly) return NoteCover(Compositor::BoundsOf(size, toPixels));
  const size_t firstBlend = m_Compositor.KeptCount();
  BlendSprite(sprite, size, toPixels, tint, style);
  if (noting) NoteCover(m_Compositor.KeptBoxSince(firstBlend));
}

void Painter::BlendSprite(const Sprite& sprite, Vector2 size, const Affine& toPixels, Pixel tint,
                          const SpriteStyle& style) {
  if (!sprite && IsUpright(toPixels) && style.fill == FillMode::None) {
    const Vector2 a = toPixels.origin, b = toPixels.Apply(size);
    PixelRect box{NearestPixel(std::min(a.x, b.x)), NearestPixel(std::min(a.y, b.y)), NearestPixel(std::max(a.x, b.x)),
                  NearestPixel(std::max(a.y, b.y))};
    box.right = std::max(box.right, box.left + 1);  // A hairline must not vanish.
    box.bottom = std::max(box.bottom, box.top + 1);
    return m_Compositor.Fill(box, tint);
  }

  const Picture& picture = sprite ? sprite.GetPicture() : White();
  // A plain picture that fills up, neither sliced nor grey, is cut as it is blended, so that a ring filling frame by
  // frame rasterises nothing anew.
  SpriteStyle drawn = style;
  FillCut cut;
  if (style.fill != FillMode::None && style.fillAmount < 1 && !style.grey && !picture.IsSliced()) {
    drawn.fill = FillMode::None;
    cut = {style.fill, static_cast<float>(FillStep(style)) / kFillSteps, style.fillReverse};
  }
  const Vector2 scale = ScaleOf(toPixels);
  const float largestScale = std::sqrt(kMostPixels / (size.x * size.y));
  const Sprite* held = sprite ? &sprite : nullptr;
  if (IsUpright(toPixels) && !style.glides && !m_Placement.resizing && Larger(scale) <= largestScale) {
    if (DrawArtStandIn(picture, held, size, scale, drawn, toPixels, tint, cut)) return;
    const Bitmap& raster = Raster(picture, held, size, scale, drawn);
    if (&raster != &kNotYet) DrawSnapped(raster, size, toPixels, tint, cut);
    return;
  }
  if (m_Placement.resizing) {
    if (const Bitmap* standIn = RasterWhileResizing(picture, size, Larger(scale), drawn)) {
      m_Compositor.Draw(*standIn, toPixels * Scaling({size.x / standIn->Width(), size.y / standIn->Height()}), tint,
                        cut);
      return;
    }
  }
  const float wanted = m_Placement.resizing ? StandardScale(Larger(scale) * (style.glides ? kOversampling : 1))
                                            : StandardScale(Larger(scale) * kOversampling, kSteadyStepsPerOctave);
  const float used = std::min(wanted, largestScale);
  if (DrawArtStandIn(picture, held, size, {used, used}, drawn, toPixels, tint, cut)) return;
  const Bitmap& raster = Raster(picture, held, size, {used, used}, drawn);
  if (&raster == &kNotYet) return;
  m_Compositor.Draw(raster, toPixels * Scaling({size.x / raster.Width(), size.y / raster.Height()}), tint, cut);
}

bool Painter::DrawArtStandIn(const Picture& picture, const Sprite* sprite, Vector2 size, Vector2 scale,
                             const SpriteStyle& style, const Affine& toPixels, Pixel tint, const FillCut& cut) {
  if (!g_StandIn || picture.IsSliced() || style.grey || style.fill != FillMode::None) return false;
  const int width = WholePixels(size.x * scale.x), height = WholePixels(size.y * scale.y);
  if (RasterCache::Shared().Has({picture.id, {width, height}})) return false;
  const Bitmap* standIn =
      RasterWhileResizing(picture, size, Larger(ScaleOf(toPixels)), style, 0, std::numeric_limits<float>::infinity());
  if (!standIn) return false;
  if (g_Wanted) g_Wanted->later.art.push_back({&picture, width, height, sprite ? sprite->Keeper() : nullptr});
  // So that the frame that has the raster it wants draws it again.
  NoteAlso(standIn->Width(), standIn->Height());
  m_Compositor.Draw(*standIn, toPixels * Scaling({size.x / standIn->Width(), size.y / standIn->Height()}), tint, cut);
  return true;
}

void Painter::ListWantedIn(Wants* wanted) { g_Wanted = wanted; }

void Painter::StandIn(bool standIn) { g_StandIn = standIn; }

std::vector<uint64_t> Painter::Wants::Sources() const {
  std::vector<uint64_t> sources;
  for (const Wanted& piece : art) sources.push_back(piece.picture->id);
  for (const WantedLook& look : looks) sources.push_back(look.picture->id);
  for (const WantedText& text : texts) sources.push_back(TextRaster(*text.layout, text.paint, text.scale).Key().source);
  std::ranges::sort(sources);
  sources.erase(std::ranges::unique(sources).begin(), sources.end());
  return sources;
}

namespace {

// Pixels made in parts that any thread may take, the one that asks for them too; whoever finishes the last puts them
// together.
class MadeInParts : public RasterCache::Making {
 public:
  explicit MadeInParts(int parts) : m_Taken(parts), m_Left(parts) {}

  int Parts() const { return static_cast<int>(m_Taken.size()); }

  // Unless a thread has taken the part already, or the making has been abandoned.
  void Do(int part) {
    {
      const std::lock_guard guard(m_Lock);
      if (m_Abandoned || m_Taken[part]) return;
      m_Taken[part] = true;
      ++m_Running;
    }
    Make(part);
    bool last = false;
    {
      const std::lock_guard guard(m_Lock);
      last = --m_Left == 0;
    }
    if (last) {
      m_Pixels = Join();
      m_Pixels.FindInk();
    }
    {
      const std::lock_guard guard(m_Lock);
      --m_Running;
      if (last) m_Finished = true;
    }
    m_Changed.notify_all();
  }

  bool IsFinished() const override { return m_Finished; }

  Bitmap Finish() override {
    for (int part = 0; part < Parts(); ++part) Do(part);
    std::unique_lock guard(m_Lock);
    m_Changed.wait(guard, [&] { return m_Finished.load(); });
    return std::move(m_Pixels);
  }

  void Abandon() override {
    std::unique_lock guard(m_Lock);
    m_Abandoned = true;
    m_Changed.wait(guard, [&] { return m_Running == 0; });
  }

 protected:
  virtual void Make(int part) = 0;
  // Once every part is made, on the thread that made the last.
  virtual Bitmap Join() = 0;

 private:
  Bitmap m_Pixels;
  std::mutex m_Lock;
  std::condition_variable m_Changed;
  std::vector<bool> m_Taken;
  int m_Left = 0, m_Running = 0;
  bool m_Abandoned = false;
  std::atomic<bool> m_Finished = false;
};

// Art made on the pixel workers ahead of the frame that draws it: its bands of shapes, then its labels, put together as
// RasteriseWanted does, so the pixels are the same.
class ForeseenArt final : public MadeInParts {
 public:
  ForeseenArt(const Picture& picture, std::shared_ptr<const void> keeper, int width, int height)
      : MadeInParts(picture.ShapeBands(width, height) + 1),
        m_Picture(picture),
        m_Keeper(std::move(keeper)),
        m_Width(width),
        m_Height(height),
        m_Bands(Parts() - 1),
        m_BandPixels(m_Bands) {}

  int64_t WorkOf(int part) const { return int64_t{m_Width} * m_Height / (part < m_Bands ? m_Bands : 1); }

 private:
  void Make(int part) override {
    if (part == m_Bands) {
      m_Labels = m_Picture.RasteriseLabels(m_Width, m_Height);
    } else if (m_Bands == 1) {
      m_BandPixels[0] = m_Picture.RasteriseShapes(m_Width, m_Height);
    } else {
      m_BandPixels[part] = m_Picture.RasteriseShapeBand(m_Width, m_Height, part);
    }
  }

  Bitmap Join() override {
    Bitmap joined =
        m_Bands == 1 ? std::move(m_BandPixels[0]) : m_Picture.JoinShapeBands(m_Width, m_Height, m_BandPixels);
    if (m_Labels) m_Labels->LayOn(joined);
    m_BandPixels.clear();
    m_Labels.reset();
    return joined;
  }

  const Picture& m_Picture;
  const std::shared_ptr<const void> m_Keeper;  // Of the picture, which may be let go of before the art is done.
  const int m_Width, m_Height, m_Bands;
  std::vector<Bitmap> m_BandPixels;
  std::unique_ptr<Picture::Labels> m_Labels;
};

// A text rasterised on a pixel worker between two frames, from a copy of its layout, since the game's update may
// change the text's own meanwhile.
class AheadText final : public MadeInParts {
 public:
  AheadText(const TextLayout& layout, const TextPaint& paint, float scale)
      : MadeInParts(1), m_Layout(layout), m_Paint(paint), m_Scale(scale) {}

 private:
  void Make(int) override { m_Made = TextRaster(m_Layout, m_Paint, m_Scale).Render(); }
  Bitmap Join() override { return std::move(m_Made); }

  const TextLayout m_Layout;
  const TextPaint m_Paint;
  const float m_Scale;
  Bitmap m_Made;
};

// The keys of the texts being rasterised ahead, from the end of one frame to the start of the next.
std::vector<RasterCache::Key> g_Ahead;

}  // namespace

void Painter::RasteriseAhead(const Wants::Later& later) {
  RasterCache& cache = RasterCache::Shared();
  for (const Wanted& piece : later.art) {
    const RasterCache::Key key{piece.picture->id, {piece.width, piece.height}};
    if (cache.Has(key) || cache.IsMaking(key)) continue;
    auto art = std::make_shared<ForeseenArt>(*piece.picture, piece.keeper, piece.width, piece.height);
    cache.KeepMaking(key, art);
    g_Ahead.push_back(key);
    for (int part = 0; part < art->Parts(); ++part) PixelWorkers::Start([art, part] { art->Do(part); });
  }
  for (const WantedText& text : later.texts) {
    const RasterCache::Key key = TextRaster(*text.layout, text.paint, text.scale).Key();
    if (cache.Has(key) || cache.IsMaking(key)) continue;
    auto making = std::make_shared<AheadText>(*text.layout, text.paint, text.scale);
    cache.KeepMaking(key, making);
    if (text.changedWords) cache.KeepBriefly(key);
    g_Ahead.push_back(key);
    PixelWorkers::Start([making = std::move(making)] { making->Do(0); });
  }
}

void Painter::WaitForAhead() {
  for (const RasterCache::Key& key : std::exchange(g_Ahead, {})) RasterCache::Shared().Await(key);
}

void Painter::Foresee(const Wants& wanted) {
  RasterCache& cache = RasterCache::Shared();
  struct Job {
    std::shared_ptr<ForeseenArt> art;
    int part;
    int64_t work;
  };
  std::vector<Job> jobs;
  for (const Wanted& piece : wanted.art) {
    const RasterCache::Key key{piece.picture->id, {piece.width, piece.height}};
    if (cache.Has(key) || cache.IsMaking(key)) continue;
    auto art = std::make_shared<ForeseenArt>(*piece.picture, piece.keeper, piece.width, piece.height);
    cache.KeepMaking(key, art);
    for (int part = 0; part < art->Parts(); ++part) jobs.push_back({art, part, art->WorkOf(part)});
  }
  // The largest first, so that the threads end about together.
  std::ranges::stable_sort(jobs, std::greater{}, &Job::work);
  for (Job& job : jobs) PixelWorkers::Start([art = std::move(job.art), part = job.part] { art->Do(part); });
}

void Painter::RasteriseWanted(Wants wanted) {
  RasterCache& cache = RasterCache::Shared();
  std::vector<Wanted>& art = wanted.art;
  const auto order = [](const Wanted& w) { return std::tuple(-int64_t{w.width} * w.height, w.picture->id, w.width); };
  std::ranges::sort(art, {}, order);
  const auto same = [](const Wanted& a, const Wanted& b) {
    return a.picture == b.picture && a.width == b.width && a.height == b.height;
  };
  art.erase(std::ranges::unique(art, same).begin(), art.end());
  // Art that is being made ahead is finished here rather than made again.
  std::erase_if(art, [&](const Wanted& w) { return cache.Await({w.picture->id, {w.width, w.height}}) != nullptr; });

  std::vector<std::pair<RasterCache::Key, const WantedText*>> texts;
  for (const WantedText& text : wanted.texts) {
    texts.emplace_back(TextRaster(*text.layout, text.paint, text.scale).Key(), &text);
  }
  std::ranges::sort(texts, {}, &std::pair<RasterCache::Key, const WantedText*>::first);
  texts.erase(std::ranges::unique(texts, {}, &std::pair<RasterCache::Key, const WantedText*>::first).begin(),
              texts.end());

  // The looks made from the art: from art kept already, or from art of this pass, each look once its own art is done.
  std::vector<WantedLook>& looks = wanted.looks;
  const auto keyOf = [](const WantedLook& look) { return RasterCache::Key{look.picture->id, look.variant}; };
  std::ranges::sort(looks, {}, keyOf);
  looks.erase(std::ranges::unique(looks, {}, keyOf).begin(), looks.end());
  std::vector<const Bitmap*> wholes(looks.size());  // Of those made from art kept already.
  std::vector<std::vector<int>> looksOf(art.size());
  std::vector<bool> hasWhole(looks.size());
  for (size_t i = 0; i < looks.size(); ++i) {
    const WantedLook& look = looks[i];
    const auto made = std::ranges::find_if(art, [&](const Wanted& piece) {
      return piece.picture == look.picture && piece.width == look.wholeWidth && piece.height == look.wholeHeight;
    });
    if (made != art.end()) {
      looksOf[made - art.begin()].push_back(static_cast<int>(i));
    } else {
      wholes[i] = cache.Find({look.picture->id, {look.wholeWidth, look.wholeHeight}});
    }
    hasWhole[i] = made != art.end() || wholes[i];
  }
  // A new screen wants much at once: what no drawable of this frame uses makes room for it first, rather than after
  // both have been held together.
  size_t coming = 0;
  for (const Wanted& piece : art) coming += size_t{4} * piece.width * piece.height;
  for (const WantedLook& look : looks) coming += size_t{4} * look.width * look.height;
  cache.MakeRoom(coming);

  // Everything is shared out over the threads in parts: each text, the labels of each picture, the shapes of each
  // picture, in bands where it is large, and each look. Largest first, so that the threads end about together; art
  // counts the looks made from it too, which can only start once it is done. Whoever finishes the last part of a
  // picture puts it together and lists its looks as ready; a thread makes the ready looks before taking its next part.
  enum class PartKind { Shapes, Band, Labels, Text, Look, LookOfThisPass };
  struct Part {
    PartKind kind;
    int index;  // Into `art`, `texts` or `looks`.
    int band;
    int64_t work;  // About how much, in pixels rasterised.
  };
  // A look is mostly copied pixels, about an eighth of the work of rasterising as many; one cut to fill works each
  // pixel out as rasterising does.
  const auto lookWork = [&](int i) {
    return int64_t{looks[i].width} * looks[i].height / (looks[i].fillStep >= 0 ? 1 : 8);
  };
  std::vector<Part> parts;
  std::vector<Bitmap> shapes(art.size()), textPixels(texts.size()), made(looks.size());
  // Of the art in bands, each band alone, put together afterwards.
  std::vector<std::vector<Bitmap>> bandPixels(art.size());
  std::vector<std::atomic<int>> partsLeft(art.size());
  int looksOfThisPass = 0;
  for (size_t i = 0; i < art.size(); ++i) {
    const Wanted& piece = art[i];
    const int bands = piece.picture->ShapeBands(piece.width, piece.height);
    const int64_t area = int64_t{piece.width} * piece.height;
    int64_t following = 0;
    for (const int look : looksOf[i]) following += lookWork(look);
    looksOfThisPass += static_cast<int>(looksOf[i].size());
    if (bands == 1) {
      parts.push_back({PartKind::Shapes, static_cast<int>(i), 0, area + following});
    } else {
      bandPixels[i].resize(bands);
      for (int band = 0; band < bands; ++band)
        parts.push_back({PartKind::Band, static_cast<int>(i), band, area / bands + following});
    }
    // Where there are any, they cover it.
    parts.push_back({PartKind::Labels, static_cast<int>(i), 0, area + following});
    partsLeft[i] = bands + 1;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const WantedText& text = *texts[i].second;
    const Vector2 size = text.layout->Size() * text.scale;
    const auto pixels = static_cast<int64_t>(size.x * size.y) * (text.paint.outline > 0 ? 2 : 1);
    parts.push_back({PartKind::Text, static_cast<int>(i), 0, pixels});
  }
  for (size_t i = 0; i < looks.size(); ++i) {
    if (wholes[i]) parts.push_back({PartKind::Look, static_cast<int>(i), 0, lookWork(static_cast<int>(i))});
  }
  std::ranges::stable_sort(parts, std::greater{}, &Part::work);
  // After all the others, one part for each look of this pass's art: it makes a ready look if one is left to make,
  // waiting for one while any is, so that no thread is done while a look is still to come.
  for (int i = 0; i < looksOfThisPass; ++i) parts.push_back({PartKind::LookOfThisPass, 0, 0, 0});
  struct ReadyLooks {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<int, const Bitmap*>> looks;  // With the art each is made from.
    int untaken = 0;                                   // Ready or not.
  } ready;
  ready.untaken = looksOfThisPass;

  const auto makeLook = [&](int i, const Bitmap& whole) {
    const WantedLook& look = looks[i];
    made[i] = MakeLook(*look.picture, whole, look.width, look.height, look.style, look.fillStep);
    made[i].FindInk();
  };
  // The largest ready look, if there is one that is more work than `least` (or, waiting, once there is one or none is
  // left to take).
  const auto makeReadyLook = [&](bool wait, int64_t least) {
    std::unique_lock guard(ready.lock);
    if (wait) ready.changed.wait(guard, [&] { return !ready.looks.empty() || ready.untaken == 0; });
    const auto largest = std::ranges::max_element(
        ready.looks, {}, [&](const auto& look) { return std::pair(lookWork(look.first), -look.first); });
    if (largest == ready.looks.end() || lookWork(largest->first) < least) return false;
    const auto [look, whole] = *largest;
    ready.looks.erase(largest);
    if (--ready.untaken == 0) ready.changed.notify_all();
    guard.unlock();
    makeLook(look, *whole);
    return true;
  };
  std::vector<std::unique_ptr<Picture::Labels>> labels(art.size());
  const auto makePart = [&](int p) {
    const Part& part = parts[p];
    // Ready looks that are more work than the part go first, as the parts come largest first.
    if (looksOfThisPass > 0 && part.kind != PartKind::LookOfThisPass) {
      while (makeReadyLook(false, part.work)) {
      }
    }
    const bool ofArt = part.kind == PartKind::Shapes || part.kind == PartKind::Band || part.kind == PartKind::Labels;
    const Wanted* piece = ofArt ? &art[part.index] : nullptr;
    switch (part.kind) {
      case PartKind::Shapes:
        shapes[part.index] = piece->picture->RasteriseShapes(piece->width, piece->height);
        break;
      case PartKind::Band:
        bandPixels[part.index][part.band] = piece->picture->RasteriseShapeBand(piece->width, piece->height, part.band);
        break;
      case PartKind::Labels:
        labels[part.index] = piece->picture->RasteriseLabels(piece->width, piece->height);
        break;
      case PartKind::Text: {
        const WantedText& text = *texts[part.index].second;
        textPixels[part.index] = TextRaster(*text.layout, text.paint, text.scale).Render();
        textPixels[part.index].FindInk();
        return;
      }
      case PartKind::Look:
        return makeLook(part.index, *wholes[part.index]);
      case PartKind::LookOfThisPass:
        makeReadyLook(true, 0);
        return;
    }
    if (partsLeft[part.index].fetch_sub(1) != 1) return;
    const int i = part.index;
    if (!bandPixels[i].empty()) {
      shapes[i] = piece->picture->JoinShapeBands(piece->width, piece->height, bandPixels[i]);
      std::vector<Bitmap>().swap(bandPixels[i]);  // Not held beside the whole while the rest is rasterised.
    }
    if (labels[i]) labels[i]->LayOn(shapes[i]);
    shapes[i].FindInk();
    if (looksOf[i].empty()) return;
    {
      const std::lock_guard guard(ready.lock);
      for (const int look : looksOf[i]) ready.looks.emplace_back(look, &shapes[i]);
    }
    ready.changed.notify_all();
  };
  // Waking the pixel workers costs about as much as rasterising a few thousand pixels, so texts and looks that leave
  // the other threads little beside the largest of them are made on this thread alone. Art is always shared: what its
  // shapes cost depends on the drawing more than on its size.
  int64_t total = 0, largest = 0;
  for (const Part& part : parts) {
    total += part.work;
    largest = std::max(largest, part.work);
  }
  if (art.empty() && total - largest < kLeastWorkToShare) {
    for (int p = 0; p < static_cast<int>(parts.size()); ++p) makePart(p);
  } else {
    PixelWorkers::Share(static_cast<int>(parts.size()), makePart);
  }
  for (size_t i = 0; i < art.size(); ++i)
    cache.Keep({art[i].picture->id, {art[i].width, art[i].height}}, std::move(shapes[i]));
  for (size_t i = 0; i < texts.size(); ++i) cache.Keep(texts[i].first, std::move(textPixels[i]));
  for (size_t i = 0; i < looks.size(); ++i) {
    if (hasWhole[i]) cache.Keep(keyOf(looks[i]), std::move(made[i]));
  }
}

void Painter::DrawSnapped(const Bitmap& raster, Vector2 size, const Affine& toPixels, Pixel tint, const FillCut& cut) {
  const Vector2 far = toPixels.Apply(size);
  const int left = NearestPixel(std::min(toPixels.origin.x, far.x));
  const int top = NearestPixel(std::min(toPixels.origin.y, far.y));
  const bool flipX = toPixels.xAxis.x < 0, flipY = toPixels.yAxis.y < 0;
  if (!flipX && !flipY) return m_Compositor.Copy(raster, left, top, tint, cut);
  const Vector2 origin(left + (flipX ? raster.Width() : 0), top + (flipY ? raster.Height() : 0));
  m_Compositor.Draw(raster, Translation(origin) * Scaling(Vector2(flipX ? -1 : 1, flipY ? -1 : 1)), tint, cut);
}

void Painter::DrawText(const TextLayout& layout, const Rect& box, const TextPaint& paint, ShownText* shown) {
  const Affine blockToLocal = FromTopLeft(layout.TopLeftIn(box));
  const Affine toPixels = m_Placement.toPixels * blockToLocal;
  const Pixel tint = Tint({1, 1, 1, paint.color.a});
  if (tint == 0 || !IsInView(layout.Size(), toPixels)) {
    Noted(layout.Revision(), box, paint);
    return;
  }
  const float pixelsPerUnit = Larger(ScaleOf(toPixels));
  float scale = pixelsPerUnit;
  if (m_Placement.resizing || !IsUpright(toPixels)) scale = StandardScale(scale * kOversampling);
  if (m_Placement.resizing) scale = TextScaleWhileResizing(layout, paint, pixelsPerUnit, scale);
  const TextRaster raster(layout, paint, scale);
  if (shown && DrawStandIn(raster, blockToLocal, *shown, {&layout, paint, scale})) return;
  const bool noting = Noted(layout.Revision(), box, paint);
  if (noting) {
    NoteCover(raster.Covers(toPixels));
    if (m_NoteOnly) return;
  }
  const RasterCache::Key key = raster.Key();
  if (g_Wanted) {
    const Bitmap* rendered = RasterCache::Shared().Find(key);
    if (!rendered) return g_Wanted->texts.push_back({&layout, paint, scale});
    if (shown) shown->Drew({key.source, key.variant, raster.ToPixels(blockToLocal), RasterCache::Shared().Frame()});
    return raster.Draw(m_Compositor, *rendered, toPixels, tint);
  }
  raster.Draw(m_Compositor, RasterCache::Shared().Get(key, [&] { return raster.Render(); }), toPixels, tint);
  if (shown) shown->Drew({key.source, key.variant, raster.ToPixels(blockToLocal), RasterCache::Shared().Frame()});
}

bool Painter::DrawStandIn(const TextRaster& raster, const Affine& blockToLocal, ShownText& shown,
                          const WantedText& text) {
  RasterCache& cache = RasterCache::Shared();
  const RasterCache::Key key = raster.Key();
  const uint64_t frame = cache.Frame();
  const auto find = [&](const ShownText::Raster& made) { return cache.Find({made.source, made.variant}); };
  const auto isKey = [&](const ShownText::Raster& made) {
    return made.source == key.source && made.variant == key.variant;
  };
  if (!g_StandIn || cache.Has(key)) return false;
  // What was being made for this text stands in once made, though the text has changed again since.
  if (shown.next && !isKey(*shown.next) && find(*shown.next)) shown.last = shown.next;
  // Only for new words, and only what the last frame showed: a text that comes back shows nothing it had before.
  if (!shown.last || shown.last->source == key.source || shown.last->frame + 1 < frame) return false;
  const Bitmap* standIn = find(*shown.last);
  if (!standIn) return false;
  shown.last->frame = frame;
  shown.next = {key.source, key.variant, raster.ToPixels(blockToLocal), frame};
  if (g_Wanted) {
    g_Wanted->later.texts.push_back(text);
    g_Wanted->later.texts.back().changedWords = true;
  }
  const ShownText::Raster& drawn = *shown.last;
  const Affine toPixels = m_Placement.toPixels * drawn.toLocal;
  const Pixel tint = Tint({1, 1, 1, text.paint.color.a});
  if (Noted(drawn.source, drawn.variant, drawn.toLocal, tint)) {
    NoteCover(Compositor::BoundsOf(Vector2(standIn->Width(), standIn->Height()), toPixels));
    if (m_NoteOnly) return true;
  }
  TextRaster::DrawPlaced(m_Compositor, *standIn, toPixels, tint);
  return true;
}

// The triangles are drawn hard-edged at a higher resolution, which is then filtered down.
void Painter::DrawMesh(const Mesh& mesh, const Sprite& texture, bool grey) {
  const bool noting = Noted(mesh.vertices, mesh.indices, texture ? texture.GetPicture().id : 0, grey);
  if (mesh.indices.empty()) return;
  Vector2 low = mesh.vertices.at(0).position, high = low;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  const Affine boundsToPixels = m_Placement.toPixels * Translation(low);
  if (!IsInView(high - low, boundsToPixels)) return;
  const PixelRect whole = Compositor::BoundsOf(high - low, boundsToPixels);
  if (noting) {
    NoteCover(whole);
    m_LeftOut = !m_NoteOnly;
    return;
  }
  // Over the placement's clip rather than the compositor's, so that the samples do not depend on what part of the
  // target is being drawn again.
  const PixelRect box = whole.Intersection(m_Placement.clip).Intersection(m_Compositor.Target().Bounds());

  const Bitmap* texels = nullptr;
  if (texture) {
    const float scale = StandardScale(std::min(Larger(ScaleOf(boundsToPixels)) * Larger(high - low), kLargestTexture) /
                                      Larger(texture.Size()));
    texels = &PlainRaster(texture.GetPicture(), WholePixels(texture.Size().x * scale),
                          WholePixels(texture.Size().y * scale));
  }
  const Affine samplesToPixels = Translation(Vector2(box.left, box.top)) * Scaling(Vector2(1, 1) / float{kMeshSamples});
  const Affine toSamples = samplesToPixels.Inverse() * m_Placement.toPixels;
  const auto corner = [&](int index) {
    const Mesh::Vertex& vertex = mesh.vertices.at(index);
    const Vector2 last = texels ? Vector2(texels->Width() - 1, texels->Height() - 1) : Vector2(0, 0);
    return Compositor::Corner{
        toSamples.Apply(vertex.position), ToPixel(vertex.color), {vertex.uv.x * last.x, (1 - vertex.uv.y) * last.y}};
  };

  Bitmap samples((box.right - box.left) * kMeshSamples, (box.bottom - box.top) * kMeshSamples);
  Compositor compositor(samples);
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    compositor.FillTriangle({corner(mesh.indices[i]), corner(mesh.indices[i + 1]), corner(mesh.indices[i + 2])},
                            texels);
  }
  if (grey) samples.TurnGrey();
  m_Compositor.Draw(m_Compositor.Hold(samples), samplesToPixels, Tint({1, 1, 1, 1}));
}
