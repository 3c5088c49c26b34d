#pragma once

#include <array>
#include <deque>
#include <functional>

#include "engine/render/raster/Bitmap.h"
#include "engine/render/raster/FillCut.h"
#include "engine/render/raster/Transforms.h"

// Layouts often land on exact halves, so the tipping point is a little off the half: else widgets would tremble from
// rounding noise while the camera moves.
inline int NearestPixel(float position) {
  return static_cast<int>(std::floor(std::clamp(position, -1e6f, 1e6f) + 0.52f));
}

class BlendList;

// Blends rectangles, bitmaps and triangles onto a bitmap, on the CPU. Coordinates are pixels, y down.
class Compositor {
 public:
  struct Corner {
    Vector2 position;
    Pixel color;
    Vector2 texel;
  };

  explicit Compositor(Bitmap& target) : m_Target(target), m_Bounds(target.Bounds()), m_Clip(m_Bounds) {}
  // Only keeps what it would blend onto a target of `bounds`, into `kept`; it has no pixels.
  Compositor(const PixelRect& bounds, BlendList& kept);

  const Bitmap& Target() const { return m_Target; }
  const PixelRect& Clip() const { return m_Clip; }
  void SetClip(const PixelRect& clip) { m_Clip = clip.Intersection(m_Bounds); }
  // From now on Fill, Copy and Draw go into `list` instead of onto the target; null blends again.
  void KeepIn(BlendList* list) { m_Kept = list; }
  // A bitmap that the caller is about to drop, kept alive with the blends while they are kept.
  const Bitmap& Hold(Bitmap& bitmap);
  // Of a compositor that keeps its blends: how many the list holds, and what those from the `first`th on can touch.
  size_t KeptCount() const;
  PixelRect KeptBoxSince(size_t first) const;

  void Fill(const PixelRect& area, Pixel color);
  // Pixel for pixel; where a cut is given, as though the source had been cut so first.
  void Copy(const Bitmap& source, int left, int top, Pixel tint = kWhitePixel, const FillCut& cut = {});
  // Filtered, under any transform from the source's pixels to the target's; with a cut, as for Copy.
  void Draw(const Bitmap& source, const Affine& toTarget, Pixel tint = kWhitePixel, const FillCut& cut = {});
  // With hard edges, so that neighbours join without a seam. `texture` may be null.
  void FillTriangle(std::array<Corner, 3> corners, const Bitmap* texture);

  // The pixels touched by a box of `size` at the origin of `toTarget`.
  static PixelRect BoundsOf(Vector2 size, const Affine& toTarget);
  // What a filtered Draw can touch, whatever the clip.
  static PixelRect DrawnArea(const Bitmap& source, const Affine& toTarget);
  // The filtered samples of a Draw within `box`, a part of its `whole` drawn area, row by row into `row`: `take(y, x,
  // count)` hears of the `count` samples of pixels from x on.
  static void SampleRows(const Bitmap& source, const Affine& toTarget, const PixelRect& whole, const PixelRect& box,
                         std::vector<Pixel>& row, std::vector<Pixel>& mixed,
                         const std::function<void(int y, int x, int count)>& take);

  // Whether the pixel loops take eight pixels at a time where the processor can, rather than four; both give the same
  // pixels. On unless switched off, to compare them.
  static void AllowEightLanes(bool allow);

  // What one blend left on its target, as a picture of exactly the pixels it covers.
  struct BlendCopy {
    Bitmap pixels;
    int left = 0, top = 0;
  };
  // For measuring: while `into` is set, every blend onto `target` is also kept there. Costly.
  static void RecordBlends(const Bitmap* target, std::vector<BlendCopy>* into);
  static bool RecordsBlendsOf(const Bitmap& target);

 private:
  void CopyMoved(const Bitmap& source, const Affine& toTarget, const PixelRect& box, Pixel tint, const FillCut& cut);
  // `source` with the rows that a Draw within `box` reads cut, in a bitmap of this compositor's.
  const Bitmap& RowsCut(const Bitmap& source, const Affine& toSource, const PixelRect& box, const FillCut& cut);
  // While blends onto this target are recorded, `blend` done alone too; it is wrapped for that only then, as a blend
  // is done far more often than recorded.
  template <class Blend>
  void Record(const PixelRect& box, const Blend& blend);
  void RecordAlone(const PixelRect& box, const std::function<void(Compositor&, Vector2)>& blend);

  Bitmap& m_Target;
  PixelRect m_Bounds;  // Of the target.
  PixelRect m_Clip;
  BlendList* m_Kept = nullptr;
  std::vector<Pixel> m_Row;
  // Of a cut blend: a row cut, and a copy of the source with the rows that a Draw reads cut.
  std::vector<Pixel> m_Cut;
  Bitmap m_CutSource;
  std::vector<Pixel> m_Mixed;  // Two source rows mixed, for sampling an upright row.
};

// Blends kept to be done later on any part of a target. A part comes out as the same pixels as it would in the whole,
// so that parts can be done one by one or side by side on several threads.
class BlendList {
 public:
  void Clear();
  bool IsEmpty() const { return m_Blends.empty(); }
  size_t Size() const { return m_Blends.size(); }
  // Adds the blends [begin, end) of `other`, a list that holds no bitmaps of its own (see HoldsBitmaps).
  void Append(const BlendList& other, size_t begin, size_t end) {
    m_Blends.insert(m_Blends.end(), other.m_Blends.begin() + begin, other.m_Blends.begin() + end);
    m_ListedByRows = false;
  }
  // Whether some blends are of bitmaps that the list keeps alive (Compositor::Hold).
  bool HoldsBitmaps() const { return !m_Held.empty(); }
  // Forgets the blends from the `size`th on.
  void Truncate(size_t size) {
    m_Blends.resize(std::min(size, m_Blends.size()));
    m_ListedByRows = false;
  }
  // Filtered blends that were in the last frames just the same are done from their samples, kept from then, so that
  // only blending is left of them; until their samples are made, they are sampled as they are blended. Only those
  // that touch `areas` are looked at. The sources of the others that are cut to a fill are cut once for all parts, and
  // kept while the same cut is blended. Call between keeping the blends and replaying them, on the keeping thread.
  void ReuseSamples(const Bitmap& target, const std::vector<PixelRect>& areas);
  // The samples that ReuseSamples found worth keeping, to be made beside the replays of this frame, each once, on any
  // thread: MakeSamples(i) for each i below SamplesToMake().
  size_t SamplesToMake() const { return m_ToMake.size(); }
  void MakeSamples(size_t i) const;
  // About what making all of them costs, in the units of Work.
  int64_t SamplesWork() const;
  // What the samples and the cut sources kept from frame to frame hold, in bytes.
  static size_t KeptSampleBytes();
  // What is kept of a filtered blend from frame to frame; only the list looks inside.
  struct Samples;
  // Notes which blends touch each strip of a few rows, so that replaying a part looks only at those of its rows. Call
  // once the blends are kept, before replaying them; keeping or forgetting a blend drops the note.
  void ListByRows(int height);
  // In order, those of the blends that touch `part`, over `background`. What a later blend covers with opaque pixels
  // is not blended first, which leaves the same pixels.
  void Replay(Bitmap& target, const PixelRect& part, Pixel background) const;
  // About what replaying `part` costs, in pixels blended as copies are; a filtered blend's pixel costs several. Once
  // listed by rows.
  int64_t Work(const PixelRect& part) const;
  // The same, but every blend is done over all it touches in `part`, hidden or not, as the copies that
  // Compositor::RecordBlends keeps of them.
  void ReplayWhole(Bitmap& target, const PixelRect& part, Pixel background) const;

 private:
  friend class Compositor;
  enum class Kind : uint8_t { Fill, Copy, Draw };
  struct Blend {
    Kind kind;
    Pixel color;  // The fill's colour, else the tint.
    PixelRect clip;
    PixelRect box;    // What it can touch, within the clip.
    PixelRect solid;  // Within the box, what it leaves opaque whatever was under it.
    const Bitmap* source;
    Affine toTarget;
    int left, top;  // Of a copy.
    FillCut cut = {};
  };

  static constexpr int kStripRows = 16;
  struct SamplesJob {
    Samples* samples;
    const Bitmap* source;
    Affine toTarget;
    PixelRect bounds;  // Of the target.
    FillCut cut;
  };

  static void Do(Compositor& compositor, const Blend& blend);
  void Add(const Blend& blend) {
    m_Blends.push_back(blend);
    m_ListedByRows = false;
  }

  std::vector<Blend> m_Blends;
  std::deque<Bitmap> m_Held;
  std::vector<std::vector<uint32_t>> m_ByStrip;  // Of each strip of rows, the blends that touch it, in order.
  std::vector<SamplesJob> m_ToMake;
  bool m_ListedByRows = false;
};
