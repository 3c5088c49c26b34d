#include "engine/render/Renderer.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <span>

#include "engine/base/Host.h"
#include "engine/base/Logging.h"
#include "engine/base/Prefetch.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenFilter.h"
#include "engine/render/raster/PixelWorkers.h"
#include "engine/render/raster/RasterCache.h"

namespace {

constexpr float kNoticeableResize = 0.0005f;

PixelRect ToPixels(const Rect& box) {
  return {NearestPixel(box.min.x), NearestPixel(box.min.y), NearestPixel(box.max.x), NearestPixel(box.max.y)};
}

// What a target was last drawn with, and each drawable's note in it, from back to front.
struct LastPicture {
  const Bitmap* target = nullptr;
  int width = 0, height = 0;
  Pixel background = 0;
  std::vector<Painter::Note> notes;
};

LastPicture s_Last;

// Where drawables come, go, change or change places, in tiles of the target: a frame draws again only those tiles.
// Tiles of different places can be marked from different threads at once.
class ChangedTiles {
 public:
  ChangedTiles(int width, int height, int tile)
      : m_Tile(tile), m_Columns((width + tile - 1) / tile), m_Rows((height + tile - 1) / tile) {
    m_Changed.assign(static_cast<size_t>(m_Columns) * m_Rows, false);
  }

  int Tile() const { return m_Tile; }
  // From any thread: the bands of one tile may be drawn side by side.
  void Mark(int column, int row) {
    std::atomic_ref(m_Changed[row * m_Columns + column]).store(true, std::memory_order_relaxed);
  }

  void Add(const PixelRect& area) {
    if (area.IsEmpty()) return;
    const int right = std::min(m_Columns, (area.right + m_Tile - 1) / m_Tile);
    const int bottom = std::min(m_Rows, (area.bottom + m_Tile - 1) / m_Tile);
    for (int row = std::max(0, area.top / m_Tile); row < bottom; ++row) {
      for (int column = std::max(0, area.left / m_Tile); column < right; ++column) {
        m_Changed[row * m_Columns + column] = true;
      }
    }
  }

  // As few rectangles as runs of tiles allow; runs of the same columns in rows one under the other become one.
  std::vector<PixelRect> Rectangles(const PixelRect& bounds) const {
    std::vector<PixelRect> found;
    std::vector<size_t> open;  // Of `found`, those that reach down to the row above.
    for (int row = 0; row < m_Rows; ++row) {
      std::vector<size_t> reaching;
      for (int column = 0; column < m_Columns;) {
        if (!m_Changed[row * m_Columns + column]) {
          ++column;
          continue;
        }
        const int from = column;
        while (column < m_Columns && m_Changed[row * m_Columns + column]) ++column;
        const PixelRect run{from * m_Tile, row * m_Tile, column * m_Tile, (row + 1) * m_Tile};
        const auto above = std::ranges::find_if(open, [&](size_t i) {
          return found[i].left == run.left && found[i].right == run.right && found[i].bottom == run.top;
        });
        if (above != open.end()) {
          found[*above].bottom = run.bottom;
          reaching.push_back(*above);
        } else {
          reaching.push_back(found.size());
          found.push_back(run);
        }
      }
      open = std::move(reaching);
    }
    for (PixelRect& rect : found) rect = rect.Intersection(bounds);
    return found;
  }

  double Share() const {
    return static_cast<double>(std::ranges::count(m_Changed, true)) / std::max<size_t>(1, m_Changed.size());
  }

 private:
  int m_Tile, m_Columns, m_Rows;
  std::vector<uint8_t> m_Changed;
};

uint64_t KeyOf(const Painter::Note& note) {
  const PixelRect& at = note.covers;
  uint64_t key = note.fingerprint;
  for (const int side : {at.left, at.top, at.right, at.bottom})
    key = (key ^ static_cast<uint32_t>(side)) * 0x100000001b3;
  return key;
}

// The keys of two frames' notes, each with how often either frame has it, by open addressing: a frame's notes are
// matched up in a few passes over one flat table, with no sorting, and each note is looked up once.
class KeyMatch {
 public:
  // Each of `before` and `now` into the table; `slots` receives the slot of each, `before`'s first.
  void Fill(std::span<const uint64_t> before, std::span<const uint64_t> now, std::vector<uint32_t>& slots) {
    const size_t size = std::bit_ceil(std::max<size_t>(16, (before.size() + now.size()) * 2));
    m_Shift = 64 - std::countr_zero(size);
    // A table of the size the last frame had is emptied by a new stamp rather than written over whole.
    if (m_Slots.size() != size || ++m_Stamp == 0) {
      m_Slots.assign(size, {});
      m_Stamp = 1;
    }
    slots.clear();
    for (const auto& [keys, side] : {std::pair(before, 0), std::pair(now, 1)}) {
      for (const uint64_t key : keys) {
        const uint32_t slot = SlotOf(key);
        ++m_Slots[slot].count[side];
        slots.push_back(slot);
      }
    }
  }

  // Whether a note of `side` (0 before, 1 now) in that slot has one in the other frame left to match, in order: of n
  // alike in one frame and m in the other, the first min(n, m) of each are matched.
  bool Take(uint32_t slot, int side) {
    Slot& found = m_Slots[slot];
    if (found.taken[side] >= found.count[1 - side]) return false;
    ++found.taken[side];
    return true;
  }

 private:
  struct Slot {
    uint64_t key = 0;
    std::array<uint32_t, 2> count{}, taken{};
    uint32_t stamp = 0;  // In use when it is the table's.
  };

  // The table stays at most half full, so that a search always ends.
  uint32_t SlotOf(uint64_t key) {
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = (key * 0x9e3779b97f4a7c15) >> m_Shift;; at = (at + 1) & mask) {
      Slot& slot = m_Slots[at];
      if (slot.stamp != m_Stamp) slot = {.key = key, .stamp = m_Stamp};
      if (slot.key == key) return static_cast<uint32_t>(at);
    }
  }

  std::vector<Slot> m_Slots;
  int m_Shift = 64;
  uint32_t m_Stamp = 0;
};

// The drawables that differ between two frames, and those that changed places with others.
void AddChanges(std::span<const Painter::Note> beforeNotes, std::span<const Painter::Note> nowNotes,
                ChangedTiles& tiles) {
  static std::vector<uint64_t> beforeKeys, nowKeys;
  const auto keys = [](std::span<const Painter::Note> notes, std::vector<uint64_t>& into) {
    into.resize(notes.size());
    std::ranges::transform(notes, into.begin(), KeyOf);
  };
  keys(beforeNotes, beforeKeys);
  keys(nowNotes, nowKeys);
  // Most of a frame is the same drawables in the same order as the last: the runs alike at either end keep their
  // places towards each other, so only what lies between them is matched up.
  size_t first = 0, beforeEnd = beforeKeys.size(), nowEnd = nowKeys.size();
  while (first < beforeEnd && first < nowEnd && beforeKeys[first] == nowKeys[first]) ++first;
  while (beforeEnd > first && nowEnd > first && beforeKeys[beforeEnd - 1] == nowKeys[nowEnd - 1]) {
    --beforeEnd;
    --nowEnd;
  }
  // Of the one frame's notes, those that the other has too, in order; the rest are changes.
  static KeyMatch match;
  static std::vector<uint32_t> slots;
  static std::vector<size_t> keptBefore, keptNow;
  const size_t beforeCount = beforeEnd - first;
  match.Fill(std::span(beforeKeys).subspan(first, beforeCount), std::span(nowKeys).subspan(first, nowEnd - first),
             slots);
  const auto unmatched = [&](std::span<const Painter::Note> from, size_t end, const uint32_t* slotOf, int side,
                             std::vector<size_t>& kept) {
    kept.clear();
    for (size_t i = first; i < end; ++i) {
      if (match.Take(slotOf[i - first], side)) {
        kept.push_back(i);
      } else {
        tiles.Add(from[i].covers);
      }
    }
  };
  unmatched(beforeNotes, beforeEnd, slots.data(), 0, keptBefore);
  unmatched(nowNotes, nowEnd, slots.data() + beforeCount, 1, keptNow);
  for (size_t i = 0; i < keptNow.size() && i < keptBefore.size(); ++i) {
    if (beforeKeys[keptBefore[i]] == nowKeys[keptNow[i]]) continue;
    tiles.Add(beforeNotes[keptBefore[i]].covers);
    tiles.Add(nowNotes[keptNow[i]].covers);
  }
}

// The drawables and their nodes lie all over the heap: passes over them ask for the memory of those a few places
// ahead.
constexpr size_t kEntriesAhead = 6;

void PrefetchDrawable(const Drawable& drawable) {
  constexpr size_t kDrawableBytes = 256;  // Enough for the fields of the usual drawables.
  Prefetch(&drawable, kDrawableBytes);
  if (const Node* node = drawable.node().Get()) node->PrefetchTransform();
}

void PrefetchEntry(const DrawOrder::Entry& entry) {
  entry.node->PrefetchTransform();
  if (entry.drawable) Prefetch(entry.drawable, sizeof(Drawable));
}

// From this many drawables on, a frame's summing up is shared out over the pixel workers, in runs of this many
// drawables, so that the threads end about together; fewer are summed up sooner on this thread alone.
constexpr size_t kFewestToShare = 128;
constexpr size_t kDrawablesPerRun = 48;
// A run is summed up in a few hundredths of a millisecond, about what waking a helper for it costs, and placing goes
// no faster than a helper or two sum up: one more helper is woken for each this many runs.
constexpr size_t kRunsPerHelper = 8;

// A run of the drawables summed up on its own, to be joined to the others in order.
struct SummedRun {
  BlendList kept;
  Painter::Wants wanted;
  std::vector<size_t> leftOut;
  std::vector<std::exception_ptr> failed;  // What its drawables threw, in order.
};

// Beyond this share of the picture, drawing it all costs less than drawing its parts.
constexpr double kMostToRedraw = 0.7;
// A moving frame that lacks no more new texts and art than this shows them from the next frame (see ShowLate).
constexpr size_t kMostShownLate = 4;
// Given to the note of a drawable that showed nothing for its lack, so that the next frame draws it again.
constexpr uint64_t kShownLate = 0x9e3779b97f4a7c15;
// The rows of the bands that a frame's areas are cut into, for the pixel workers to share.
constexpr int kBandRows = 16;
// The tiles that a frame draws again, at any size of the picture: a smaller tile redraws less around what moved but
// cuts the areas into more bands. Of the pixels drawn again, often only a few come out otherwise: only tiles that do
// are presented.
constexpr int kShownTile = 16;
static_assert(kBandRows % kShownTile == 0);
// The least work, in the units of BlendList::Work, that is worth waking another pixel worker for: about two
// milliseconds of one thread's blending. Each thread woken for less costs more processor time than it saves (its
// wake-up, and the rasters it reads into a cache of its own), and the frame is drawn in good time without it.
constexpr int64_t kWorkPerThread = 1 << 21;

// The bands cut again where they would cost far more than the others, as where a crowd stands on one spot, and the
// costliest first, so that the pixel workers end about together. No band touches another's pixels, so neither the
// cuts nor the order change anything in the picture. `total` receives the work of them all.
std::vector<PixelRect> ShareOut(const std::vector<PixelRect>& bands, const BlendList& blends, int64_t& total) {
  // Parts of at most this share of a thread's work, but not cut below this much work.
  constexpr int64_t kPartsPerThread = 3, kLeastToCut = 4096;
  struct Part {
    PixelRect band;
    int64_t work;
  };
  std::vector<Part> parts;
  parts.reserve(bands.size());
  total = 0;
  for (const PixelRect& band : bands) {
    parts.push_back({band, blends.Work(band)});
    total += parts.back().work;
  }
  const int64_t most = std::max(kLeastToCut, total / (int64_t{PixelWorkers::WideThreads()} * kPartsPerThread));
  for (size_t i = 0, count = parts.size(); i < count; ++i) {
    const int rows = parts[i].band.bottom - parts[i].band.top;
    const int pieces = static_cast<int>(std::min<int64_t>(rows, (parts[i].work + most - 1) / most));
    if (pieces <= 1) continue;
    const PixelRect band = parts[i].band;
    const int step = (rows + pieces - 1) / pieces;
    const int64_t each = parts[i].work / pieces;
    parts[i] = {{band.left, band.top, band.right, band.top + step}, each};
    for (int top = band.top + step; top < band.bottom; top += step) {
      parts.push_back({{band.left, top, band.right, std::min(band.bottom, top + step)}, each});
    }
  }
  std::ranges::stable_sort(parts, std::greater<>(), &Part::work);
  std::vector<PixelRect> shared;
  shared.reserve(parts.size());
  for (const Part& part : parts) shared.push_back(part.band);
  return shared;
}

// Marks the tiles of `band` whose pixels differ from `old`, the band's pixels before, row by row.
void MarkDiffering(const Bitmap& target, const PixelRect& band, const std::vector<Pixel>& old, ChangedTiles& shown) {
  const int width = band.right - band.left, tile = shown.Tile();
  for (int top = band.top; top < band.bottom; top += tile) {
    for (int left = band.left; left < band.right; left += tile) {
      const int across = std::min(tile, band.right - left);
      for (int y = top; y < std::min(band.bottom, top + tile); ++y) {
        if (std::memcmp(target.Row(y) + left, old.data() + (y - band.top) * width + (left - band.left),
                        across * sizeof(Pixel)) != 0) {
          shown.Mark(left / tile, top / tile);
          break;
        }
      }
    }
  }
}

// A moving frame that lacks only a few new texts or pieces of art, as when a bubble pops up, does not wait for them:
// the drawables that asked show nothing in it, and what they lack is rasterised beside the game's next update, for the
// next frame. A drawable is shown late only one frame in a row, so that one that asks for a new raster every frame,
// such as a text that grows in, is still seen. Looks made from art, art being made ahead, frames that lack more and
// the first frame of a picture wait as before.
template <class DrawableOf>
void ShowLate(Painter::Wants& wanted, Painter::Wants::Later& later, std::span<const uint8_t> asked,
              std::span<Painter::Note> notes, const DrawableOf& drawableOf) {
  static std::vector<const Drawable*> lastShownLate;
  std::vector<const Drawable*> late;
  // Art that is being made ahead already is soon there: waiting for it costs less than anything.
  const bool few = !wanted.IsEmpty() && wanted.looks.empty() && wanted.Lacked() <= kMostShownLate &&
                   std::ranges::none_of(wanted.art, [](const Painter::Wanted& art) {
                     return RasterCache::Shared().IsMaking({art.picture->id, {art.width, art.height}});
                   });
  for (size_t i = 0; few && i < notes.size(); ++i) {
    if (!asked[i]) continue;
    const Drawable* drawable = drawableOf(i);
    if (std::ranges::find(lastShownLate, drawable) != lastShownLate.end()) {
      late.clear();
      break;
    }
    late.push_back(drawable);
  }
  lastShownLate = late;
  if (late.empty()) return;
  std::ranges::move(wanted.art, std::back_inserter(later.art));
  std::ranges::move(wanted.texts, std::back_inserter(later.texts));
  wanted = {};
  for (size_t i = 0; i < notes.size(); ++i) {
    if (asked[i]) notes[i].fingerprint ^= kShownLate;
  }
}

}  // namespace

bool Renderer::Draw(Bitmap& shown, Purpose purpose, std::vector<PixelRect>* changedAreas,
                    std::vector<PixelRect>* drawnAreas) {
  // What the last frame rasterised ahead is in the cache before anything looks for it.
  Painter::WaitForAhead();
  struct StandingIn {
    explicit StandingIn(bool standIn) { Painter::StandIn(standIn); }
    ~StandingIn() { Painter::StandIn(false); }
  } standingIn(purpose == Purpose::Moving);
  const Ref<Camera> camera = Camera::Main();
  // With screen filters, what the camera sees is drawn as any picture is, into a picture of its own, and the filters
  // make the one shown from it; what is drawn from the camera's `filtersBeneath` node on then goes over them.
  const std::vector<const ScreenFilter*> filters = ScreenFilter::OfMainCamera();
  const bool filtered = !filters.empty();
  static Bitmap clean;
  if (filtered && (clean.Width() != shown.Width() || clean.Height() != shown.Height())) {
    clean = Bitmap(shown.Width(), shown.Height());
  }
  Bitmap& target = filtered ? clean : shown;
  const Pixel background = ToPixel((camera ? camera->backgroundColor : Camera::kDefaultBackground).WithAlpha(1));

  // One scale for both axes, though the target's shape is rounded to whole pixels.
  const float pixelsPerUnit = std::max(target.Width() / Host::kScreenWidth, target.Height() / Host::kScreenHeight);
  const Affine screenToPixels = Affine::From(Vector2(0, target.Height()), 0, {pixelsPerUnit, -pixelsPerUnit});
  const Affine worldToPixels = screenToPixels * Camera::ScreenToWorldTransform().Inverse();

  struct Placed {
    Drawable* drawable;
    Painter::Placement placement;
  };
  static std::vector<Placed> placed, over;
  placed.clear();
  over.clear();
  const Node* const beneath = filtered ? camera->filtersBeneath.Get() : nullptr;
  bool overFilters = false;
  // Blends the filtered picture into the one shown, and draws over it what goes over the filters.
  const auto finishFiltered = [&] {
    ScreenFilter::ApplyAll(filters, clean, shown, pixelsPerUnit);
    Painter painter(shown);
    for (const Placed& each : over) {
      painter.Place(each.placement);
      Guarded("drawing", [&] { each.drawable->Draw(painter); });
    }
    if (changedAreas) *changedAreas = {shown.Bounds()};
    if (drawnAreas) *drawnAreas = {shown.Bounds()};
  };

  // One pass sums up each drawable and says what it would blend; the blending is then done only where the picture
  // changed, band by band, the bands shared out over the pixel workers.
  static BlendList kept;
  std::vector<Painter::Note> notes;
  std::vector<size_t> leftOut;  // Of `placed`, those that only summed up.
  // Of the first pass, where each drawable's blends begin, which drawables asked for what was not rasterised yet, and
  // where the sources begin in which each looked for rasters of other sizes (`Painter::Wants::lookedAround`): after
  // rasterising, only those that asked or looked where something was rasterised are summed up again.
  static std::vector<size_t> firstBlends, firstLooks;
  static std::vector<uint8_t> asked;
  // Sums up `placed` from `begin` to `end` into `into` and the notes; where `wanted` is given, also where each
  // drawable's blends begin there, and whether it asked. What threw is kept in `failed`, to be logged in order.
  const auto sumUpRun = [&](size_t begin, size_t end, BlendList& into, const Painter::Wants* wanted,
                            std::vector<size_t>& leftOutOf, std::vector<std::exception_ptr>& failed) {
    Painter::Note none;
    Painter painter(target, into, none);
    // Not through the list itself, whose end may be moving on as more are placed.
    const Placed* const all = placed.data();
    for (size_t i = begin; i < end; ++i) {
      if (i + kEntriesAhead < end) PrefetchDrawable(*all[i + kEntriesAhead].drawable);
      const size_t blends = into.Size();
      const size_t lackedBefore = wanted ? wanted->Lacked() : 0;
      const size_t looksBefore = wanted ? wanted->lookedAround.size() : 0;
      painter.NoteIn(notes[i]);
      painter.Place(all[i].placement);
      try {
        all[i].drawable->Draw(painter);
      } catch (...) {
        failed.push_back(std::current_exception());
      }
      if (wanted) {
        firstBlends[i] = blends;
        firstLooks[i] = looksBefore;
        asked[i] = wanted->Lacked() != lackedBefore;
      }
      if (!painter.LeftOut()) continue;
      into.Truncate(blends);
      leftOutOf.push_back(i);
    }
  };
  const auto logFailures = [](const std::vector<std::exception_ptr>& failed) {
    for (const std::exception_ptr& failure : failed) Guarded("drawing", [&] { std::rethrow_exception(failure); });
  };
  Painter::Wants wanted;
  // Whether the first pass was done as the drawables were placed.
  bool summedUp = false;
  {
    // The filters go beneath a node that may show nothing itself, so only then are all nodes listed.
    const DrawOrder order(beneath ? DrawOrder::Listing::All : DrawOrder::Listing::Drawables);
    const std::vector<DrawOrder::Entry>& entries = order.Entries();
    // Neighbours in the order mostly share their clip: the world's whole, or their screen's.
    std::optional<std::pair<Rect, PixelRect>> lastClip;
    const auto place = [&](size_t at) {
      if (at + kEntriesAhead < entries.size()) PrefetchEntry(entries[at + kEntriesAhead]);
      const DrawOrder::Entry& entry = entries[at];
      if (beneath && entry.node == beneath) overFilters = true;
      Drawable* drawable = entry.drawable;
      if (!drawable || entry.alpha <= 0 || entry.clip.IsEmpty()) return;
      const Affine toPixels =
          worldToPixels * entry.node->LocalToWorld() * Scaling(Vector2(1 / drawable->UnitsPerLocalUnit()));
      if (!IsInvertible(toPixels)) return;

      bool resizing = false;
      if (purpose == Purpose::Moving) {
        const Vector2 scale = ScaleOf(toPixels);
        const Vector2 last = std::exchange(drawable->m_LastDrawnScale, scale);
        const bool resized = last != Vector2() && glm::distance(scale, last) > kNoticeableResize * glm::length(scale);
        // A size that eases in and out, or bounces, stands nearly still for a frame at its turns: it counts as
        // resizing until it has been still for a frame, so that such a frame does not rasterise everything anew.
        resizing = std::exchange(drawable->m_ResizedLastFrame, resized) || resized;
      }
      if (!lastClip || lastClip->first != entry.clip)
        lastClip = {entry.clip, ToPixels(worldToPixels.Bounds(entry.clip))};
      Guarded("drawing", [&] { drawable->PrepareToDraw(); });
      (overFilters ? over : placed).push_back({drawable, {toPixels, lastClip->second, entry.alpha, resizing}});
    };
    if (purpose == Purpose::Moving && PixelWorkers::Threads() > 1 && entries.size() >= kFewestToShare) {
      // A frame of many drawables is summed up on the pixel workers in runs of them, each with a painter, a list of
      // blends and a list of wants of its own, while this thread places the drawables: a run starts once its
      // drawables are placed. Placing works out the world places of nodes and prepares the drawables that it
      // reaches, while the runs read those placed before, whose Draw reads neither a world place nor anything that
      // is worked out lazily; sprites and texts only look their rasters up meanwhile. The runs are joined in order,
      // which gives the same notes, blends and wants as one pass on this thread.
      const size_t most = entries.size(), count = (most + kDrawablesPerRun - 1) / kDrawablesPerRun;
      placed.reserve(most);  // So that placing never moves what a run reads.
      notes.resize(most);
      firstBlends.resize(most + 1);
      firstLooks.resize(most + 1);
      asked.assign(most, false);
      static std::vector<SummedRun> runs;
      runs.resize(count);
      // How many are placed, and of each run whether its drawables are, or all that will be: a run waits on its own
      // mark, so that only its thread is woken for it, rather than spinning, which would take the processor from the
      // threads that have work.
      std::atomic<size_t> ready = 0;
      std::vector<std::atomic<uint32_t>> runPlaced(count);
      const auto release = [&](size_t run) {
        runPlaced[run].store(1, std::memory_order_release);
        runPlaced[run].notify_one();
      };
      {
        const RasterCache::SharedLookups lookups(RasterCache::Shared());
        PixelWorkers::Share(
            static_cast<int>(count),
            [&](int i) {
              const size_t begin = i * kDrawablesPerRun;
              runPlaced[i].wait(0, std::memory_order_acquire);
              const size_t end = std::min(begin + kDrawablesPerRun, ready.load(std::memory_order_acquire));
              SummedRun& run = runs[i];
              run.kept.Clear();
              run.wanted = {};
              run.leftOut.clear();
              run.failed.clear();
              Painter::ListWantedIn(&run.wanted);
              if (begin < end) sumUpRun(begin, end, run.kept, &run.wanted, run.leftOut, run.failed);
              Painter::ListWantedIn(nullptr);
            },
            [&] {
              for (size_t at = 0; at < entries.size(); ++at) {
                const size_t before = placed.size();
                place(at);
                if (placed.size() == before || placed.size() % kDrawablesPerRun != 0) continue;
                ready.store(placed.size(), std::memory_order_release);
                release(placed.size() / kDrawablesPerRun - 1);
              }
              ready.store(placed.size(), std::memory_order_release);
              for (size_t run = placed.size() / kDrawablesPerRun; run < count; ++run) release(run);
            },
            static_cast<int>(1 + count / kRunsPerHelper));
      }
      notes.resize(placed.size());
      kept.Clear();
      leftOut.clear();
      std::vector<std::exception_ptr> failed;
      for (size_t i = 0; i < count; ++i) {
        SummedRun& run = runs[i];
        // A painter that notes holds no bitmaps of its own, as it leaves meshes out, so its blends can be appended.
        const size_t offset = kept.Size(), looksOffset = wanted.lookedAround.size();
        for (size_t at = i * kDrawablesPerRun; at < std::min(placed.size(), (i + 1) * kDrawablesPerRun); ++at) {
          firstBlends[at] += offset;
          firstLooks[at] += looksOffset;
        }
        kept.Append(run.kept, 0, run.kept.Size());
        std::ranges::copy(run.leftOut, std::back_inserter(leftOut));
        std::ranges::move(run.failed, std::back_inserter(failed));
        std::ranges::move(run.wanted.art, std::back_inserter(wanted.art));
        std::ranges::move(run.wanted.looks, std::back_inserter(wanted.looks));
        std::ranges::move(run.wanted.texts, std::back_inserter(wanted.texts));
        std::ranges::move(run.wanted.later.art, std::back_inserter(wanted.later.art));
        std::ranges::move(run.wanted.later.texts, std::back_inserter(wanted.later.texts));
        std::ranges::copy(run.wanted.lookedAround, std::back_inserter(wanted.lookedAround));
      }
      firstBlends[placed.size()] = kept.Size();
      firstLooks[placed.size()] = wanted.lookedAround.size();
      logFailures(failed);
      summedUp = true;
    } else {
      for (size_t at = 0; at < entries.size(); ++at) place(at);
    }
  }

  const PixelRect whole = target.Bounds();
  if (changedAreas) changedAreas->clear();
  if (drawnAreas) drawnAreas->clear();
  if (purpose == Purpose::Still) {
    if (s_Last.target == &target) s_Last = {};
    target.Fill(background);
    Painter painter(target);
    for (size_t i = 0; i < placed.size(); ++i) {
      painter.Place(placed[i].placement);
      Guarded("drawing", [&] { placed[i].drawable->Draw(painter); });
    }
    if (changedAreas) changedAreas->push_back(whole);
    if (drawnAreas) drawnAreas->push_back(whole);
    if (filtered) finishFiltered();
    RasterCache::Shared().EndFrame();
    return true;
  }

  // A moving picture draws again only where it would come out otherwise than the last one of this target.
  RasterCache::Shared().FitBudgetTo(target.Width(), target.Height());
  notes.resize(placed.size());
  // On this thread.
  const auto sumUp = [&](Painter::Wants* wanted) {
    kept.Clear();
    leftOut.clear();
    if (wanted) {
      firstBlends.resize(placed.size() + 1);
      firstLooks.resize(placed.size() + 1);
      asked.assign(placed.size(), false);
    }
    std::vector<std::exception_ptr> failed;
    sumUpRun(0, placed.size(), kept, wanted, leftOut, failed);
    logFailures(failed);
    if (wanted) {
      firstBlends[placed.size()] = kept.Size();
      firstLooks[placed.size()] = wanted->lookedAround.size();
    }
  };
  // The drawables that asked sum up again; the others' notes and blends are as they were, since rasterising only
  // added to the cache what they did not use.
  const auto sumUpAsked = [&] {
    // Those before the first that asked keep their blends where they are; only the rest are moved aside.
    const size_t from = std::ranges::find(asked, uint8_t{1}) - asked.begin();
    if (from >= placed.size()) return;
    const size_t start = firstBlends[from];
    static BlendList rest;
    rest.Clear();
    rest.Append(kept, start, kept.Size());
    kept.Truncate(start);
    const auto leftOutFrom = std::ranges::lower_bound(leftOut, from);
    const std::vector<size_t> leftOutRest(leftOutFrom, leftOut.end());
    leftOut.erase(leftOutFrom, leftOut.end());
    Painter::Note none;
    Painter painter(target, kept, none);
    // Of `rest`, where the blends of the drawables since the last one that asked begin: they are taken over in one.
    size_t unasked = start;
    for (size_t i = from, nextLeftOut = 0; i < placed.size(); ++i) {
      const bool leftOutBefore = nextLeftOut < leftOutRest.size() && leftOutRest[nextLeftOut] == i;
      nextLeftOut += leftOutBefore;
      if (!asked[i]) {
        if (leftOutBefore) leftOut.push_back(i);
        continue;
      }
      kept.Append(rest, unasked - start, firstBlends[i] - start);
      unasked = firstBlends[i + 1];
      const size_t blends = kept.Size();
      painter.NoteIn(notes[i]);
      painter.Place(placed[i].placement);
      Guarded("drawing", [&] { placed[i].drawable->Draw(painter); });
      if (!painter.LeftOut()) continue;
      kept.Truncate(blends);
      leftOut.push_back(i);
    }
    kept.Append(rest, unasked - start, firstBlends[placed.size()] - start);
    rest.Clear();
  };
  // Art and texts not rasterised yet (a screen or a popup drawn for the first time, a number that counts up) are
  // rasterised all together, spread over the pixel workers, and what asked for them sums up again.
  if (!summedUp) {
    Painter::ListWantedIn(&wanted);
    sumUp(&wanted);
    Painter::ListWantedIn(nullptr);
  }
  Painter::Wants::Later later = std::move(wanted.later);
  // Drawn over the last frame of this picture, which it then only changes: the first frame of a picture is whole.
  const bool sameTarget = s_Last.target == &target && s_Last.width == target.Width() &&
                          s_Last.height == target.Height() && s_Last.background == background;
  if (sameTarget) {
    ShowLate(wanted, later, asked, notes, [&](size_t i) -> const Drawable* { return placed[i].drawable; });
  }
  if (!wanted.IsEmpty()) {
    // Rasterising only adds to what a drawable that looked around found in the sources it looked in: those that
    // looked only where nothing was rasterised would sum up as before.
    const std::vector<uint64_t> sources = wanted.Sources();
    for (size_t i = 0; i < placed.size(); ++i) {
      if (asked[i]) continue;
      const auto looked = std::span(wanted.lookedAround).subspan(firstLooks[i], firstLooks[i + 1] - firstLooks[i]);
      asked[i] =
          std::ranges::any_of(looked, [&](uint64_t source) { return std::ranges::binary_search(sources, source); });
    }
    Painter::RasteriseWanted(std::move(wanted));
    // A noting pass leaves meshes out, so holds none of their samples; were it otherwise, it would all be done again.
    if (kept.HoldsBitmaps()) {
      sumUp(nullptr);
    } else {
      sumUpAsked();
    }
  }
  std::vector<PixelRect> areas{whole};
  if (sameTarget) {
    ChangedTiles tiles(target.Width(), target.Height(), kShownTile);
    AddChanges(s_Last.notes, notes, tiles);
    if (tiles.Share() < kMostToRedraw) areas = tiles.Rectangles(whole);
  }
  s_Last = {&target, target.Width(), target.Height(), background, std::move(notes)};
  const auto touches = [&](size_t i) {
    const PixelRect& covers = s_Last.notes[i].covers;
    return std::ranges::any_of(areas, [&](const PixelRect& area) { return !covers.Intersection(area).IsEmpty(); });
  };
  // What was left out is wanted here: then the drawables that touch a changed area list their blends again, in order.
  if (std::ranges::any_of(leftOut, touches)) {
    kept.Clear();
    Painter painter(target, kept);
    for (size_t i = 0; i < placed.size(); ++i) {
      if (!touches(i)) continue;
      painter.Place(placed[i].placement);
      Guarded("drawing", [&] { placed[i].drawable->Draw(painter); });
    }
  }
  // Recorded blends are done whole, each once.
  const bool recording = Compositor::RecordsBlendsOf(target);
  if (!recording) kept.ReuseSamples(target, areas);
  kept.ListByRows(target.Height());
  std::vector<PixelRect> bands;
  for (const PixelRect& area : areas) {
    const int rows = recording ? std::max(1, area.bottom - area.top) : kBandRows;
    for (int top = area.top; top < area.bottom; top += rows) {
      bands.push_back({area.left, top, area.right, std::min(area.bottom, top + rows)});
    }
  }
  int64_t work = 0;
  if (!recording) bands = ShareOut(bands, kept, work);
  // Drawn over the last frame, the same picture of this target, so only what differs from it is shown.
  const bool onlyDiffering = sameTarget && !recording;
  ChangedTiles differing(target.Width(), target.Height(), kShownTile);
  // Recorded blends stand for what the blends would cost without anything hidden being left out.
  const auto drawBand = [&](int i) {
    const PixelRect& band = bands[i];
    if (recording) return kept.ReplayWhole(target, band, background);
    if (!onlyDiffering) return kept.Replay(target, band, background);
    thread_local std::vector<Pixel> old;
    const int width = band.right - band.left;
    old.resize(static_cast<size_t>(width) * (band.bottom - band.top));
    for (int y = band.top; y < band.bottom; ++y) {
      std::copy_n(target.Row(y) + band.left, width, old.data() + (y - band.top) * width);
    }
    kept.Replay(target, band, background);
    MarkDiffering(target, band, old, differing);
  };
  if (recording) {
    for (size_t i = 0; i < bands.size(); ++i) drawBand(static_cast<int>(i));
  } else {
    // The samples worth keeping are made beside the bands, which blend those blends as they sample them this once.
    // A frame that changes little is drawn by a few threads: each woken for it would cost more than its share.
    work += kept.SamplesWork();
    const int threads = static_cast<int>(std::min<int64_t>(PixelWorkers::WideThreads(), 1 + work / kWorkPerThread));
    PixelWorkers::ShareWide(
        static_cast<int>(bands.size() + kept.SamplesToMake()),
        [&](int i) {
          if (i < static_cast<int>(bands.size())) return drawBand(i);
          kept.MakeSamples(i - bands.size());
        },
        threads);
  }
  if (drawnAreas) *drawnAreas = areas;
  if (onlyDiffering) areas = differing.Rectangles(whole);
  if (changedAreas) *changedAreas = areas;
  // The filters move on with the time, so a filtered picture changes every frame.
  if (filtered) finishFiltered();
  RasterCache::Shared().EndFrame();
  // Beside the game's next update, which may change them again meanwhile.
  Painter::RasteriseAhead(later);
  return filtered || !areas.empty();
}

void Renderer::Foresee(const Node& root) {
  if (!s_Last.target || PixelWorkers::Threads() <= 1 || !root.ActiveInHierarchy()) return;
  const PixelRect bounds{0, 0, s_Last.width, s_Last.height};
  const float pixelsPerUnit = std::max(bounds.right / Host::kScreenWidth, bounds.bottom / Host::kScreenHeight);
  const Affine screenToPixels = Affine::From(Vector2(0, bounds.bottom), 0, {pixelsPerUnit, -pixelsPerUnit});
  const Affine worldToPixels = screenToPixels * Camera::ScreenToWorldTransform().Inverse();
  static BlendList kept;
  Painter::Note note;
  Painter painter(bounds, kept, note);
  Painter::Wants wanted;
  Painter::ListWantedIn(&wanted);
  for (const Ref<Drawable>& drawable : root.GetComponentsInChildren<Drawable>()) {
    if (!drawable->IsActiveAndEnabled()) continue;
    const Affine toPixels =
        worldToPixels * drawable->node()->LocalToWorld() * Scaling(Vector2(1 / drawable->UnitsPerLocalUnit()));
    if (!IsInvertible(toPixels)) continue;
    painter.Place({toPixels, bounds, 1, drawable->m_ResizedLastFrame});
    Guarded("drawing", [&] { drawable->Draw(painter); });
  }
  Painter::ListWantedIn(nullptr);
  kept.Clear();
  Painter::Foresee(wanted);
}

Bitmap Renderer::Capture(float scale) {
  Bitmap picture(NearestPixel(Host::kScreenWidth * scale), NearestPixel(Host::kScreenHeight * scale));
  Draw(picture, Purpose::Still);
  return picture;
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file, float scale) {
  std::error_code ignored;  // Writing the file reports it.
  std::filesystem::create_directories(file.parent_path(), ignored);
  return Capture(scale).SavePng(file);
}
