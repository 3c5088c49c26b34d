/*
 * Turns file bytes into premultiplied 32-bit pixels and makes changed copies of them: scaled,
 * sliced or partly taken over. Decode fills a bitmap whose ink, solid area and serial are still
 * unset; FindInk works out all three once the pixels are final. Resized and Sliced return new
 * bitmaps that likewise know nothing of their ink, while TurnGrey alters the pixels in place and
 * leaves those records alone. Whoever changes pixels after FindInk therefore has to run it again
 * before relying on them.
 */
#include "engine/render/raster/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <tuple>

#include "engine/base/Logging.h"
#include "engine/render/raster/PixelMath.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// For each of `size` pixels along one axis, the source pixel that it shows.
std::vector<int> SliceSources(int middleStart, int middleEnd, int sourceSize, int size) {
  // The two ends are copied one to one and only what lies between is stretched. With a source of
  // 10, a middle from 4 to 6 and a size of 20, the tail is 4 and 12 pixels are stretched: pixel 10
  // shows 4 + 13 * 2 / 24 = 5, and pixel 16 shows 6.
  const int tail = sourceSize - middleEnd;
  const int stretched = size - middleStart - tail;
  std::vector<int> sources(size);
  for (int i = 0; i < size; ++i) {
    int source = i;
    // The tail is tested first. When `size` is too small for both ends, `stretched` is zero or
    // less, but each pixel from `middleStart` on then belongs to the tail, so the division below
    // is never reached.
    if (i >= size - tail) {
      source = sourceSize - (size - i);
    } else if (i >= middleStart) {
      source = middleStart + (2 * (i - middleStart) + 1) * (middleEnd - middleStart) / (2 * stretched);
    }
    sources[i] = std::clamp(source, 0, sourceSize - 1);
  }
  return sources;
}

}  // namespace

Pixel ToPixel(Color color) {
  // The comparison is false for NaN too, which becomes 0.
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
  return Pack(Channels{unit(color.b), unit(color.g), unit(color.r), 1} * (255 * unit(color.a)));
}

void Bitmap::TakeRowsOf(const Bitmap& other, int first, int last) {
  m_Width = other.m_Width;
  m_Height = other.m_Height;
  m_Pixels.resize(other.m_Pixels.size());
  first = std::clamp(first, 0, m_Height);
  // Clamped against `first`, so a reversed range copies nothing.
  last = std::clamp(last, first, m_Height);
  std::copy(other.Row(first), other.Row(first) + static_cast<size_t>(last - first) * m_Width, Row(first));
  m_Ink = other.m_Ink;
  // The rows not copied may hold anything, so neither an opaque area nor the serial of `other` can
  // be vouched for.
  m_Solid = {};
  m_Serial = 0;
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  // The stream reads `bytes` in place, without a copy; SDL_TRUE makes the loader close it, on
  // failure as well.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Surface loaded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
  if (!loaded) return {};
  // Drawn SVG comes with red in the lowest byte: swapping red and blue while multiplying by the alpha spares a
  // converted copy of the whole picture.
  const bool redFirst = loaded->format->format == SDL_PIXELFORMAT_ABGR8888;
  Surface converted(nullptr, SDL_FreeSurface);
  if (!redFirst && loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return {};
  }
  const SDL_Surface& straight = converted ? *converted : *loaded;
  Bitmap bitmap(straight.w, straight.h);
  for (int y = 0; y < bitmap.m_Height; ++y) {
    // The pitch is in bytes and may include padding, so rows are not assumed to follow each other
    // directly.
    const Pixel* from = static_cast<const Pixel*>(straight.pixels) + y * (straight.pitch / sizeof(Pixel));
    if (redFirst) {
      std::transform(from, from + bitmap.m_Width, bitmap.Row(y), [](Pixel pixel) {
        // 0x80112233 becomes 0x80332211: alpha and green stay, the outer two colours change
        // places.
        const Pixel swapped = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        return Faded(swapped | 0xff000000, pixel >> 24);
      });
    } else {
      std::transform(from, from + bitmap.m_Width, bitmap.Row(y),
                     [](Pixel pixel) { return Faded(pixel | 0xff000000, pixel >> 24); });
    }
  }
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels and does not free them. Its format has no alpha, so the top
  // byte is ignored.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_Pixels.data()), m_Width, m_Height, 32,
                                                           m_Width * sizeof(Pixel), SDL_PIXELFORMAT_RGB888),
                        SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  LogError(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  return false;
}

void Bitmap::FindInk() {
  // Starts inside out, so that the first row with ink sets all the sides; a blank picture keeps it
  // and so has an empty ink.
  PixelRect ink{m_Width, m_Height, 0, 0};
  for (int y = 0; y < m_Height; ++y) {
    int left = 0, right = m_Width;
    while (left < right && At(left, y) == 0) ++left;
    while (left < right && At(right - 1, y) == 0) --right;
    if (left < right) ink = {std::min(ink.left, left), std::min(ink.top, y), std::max(ink.right, right), y + 1};
  }
  m_Ink = ink;
  FindSolid();
  // Shared by all bitmaps and atomic, so threads never get the same number; counting starts at 1,
  // which leaves 0 for "not looked".
  static std::atomic<uint64_t> serials{0};
  m_Serial = ++serials;
}

// From the row through the middle, rows are taken in above or below, whichever keeps the opaque run through the middle
// column wider, as long as that makes the rectangle larger; walls, floors and panels come out whole.
void Bitmap::FindSolid() {
  m_Solid = {};
  if (IsEmpty()) return;
  const int middle = m_Width / 2;
  const auto run = [&](int y) {
    const auto opaque = [&](int x) { return At(x, y) >> 24 == 0xff; };
    if (!opaque(middle)) return std::pair(middle, middle);
    int left = middle, right = middle + 1;
    while (left > 0 && opaque(left - 1)) --left;
    while (right < m_Width && opaque(right)) ++right;
    return std::pair(left, right);
  };
  int top = m_Height / 2, bottom = top + 1;
  auto [left, right] = run(top);
  const auto area = [](int l, int r, int t, int b) { return static_cast<int64_t>(r - l) * (b - t); };
  m_Solid = {left, top, right, bottom};
  // Goes on even after a step that makes the area smaller, since later rows can win it back: 2
  // rows of 10 give 20, a third narrowed to 6 gives 18, a fourth 24. `m_Solid` keeps the best so
  // far.
  while (right > left && (top > 0 || bottom < m_Height)) {
    std::pair<int, int> up{0, 0}, down{0, 0};
    if (top > 0) up = run(top - 1);
    if (bottom < m_Height) down = run(bottom);
    const auto narrowed = [&](std::pair<int, int> next) {
      return std::pair(std::max(left, next.first), std::min(right, next.second));
    };
    const auto [upLeft, upRight] = narrowed(up);
    const auto [downLeft, downRight] = narrowed(down);
    const bool goUp = top > 0 && (bottom >= m_Height || upRight - upLeft >= downRight - downLeft);
    if (goUp) {
      --top;
      std::tie(left, right) = std::pair(upLeft, upRight);
    } else {
      ++bottom;
      std::tie(left, right) = std::pair(downLeft, downRight);
    }
    if (right > left &&
        area(left, right, top, bottom) > area(m_Solid.left, m_Solid.right, m_Solid.top, m_Solid.bottom)) {
      m_Solid = {left, top, right, bottom};
    }
  }
}

void Bitmap::TurnGrey() {
  for (Pixel& pixel : m_Pixels) {
    // The weights add up to 256, so white stays 255; opaque pure red gives 255 * 77 >> 8 = 76. As
    // no colour exceeds the alpha, neither does the grey, and the pixel stays validly
    // premultiplied.
    const uint32_t light = ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
    pixel = (pixel & 0xff000000) | light * 0x010101;
  }
}

Bitmap Bitmap::Resized(int width, int height) const {
  if (IsEmpty()) return {width, height};
  // Each pass scales one axis and swaps the axes, so the second pass scales the other and turns
  // the picture upright again.
  return ResizedRowsTransposed(width).ResizedRowsTransposed(height);
}

// Each new pixel is the average of the stretch of the row that it covers, at least one old pixel wide.
Bitmap Bitmap::ResizedRowsTransposed(int width) const {
  Bitmap result(m_Height, width);
  const float step = static_cast<float>(m_Width) / width;
  const float reach = std::max(step, 1.0f) / 2;
  // Each new pixel's stretch, with the share of each old pixel in it, worked out once for all the rows, which are then
  // read in order.
  struct Stretch {
    int first = 0, count = 0;
    float length = 0;
  };
  std::vector<Stretch> stretches(width);
  std::vector<float> shares;
  for (int x = 0; x < width; ++x) {
    // From 5 pixels to 2, the step is 2.5 and the first stretch runs from 0 to 2.5, with shares 1,
    // 1 and 0.5. From 2 to 4, the second runs from 0.25 to 1.25, blending two neighbours by 0.75
    // and 0.25.
    const float from = std::max((x + 0.5f) * step - reach, 0.0f);
    const float to = std::min((x + 0.5f) * step + reach, static_cast<float>(m_Width));
    Stretch& stretch = stretches[x];
    stretch = {static_cast<int>(from), 0, to - from};
    for (int i = stretch.first; i < to; ++i, ++stretch.count) {
      shares.push_back(std::min(i + 1.0f, to) - std::max(static_cast<float>(i), from));
    }
  }
  for (int y = 0; y < m_Height; ++y) {
    const Pixel* row = Row(y);
    const float* share = shares.data();
    for (int x = 0; x < width; ++x) {
      const Stretch& stretch = stretches[x];
      Channels sum{};
      for (int i = 0; i < stretch.count; ++i) sum += Unpack(row[stretch.first + i]) * share[i];
      // The shares of all stretches lie end to end, so `x` has to run in the order in which they
      // were pushed.
      share += stretch.count;
      // Divided by the clipped length, so that pixels at the edges do not come out darker.
      result.Row(x)[y] = Pack(sum / stretch.length);
    }
  }
  return result;
}

Bitmap Bitmap::Sliced(const PixelRect& middle, int width, int height) const {
  Bitmap result(width, height);
  if (IsEmpty()) return result;
  const std::vector<int> columns = SliceSources(middle.left, middle.right, m_Width, width);
  const std::vector<int> rows = SliceSources(middle.top, middle.bottom, m_Height, height);
  for (int y = 0; y < height; ++y) {
    // A stretched middle shows each source row many times over: it is made once and copied.
    if (y > 0 && rows[y] == rows[y - 1]) {
      std::copy(result.Row(y - 1), result.Row(y - 1) + width, result.Row(y));
      continue;
    }
    const Pixel* from = Row(rows[y]);
    std::transform(columns.begin(), columns.end(), result.Row(y), [from](int x) { return from[x]; });
  }
  return result;
}
