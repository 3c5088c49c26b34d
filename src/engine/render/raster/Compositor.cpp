#include "engine/render/raster/Compositor.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/base/Prefetch.h"
#include "engine/render/raster/PixelMath.h"

namespace {

// The compiler's portable vector types: `N` pixels, or their channels two bytes each, with room for a product. Four
// pixels fill the 16 bytes that every x86-64 processor works on; where the processor has AVX2, the hot loops take
// eight at a time in 32 bytes. Each lane goes through the same steps whatever their count, so both give the same
// pixels. The helpers take and give vectors by reference: a 32-byte vector passed by value would need AVX in the
// calling convention of functions that are built without it, even where they are inlined.
template <int N>
using Lanes = uint32_t __attribute__((vector_size(4 * N)));
template <int N>
using ChannelLanes = uint16_t __attribute__((vector_size(4 * N)));
using Quad = Lanes<4>;
using Wide = ChannelLanes<4>;
using PairBytes = uint8_t __attribute__((vector_size(8)));
template <int N>
using PairLanes = uint64_t __attribute__((vector_size(4 * N)));

constexpr int kQuad = 4;
constexpr uint32_t kEven = 0x00ff00ff;
constexpr int kFixedShift = 16;
constexpr float kFarthestPixel = 1e6f;
constexpr uintptr_t kMemoryLine = 64;  // Bytes that the processor reads at once.
// A row of a copy is short, and each starts far from the last: asking for a row's memory a few rows ahead of its blend
// has it there by then.
constexpr int kCopyRowsAhead = 2;

#if defined(__x86_64__)
constexpr int kEight = 8;
// Whether the processor has AVX2, asked once; and whether the loops take eight pixels at a time.
const bool g_HasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
std::atomic<bool> g_EightLanes = g_HasAvx2;
#endif

template <int N>
[[gnu::always_inline]] inline void Load(Lanes<N>& lanes, const Pixel* from) {
  std::memcpy(&lanes, from, sizeof lanes);
}

template <int N>
[[gnu::always_inline]] inline void Store(Pixel* to, const Lanes<N>& lanes) {
  std::memcpy(to, &lanes, sizeof lanes);
}

// Blue and red times `even`, green and alpha times `odd`; 256 keeps a channel as it is.
template <int N>
[[gnu::always_inline]] inline void Scale(Lanes<N>& pixels, const Lanes<N>& even, const Lanes<N>& odd) {
  using Channels = ChannelLanes<N>;
  pixels = Lanes<N>(Channels(pixels & kEven) * Channels(even) >> 8) |
           (Lanes<N>((Channels(pixels) >> 8) * Channels(odd)) & ~kEven);
}

uint32_t Factors(uint32_t twoChannels) { return twoChannels + (twoChannels >> 7 & 0x00010001); }

// `above` becomes itself over `below`.
template <int N>
[[gnu::always_inline]] inline void PutOver(Lanes<N>& above, const Lanes<N>& below) {
  Lanes<N> rest = 255 - (above >> 24);
  rest += rest >> 7;
  rest |= rest << 16;
  Lanes<N> under = below;
  Scale<N>(under, rest, rest);
  above += under;
}

Pixel Tinted(Pixel pixel, Pixel tint) {
  Quad tinted{pixel};
  Scale<kQuad>(tinted, Quad{} + Factors(tint & kEven), Quad{} + Factors(tint >> 8 & kEven));
  return tinted[0];
}

// Whether the `N` pixels from `pixels` on are all transparent, or all opaque.
template <int N>
[[gnu::always_inline]] inline bool AllClear(const Pixel* pixels) {
  uint64_t halves[N / 2];
  std::memcpy(halves, pixels, sizeof halves);
  uint64_t any = 0;
  for (const uint64_t half : halves) any |= half;
  return any == 0;
}

template <int N>
[[gnu::always_inline]] inline bool AllOpaque(const Pixel* pixels) {
  constexpr uint64_t kOpaque = 0xff000000ff000000;
  uint64_t halves[N / 2];
  std::memcpy(halves, pixels, sizeof halves);
  uint64_t all = kOpaque;
  for (const uint64_t half : halves) all &= half;
  return all == kOpaque;
}

template <int N>
[[gnu::always_inline]] inline void BlendLanes(Pixel* target, const Pixel* source, bool tinted, uint32_t even,
                                              uint32_t odd) {
  if (AllClear<N>(source)) return;
  Lanes<N> above;
  Load<N>(above, source);
  if (tinted || !AllOpaque<N>(source)) {
    Lanes<N> below;
    Load<N>(below, target);
    if (tinted) Scale<N>(above, Lanes<N>{} + even, Lanes<N>{} + odd);
    PutOver<N>(above, below);
  }
  Store<N>(target, above);
}

template <int N>
[[gnu::always_inline]] inline void BlendRowIn(Pixel* target, const Pixel* source, int count, Pixel tint) {
  const bool tinted = tint != kWhitePixel;
  const uint32_t even = Factors(tint & kEven), odd = Factors(tint >> 8 & kEven);
  int i = 0;
  for (; i + N <= count; i += N) BlendLanes<N>(target + i, source + i, tinted, even, odd);
  if constexpr (N > kQuad) {
    if (i + kQuad <= count) {
      BlendLanes<kQuad>(target + i, source + i, tinted, even, odd);
      i += kQuad;
    }
  }
  for (; i < count; ++i) target[i] = Over(tinted ? Tinted(source[i], tint) : source[i], target[i]);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void BlendRowInEight(Pixel* target, const Pixel* source, int count, Pixel tint) {
  BlendRowIn<kEight>(target, source, count, tint);
}
#endif

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
#if defined(__x86_64__)
  if (g_EightLanes.load(std::memory_order_relaxed)) return BlendRowInEight(target, source, count, tint);
#endif
  BlendRowIn<kQuad>(target, source, count, tint);
}

// The pixels at x and x + 1 of a row; what lies outside the bitmap is transparent.
uint64_t PairAtEdge(const Bitmap& source, int x, int y) {
  if (y < 0 || y >= source.Height()) return 0;
  const auto at = [&](int i) -> uint64_t { return i >= 0 && i < source.Width() ? source.At(i, y) : 0; };
  return at(x) | at(x + 1) << 32;
}

Pixel Bilinear(uint64_t upper, uint64_t lower, uint16_t across, uint16_t down) {
  const auto widen = [](uint64_t pair) { return __builtin_convertvector(__builtin_bit_cast(PairBytes, pair), Wide); };
  const Wide pair = (widen(upper) * static_cast<uint16_t>(256 - down) + widen(lower) * down) >> 8;
  const Wide right = __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7);
  const Wide mixed = (pair * static_cast<uint16_t>(256 - across) + right * across) >> 8;
  return static_cast<Pixel>(__builtin_bit_cast(uint64_t, __builtin_convertvector(mixed, PairBytes)));
}

// Pairs of pixels mixed: `from` becomes `weight` / 256 of the way to `to`; the weights are 1 to 256. Works as
// Bilinear does, channel by channel, so that both give the same pixels.
template <int N>
[[gnu::always_inline]] inline void MixTowards(Lanes<N>& from, const Lanes<N>& to, const Lanes<N>& weight) {
  using Channels = ChannelLanes<N>;
  // Each channel sits in a 16-bit lane of its own, where its products fit, so the multiplies are 16-bit ones.
  const Channels rest = Channels((256 - weight) * 0x00010001u), ahead = Channels(weight * 0x00010001u);
  const Lanes<N> even = Lanes<N>((Channels(from & kEven) * rest + Channels(to & kEven) * ahead) >> 8);
  const Lanes<N> odd = Lanes<N>(Channels(from >> 8 & kEven) * rest + Channels(to >> 8 & kEven) * ahead) & ~kEven;
  from = even | odd;
}

// One pixel, as a lane of MixTowards.
Pixel Mixed(Pixel from, Pixel to, uint32_t weight) {
  Quad mixed = Quad{} + from;
  MixTowards<kQuad>(mixed, Quad{} + to, Quad{} + weight);
  return mixed[0];
}

// Of `N` pairs of neighbouring pixels, the left ones into one vector and the right ones into another. Vectors made of
// whole values: a vector filled in one lane at a time would go through memory.
template <int N>
[[gnu::always_inline]] inline void SplitPairs(const uint64_t (&pairs)[N], Lanes<N>& left, Lanes<N>& right) {
  if constexpr (N == kQuad) {
    const Quad first = Quad(PairLanes<kQuad>{pairs[0], pairs[1]}), second = Quad(PairLanes<kQuad>{pairs[2], pairs[3]});
    left = __builtin_shufflevector(first, second, 0, 2, 4, 6);
    right = __builtin_shufflevector(first, second, 1, 3, 5, 7);
  } else {
    const Lanes<N> first = Lanes<N>(PairLanes<N>{pairs[0], pairs[1], pairs[2], pairs[3]});
    const Lanes<N> second = Lanes<N>(PairLanes<N>{pairs[4], pairs[5], pairs[6], pairs[7]});
    left = __builtin_shufflevector(first, second, 0, 2, 4, 6, 8, 10, 12, 14);
    right = __builtin_shufflevector(first, second, 1, 3, 5, 7, 9, 11, 13, 15);
  }
}

// How far a place in the fixed point lies past its pixel, in 256ths.
uint32_t Fraction(int64_t at) { return static_cast<uint32_t>(at >> 8 & 0xff); }

// The fractions of `N` places a step apart from `at`.
template <int N>
[[gnu::always_inline]] inline void Fractions(Lanes<N>& fractions, int64_t at, int64_t step) {
  if constexpr (N == kQuad) {
    fractions = Quad{Fraction(at), Fraction(at + step), Fraction(at + 2 * step), Fraction(at + 3 * step)};
  } else {
    fractions = Lanes<N>{Fraction(at),
                         Fraction(at + step),
                         Fraction(at + 2 * step),
                         Fraction(at + 3 * step),
                         Fraction(at + 4 * step),
                         Fraction(at + 5 * step),
                         Fraction(at + 6 * step),
                         Fraction(at + 7 * step)};
  }
}

// `N` pixels of an upright row from the source rows mixed, each mixing the two neighbours in `mixed` of its place,
// `at` for the first, counted from the start of `mixed`; `last` is the last place that a pair may start at.
template <int N>
[[gnu::always_inline]] inline void UprightLanes(const Pixel* mixed, int last, int64_t at, int64_t step, Pixel* out) {
  uint64_t pairs[N];
  for (int lane = 0; lane < N; ++lane) {
    const int k = std::clamp(static_cast<int>((at + lane * step) >> kFixedShift), 0, last);
    std::memcpy(&pairs[lane], mixed + k, sizeof pairs[lane]);
  }
  Lanes<N> left, right, across;
  SplitPairs<N>(pairs, left, right);
  Fractions<N>(across, at, step);
  MixTowards<N>(left, right, across);
  Store<N>(out, left);
}

// Along an upright row both source rows stay the same: they are mixed once for the columns that the row reads, with a
// transparent column at either side, and then each pixel mixes two neighbours of that.
template <int N>
[[gnu::always_inline]] inline void SampleUprightRowIn(const Bitmap& source, int y, int64_t u, int64_t stepU,
                                                      uint16_t down, Pixel* out, int count,
                                                      std::vector<Pixel>& mixedRow) {
  const int width = source.Width();
  const int64_t last = u + stepU * (count - 1);
  const int from = std::clamp(static_cast<int>(std::min(u, last) >> kFixedShift), -2, width - 1);
  const int to = std::clamp(static_cast<int>(std::max(u, last) >> kFixedShift) + 1, 0, width);
  const int begin = std::max(from, 0), end = std::min(to + 1, width);
  // mixed[k] is column from + k, for k in [0, to - from + 1]; outside [0, width) it is transparent, and so is what the
  // source rows are not mixed for.
  const size_t read = static_cast<size_t>(to - from + 2);
  if (mixedRow.size() < read) mixedRow.resize(read);
  Pixel* mixed = mixedRow.data();
  std::fill(mixed, mixed + (begin - from), 0);
  std::fill(mixed + (end - from), mixed + read, 0);
  const Pixel* upper = source.Row(y);
  const Pixel* lower = source.Row(y + 1);
  const Lanes<N> downs = Lanes<N>{} + down;
  int x = begin;
  for (; x + N <= end; x += N) {
    Lanes<N> above, below;
    Load<N>(above, upper + x);
    Load<N>(below, lower + x);
    MixTowards<N>(above, below, downs);
    Store<N>(mixed + (x - from), above);
  }
  for (; x < end; ++x) mixed[x - from] = Mixed(upper[x], lower[x], down);

  int i = 0;
  for (; i + N <= count; i += N, u += N * stepU)
    UprightLanes<N>(mixed, to - from, u - (int64_t{from} << kFixedShift), stepU, out + i);
  if constexpr (N > kQuad) {
    if (i + kQuad <= count) {
      UprightLanes<kQuad>(mixed, to - from, u - (int64_t{from} << kFixedShift), stepU, out + i);
      i += kQuad;
      u += kQuad * stepU;
    }
  }
  for (; i < count; ++i, u += stepU) {
    const int k = std::clamp(static_cast<int>(u >> kFixedShift) - from, 0, to - from);
    out[i] = Mixed(mixed[k], mixed[k + 1], static_cast<uint32_t>(u >> 8 & 0xff));
  }
}

// The pixels at x and x + 1 of the rows at and below a place in the fixed point.
void PairsAt(const Bitmap& source, int64_t atU, int64_t atV, uint64_t& upper, uint64_t& lower) {
  const unsigned width = source.Width(), height = source.Height();
  const int x = static_cast<int>(atU >> kFixedShift), y = static_cast<int>(atV >> kFixedShift);
  if (static_cast<unsigned>(x) < width - 1 && static_cast<unsigned>(y) < height - 1) {
    const Pixel* pixels = source.Row(0);
    std::memcpy(&upper, pixels + y * width + x, sizeof upper);
    std::memcpy(&lower, pixels + (y + 1) * width + x, sizeof lower);
  } else {
    upper = PairAtEdge(source, x, y);
    lower = PairAtEdge(source, x, y + 1);
  }
}

#if defined(__x86_64__)
// The low halves of the four 64-bit lanes of `low` and then of `high`.
[[gnu::target("avx2")]] __m256i LowHalves(__m256i low, __m256i high) {
  const __m256i pick = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  return _mm256_permute2x128_si256(_mm256_permutevar8x32_epi32(low, pick), _mm256_permutevar8x32_epi32(high, pick),
                                   0x20);
}

// Of eight pairs of neighbouring pixels, four in `first` and four in `second`, the left ones and the right ones.
[[gnu::target("avx2")]] void SplitGathered(__m256i first, __m256i second, __m256i& left, __m256i& right) {
  const Lanes<kEight> a = Lanes<kEight>(first), b = Lanes<kEight>(second);
  left = __m256i(__builtin_shufflevector(a, b, 0, 2, 4, 6, 8, 10, 12, 14));
  right = __m256i(__builtin_shufflevector(a, b, 1, 3, 5, 7, 9, 11, 13, 15));
}

// Pixels read as a run of a row, which eight places along a line read from where they lie close together.
constexpr int kRunRead = 16;
struct RowRun {
  __m256i low, high;

  [[gnu::target("avx2")]] static RowRun At(const Pixel* from) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + kEight))};
  }
  // The pixels at `at`, 0 to 15, in the run.
  [[gnu::target("avx2")]] __m256i Picked(__m256i at) const {
    // The shuffle looks at the three low bits of each place; the fourth says which half the pixel lies in.
    const __m256i fromLow = _mm256_permutevar8x32_epi32(low, at), fromHigh = _mm256_permutevar8x32_epi32(high, at);
    return Chosen(fromLow, fromHigh, _mm256_slli_epi32(at, 28));
  }
  // Of `a` and `b`, lane by lane, `b` where the lane's top bit is set in `which`.
  [[gnu::target("avx2")]] static __m256i Chosen(__m256i a, __m256i b, __m256i which) {
    return _mm256_castps_si256(
        _mm256_blendv_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), _mm256_castsi256_ps(which)));
  }
};
constexpr auto Chosen = RowRun::Chosen;

// Eight pixels of a row that is not upright, as SampleRowIn does them, from the place (`u`, `v`) on, where all eight
// places lie inside the source with their neighbours. False, with nothing done, where not. Where the eight lie along
// one or two neighbouring rows, close together, as they do in art turned a little, their pixels are picked out of runs
// of those rows; elsewhere each pair is loaded alone.
[[gnu::target("avx2"), gnu::always_inline]] inline bool TurnedEightInside(const Bitmap& source, int64_t u, int64_t v,
                                                                          int64_t stepU, int64_t stepV, Pixel* out) {
  const unsigned width = source.Width(), height = source.Height();
  const Pixel* pixels = source.Row(0);
  const __m256i stepsU = _mm256_setr_epi64x(0, stepU, 2 * stepU, 3 * stepU);
  const __m256i stepsV = _mm256_setr_epi64x(0, stepV, 2 * stepV, 3 * stepV);
  const __m256i halfU = _mm256_set1_epi64x(4 * stepU), halfV = _mm256_set1_epi64x(4 * stepV);
  // Unsigned comparisons, as signed ones with the top bit turned.
  const __m256i signBit = _mm256_set1_epi32(static_cast<int>(0x80000000u));
  const __m256i lastX = _mm256_set1_epi32(static_cast<int>((width - 1) ^ 0x80000000u));
  const __m256i lastY = _mm256_set1_epi32(static_cast<int>((height - 1) ^ 0x80000000u));
  const __m256i rowStep = _mm256_set1_epi32(static_cast<int>(width));
  const __m256i lowU = _mm256_add_epi64(_mm256_set1_epi64x(u), stepsU), highU = _mm256_add_epi64(lowU, halfU);
  const __m256i lowV = _mm256_add_epi64(_mm256_set1_epi64x(v), stepsV), highV = _mm256_add_epi64(lowV, halfV);
  const __m256i x = LowHalves(_mm256_srli_epi64(lowU, kFixedShift), _mm256_srli_epi64(highU, kFixedShift));
  const __m256i y = LowHalves(_mm256_srli_epi64(lowV, kFixedShift), _mm256_srli_epi64(highV, kFixedShift));
  const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(lastX, _mm256_xor_si256(x, signBit)),
                                          _mm256_cmpgt_epi32(lastY, _mm256_xor_si256(y, signBit)));
  if (_mm256_movemask_epi8(inside) != -1) return false;
  __m256i upperLeft, upperRight, lowerLeft, lowerRight;
  // The places run along a line, so the first and the last of them bound the rest.
  const int64_t lastU = u + (kEight - 1) * stepU, lastV = v + (kEight - 1) * stepV;
  const int left = static_cast<int>(std::min(u, lastU) >> kFixedShift);
  const int right = static_cast<int>(std::max(u, lastU) >> kFixedShift);
  const int top = static_cast<int>(std::min(v, lastV) >> kFixedShift);
  const int bottom = static_cast<int>(std::max(v, lastV) >> kFixedShift);
  if (right + 1 < left + kRunRead && static_cast<unsigned>(left + kRunRead) <= width && bottom <= top + 1) {
    const __m256i at = _mm256_sub_epi32(x, _mm256_set1_epi32(left));
    const __m256i next = _mm256_add_epi32(at, _mm256_set1_epi32(1));
    const Pixel* first = pixels + static_cast<ptrdiff_t>(top) * width + left;
    const RowRun upper = RowRun::At(first), lower = RowRun::At(first + width);
    upperLeft = upper.Picked(at);
    upperRight = upper.Picked(next);
    lowerLeft = lower.Picked(at);
    lowerRight = lower.Picked(next);
    if (bottom > top) {
      // Those that lie a row lower read the rows below.
      const RowRun below = RowRun::At(first + 2 * static_cast<ptrdiff_t>(width));
      const __m256i moved = _mm256_cmpgt_epi32(y, _mm256_set1_epi32(top));
      upperLeft = Chosen(upperLeft, lowerLeft, moved);
      upperRight = Chosen(upperRight, lowerRight, moved);
      lowerLeft = Chosen(lowerLeft, below.Picked(at), moved);
      lowerRight = Chosen(lowerRight, below.Picked(next), moved);
    }
  } else {
    // Loaded one by one: this costs fewer cycles than the processor's gathers, which some processors do slowly.
    alignas(32) int32_t places[2 * kEight];
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y, rowStep), x);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places), at);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places + kEight), _mm256_add_epi32(at, rowStep));
    const auto pair = [&](int lane) {
      long long both;
      std::memcpy(&both, pixels + places[lane], sizeof both);
      return both;
    };
    const __m256i upper0 = _mm256_setr_epi64x(pair(0), pair(1), pair(2), pair(3));
    const __m256i upper1 = _mm256_setr_epi64x(pair(4), pair(5), pair(6), pair(7));
    const __m256i lower0 = _mm256_setr_epi64x(pair(8), pair(9), pair(10), pair(11));
    const __m256i lower1 = _mm256_setr_epi64x(pair(12), pair(13), pair(14), pair(15));
    SplitGathered(upper0, upper1, upperLeft, upperRight);
    SplitGathered(lower0, lower1, lowerLeft, lowerRight);
  }
  const __m256i any = _mm256_or_si256(_mm256_or_si256(upperLeft, upperRight), _mm256_or_si256(lowerLeft, lowerRight));
  if (_mm256_testz_si256(any, any)) {
    std::memset(out, 0, kEight * sizeof(Pixel));
    return true;
  }
  Lanes<kEight> upperLeftLanes = Lanes<kEight>(upperLeft), upperRightLanes = Lanes<kEight>(upperRight);
  const Lanes<kEight> lowerLeftLanes = Lanes<kEight>(lowerLeft), lowerRightLanes = Lanes<kEight>(lowerRight);
  const Lanes<kEight> down = Lanes<kEight>(LowHalves(lowV, highV)) >> 8 & 0xff;
  const Lanes<kEight> across = Lanes<kEight>(LowHalves(lowU, highU)) >> 8 & 0xff;
  MixTowards<kEight>(upperLeftLanes, lowerLeftLanes, down);
  MixTowards<kEight>(upperRightLanes, lowerRightLanes, down);
  MixTowards<kEight>(upperLeftLanes, upperRightLanes, across);
  Store<kEight>(out, upperLeftLanes);
  return true;
}

// Eight pixels of a row that is not upright at a time, as SampleRowIn does them. Where the row is eight long or more,
// its last few are done as its last eight, which gives those before them again as they were. Gives how many it did.
[[gnu::target("avx2")]] int SampleTurnedEight(const Bitmap& source, int64_t u, int64_t v, int64_t stepU, int64_t stepV,
                                              Pixel* out, int count) {
  int i = 0;
  for (; i + kEight <= count; i += kEight, u += kEight * stepU, v += kEight * stepV) {
    if (TurnedEightInside(source, u, v, stepU, stepV, out + i)) continue;
    uint64_t upper[kEight], lower[kEight];
    uint64_t any = 0;
    for (int lane = 0; lane < kEight; ++lane) {
      PairsAt(source, u + lane * stepU, v + lane * stepV, upper[lane], lower[lane]);
      any |= upper[lane] | lower[lane];
    }
    if (any == 0) {
      std::memset(out + i, 0, kEight * sizeof(Pixel));
      continue;
    }
    Lanes<kEight> upperLeft, upperRight, lowerLeft, lowerRight;
    SplitPairs<kEight>(upper, upperLeft, upperRight);
    SplitPairs<kEight>(lower, lowerLeft, lowerRight);
    Lanes<kEight> down, across;
    Fractions<kEight>(down, v, stepV);
    Fractions<kEight>(across, u, stepU);
    MixTowards<kEight>(upperLeft, lowerLeft, down);
    MixTowards<kEight>(upperRight, lowerRight, down);
    MixTowards<kEight>(upperLeft, upperRight, across);
    Store<kEight>(out + i, upperLeft);
  }
  if (i < count && count >= kEight) {
    const int back = i - (count - kEight);
    if (TurnedEightInside(source, u - back * stepU, v - back * stepV, stepU, stepV, out + count - kEight)) return count;
  }
  return i;
}
#endif

// From the `first` step on: the steps are whole numbers of the fixed point, so each pixel's place does not depend on
// where the row was cut.
template <int N>
[[gnu::always_inline]] inline void SampleRowIn(const Bitmap& source, Vector2 start, Vector2 step, int first, Pixel* out,
                                               int count, std::vector<Pixel>& mixedRow) {
  const auto fixed = [](float value) { return static_cast<int64_t>(value * (1 << kFixedShift)); };
  const int64_t stepU = fixed(step.x), stepV = fixed(step.y);
  const unsigned height = source.Height();
  int64_t u = fixed(start.x) + stepU * first, v = fixed(start.y) + stepV * first;
  if (const int y = static_cast<int>(v >> kFixedShift); stepV == 0 && static_cast<unsigned>(y) < height - 1) {
    return SampleUprightRowIn<N>(source, y, u, stepU, static_cast<uint16_t>(v >> 8 & 0xff), out, count, mixedRow);
  }
  const auto pairs = [&](int64_t atU, int64_t atV, uint64_t& upper, uint64_t& lower) {
    PairsAt(source, atU, atV, upper, lower);
  };
  // Four pixels at a time, after those that go eight at a time: their four neighbours are gathered into lanes and
  // mixed down, then across, as Bilinear mixes them one pixel at a time.
  int i = 0;
#if defined(__x86_64__)
  if constexpr (N == kEight) {
    i = SampleTurnedEight(source, u, v, stepU, stepV, out, count);
    u += i * stepU;
    v += i * stepV;
  }
#endif
  for (; i + kQuad <= count; i += kQuad, u += kQuad * stepU, v += kQuad * stepV) {
    uint64_t upper[kQuad], lower[kQuad];
    uint64_t any = 0;
    for (int lane = 0; lane < kQuad; ++lane) {
      pairs(u + lane * stepU, v + lane * stepV, upper[lane], lower[lane]);
      any |= upper[lane] | lower[lane];
    }
    // Much of a rotated part is the clear margin around it.
    if (any == 0) {
      std::memset(out + i, 0, kQuad * sizeof(Pixel));
      continue;
    }
    Quad upperLeft, upperRight, lowerLeft, lowerRight, down, across;
    SplitPairs<kQuad>(upper, upperLeft, upperRight);
    SplitPairs<kQuad>(lower, lowerLeft, lowerRight);
    Fractions<kQuad>(down, v, stepV);
    Fractions<kQuad>(across, u, stepU);
    MixTowards<kQuad>(upperLeft, lowerLeft, down);
    MixTowards<kQuad>(upperRight, lowerRight, down);
    MixTowards<kQuad>(upperLeft, upperRight, across);
    Store<kQuad>(out + i, upperLeft);
  }
  for (; i < count; ++i, u += stepU, v += stepV) {
    uint64_t upper, lower;
    pairs(u, v, upper, lower);
    out[i] = (upper | lower) == 0 ? 0 : Bilinear(upper, lower, u >> 8 & 0xff, v >> 8 & 0xff);
  }
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void SampleRowInEight(const Bitmap& source, Vector2 start, Vector2 step, int first, Pixel* out,
                                              int count, std::vector<Pixel>& mixedRow) {
  SampleRowIn<kEight>(source, start, step, first, out, count, mixedRow);
}
#endif

void SampleRow(const Bitmap& source, Vector2 start, Vector2 step, int first, Pixel* out, int count,
               std::vector<Pixel>& mixedRow) {
#if defined(__x86_64__)
  if (g_EightLanes.load(std::memory_order_relaxed)) {
    return SampleRowInEight(source, start, step, first, out, count, mixedRow);
  }
#endif
  SampleRowIn<kQuad>(source, start, step, first, out, count, mixedRow);
}

// std::ceil, but without a call where the processor has no instruction for it; the same number, but for the sign of
// a zero.
float CeilOf(float value) {
  constexpr float kAllWhole = 8388608;  // 2^23: every float this far from 0 is a whole number.
  if (!(std::abs(value) < kAllWhole)) return value;
  const float whole = static_cast<float>(static_cast<int32_t>(value));
  return whole < value ? whole + 1 : whole;
}

// Narrows [first, last) to the steps at which `start + i * step` can touch a source that is `size` long.
void NarrowToSource(float start, float step, int size, float& first, float& last) {
  if (step == 0) {
    if (start <= -1 || start >= size) last = first;
    return;
  }
  const float enter = (-1 - start) / step, leave = (size - start) / step;
  first = std::max(first, CeilOf(std::min(enter, leave)));
  last = std::min(last, CeilOf(std::max(enter, leave)));
}

PixelRect Enclosing(std::initializer_list<Vector2> points) {
  Vector2 low{kFarthestPixel, kFarthestPixel}, high = -low;
  for (const Vector2& point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  const auto whole = [](float value) { return static_cast<int>(std::clamp(value, -kFarthestPixel, kFarthestPixel)); };
  return {whole(std::floor(low.x)), whole(std::floor(low.y)), whole(std::ceil(high.x)), whole(std::ceil(high.y))};
}

// One side of a triangle, in sixteenths of a pixel. Whole numbers give a shared side to exactly one of two triangles.
class Edge {
 public:
  Edge(Vector2 from, Vector2 to)
      : m_X(Fixed(from.x)), m_Y(Fixed(from.y)), m_Dx(Fixed(to.x) - m_X), m_Dy(Fixed(to.y) - m_Y) {}

  int64_t AtPixel(int x, int y) const { return m_Dx * (y * 16 + 8 - m_Y) - m_Dy * (x * 16 + 8 - m_X); }
  bool Admits(int64_t value) const { return value > 0 || (value == 0 && (m_Dy < 0 || (m_Dy == 0 && m_Dx > 0))); }

 private:
  static int64_t Fixed(float value) { return std::llround(std::clamp(value, -kFarthestPixel, kFarthestPixel) * 16); }

  int64_t m_X, m_Y, m_Dx, m_Dy;
};

// Moves by whole pixels, mirrored or not, leave nothing to filter: each source pixel lands on one target pixel.
bool IsWholePixelMove(const Affine& transform) {
  constexpr float kExact = 1e-4f;
  const auto whole = [&](float value) { return std::abs(value - std::round(value)) < kExact; };
  return std::abs(std::abs(transform.xAxis.x) - 1) < kExact && std::abs(std::abs(transform.yAxis.y) - 1) < kExact &&
         std::abs(transform.xAxis.y) < kExact && std::abs(transform.yAxis.x) < kExact && whole(transform.origin.x) &&
         whole(transform.origin.y);
}

// The part of `area` that the `covered` rectangles leave showing, as far as a rectangle can say: it loses the rows or
// columns that one of them covers from side to side at an edge, and it all when one covers it whole.
PixelRect LeftShowing(PixelRect area, const std::vector<PixelRect>& covered) {
  for (bool cut = true; cut && !area.IsEmpty();) {
    cut = false;
    for (const PixelRect& over : covered) {
      const bool across = over.left <= area.left && over.right >= area.right;
      const bool down = over.top <= area.top && over.bottom >= area.bottom;
      if (across && over.top <= area.top && over.bottom > area.top) {
        area.top = over.bottom;
      } else if (across && over.bottom >= area.bottom && over.top < area.bottom) {
        area.bottom = over.top;
      } else if (down && over.left <= area.left && over.right > area.left) {
        area.left = over.right;
      } else if (down && over.right >= area.right && over.left < area.right) {
        area.right = over.left;
      } else {
        continue;
      }
      cut = true;
      if (area.IsEmpty()) return {};
    }
  }
  return area;
}

// Keeps the largest few, which cover the most.
void AddCovered(const PixelRect& rect, std::vector<PixelRect>& covered) {
  constexpr size_t kMostKept = 12;
  if (rect.IsEmpty()) return;
  const auto size = [](const PixelRect& r) { return static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top); };
  if (covered.size() < kMostKept) return covered.push_back(rect);
  const auto smallest = std::ranges::min_element(covered, {}, size);
  if (size(*smallest) < size(rect)) *smallest = rect;
}

// Where a blend of `source` leaves the target opaque: the source's opaque middle, when the tint is opaque too.
PixelRect SolidOfCopy(const Bitmap& source, int left, int top, Pixel tint, const PixelRect& box) {
  if (tint >> 24 != 0xff) return {};
  const PixelRect& solid = source.Solid();
  return box.Intersection({left + solid.left, top + solid.top, left + solid.right, top + solid.bottom});
}

// A filtered pixel mixes the two source pixels on either side of where its middle falls, so it is opaque where those
// lie within the opaque middle; a pixel more is left at each side, for rounding. For a turned blend, only when it is
// turned so little that its sides stray less than half a pixel from upright over the whole blend.
PixelRect SolidOfDraw(const Bitmap& source, const Affine& toTarget, Pixel tint, const PixelRect& box) {
  constexpr float kMostStray = 0.5f;
  const PixelRect& solid = source.Solid();
  if (tint >> 24 != 0xff || solid.IsEmpty()) return {};
  const Affine toSource = toTarget.Inverse();
  const float across = static_cast<float>(solid.right - solid.left),
              down = static_cast<float>(solid.bottom - solid.top);
  const float boxAcross = static_cast<float>(box.right - box.left), boxDown = static_cast<float>(box.bottom - box.top);
  if (std::abs(toTarget.xAxis.y) * across + std::abs(toTarget.yAxis.x) * down > kMostStray ||
      std::abs(toSource.xAxis.y) * boxAcross + std::abs(toSource.yAxis.x) * boxDown > kMostStray) {
    return {};
  }
  // Sample places run from the pixel's middle; a sample at s mixes floor(s) and floor(s) + 1.
  const Vector2 low(solid.left + 1 + 0.5f, solid.top + 1 + 0.5f), high(solid.right - 2 + 0.5f, solid.bottom - 2 + 0.5f);
  if (high.x < low.x || high.y < low.y) return {};
  const Vector2 a = toTarget.Apply(low), b = toTarget.Apply(high);
  const auto first = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)) + 1; };
  const auto last = [](float edge) { return static_cast<int>(std::floor(edge - 0.5f)); };
  const PixelRect inside{first(std::min(a.x, b.x)), first(std::min(a.y, b.y)), last(std::max(a.x, b.x)),
                         last(std::max(a.y, b.y))};
  return box.Intersection(inside);
}

const Bitmap* g_RecordedTarget = nullptr;
std::vector<Compositor::BlendCopy>* g_Recording = nullptr;

// The target of a compositor that only keeps: nothing is ever drawn on it.
Bitmap& NoPixels() {
  static Bitmap none;
  return none;
}

}  // namespace

void Compositor::AllowEightLanes(bool allow) {
#if defined(__x86_64__)
  g_EightLanes = allow && g_HasAvx2;
#endif
}

void Compositor::RecordBlends(const Bitmap* target, std::vector<BlendCopy>* into) {
  g_RecordedTarget = into ? target : nullptr;
  g_Recording = into;
}

bool Compositor::RecordsBlendsOf(const Bitmap& target) { return g_RecordedTarget == &target; }

Compositor::Compositor(const PixelRect& bounds, BlendList& kept) : Compositor(NoPixels()) {
  m_Bounds = m_Clip = bounds;
  m_Kept = &kept;
}

const Bitmap& Compositor::Hold(Bitmap& bitmap) {
  if (!m_Kept) return bitmap;
  return m_Kept->m_Held.emplace_back(std::move(bitmap));
}

size_t Compositor::KeptCount() const { return m_Kept ? m_Kept->Size() : 0; }

PixelRect Compositor::KeptBoxSince(size_t first) const {
  PixelRect box;
  for (size_t i = first; m_Kept && i < m_Kept->m_Blends.size(); ++i) {
    const PixelRect& each = m_Kept->m_Blends[i].box;
    box = box.IsEmpty() ? each
                        : PixelRect{std::min(box.left, each.left), std::min(box.top, each.top),
                                    std::max(box.right, each.right), std::max(box.bottom, each.bottom)};
  }
  return box;
}

void BlendList::Clear() {
  m_Blends.clear();
  m_ToMake.clear();
  m_Held.clear();
  m_ListedByRows = false;
}

void BlendList::ListByRows(int height) {
  const size_t strips = static_cast<size_t>(std::max(0, height + kStripRows - 1) / kStripRows);
  m_ByStrip.resize(strips);
  for (std::vector<uint32_t>& strip : m_ByStrip) strip.clear();
  for (size_t i = 0; i < m_Blends.size(); ++i) {
    const PixelRect& box = m_Blends[i].box;
    const int first = std::max(0, box.top / kStripRows);
    const int last = std::min(static_cast<int>(strips), (box.bottom + kStripRows - 1) / kStripRows);
    for (int strip = first; strip < last; ++strip) m_ByStrip[strip].push_back(static_cast<uint32_t>(i));
  }
  m_ListedByRows = true;
}

int64_t BlendList::Work(const PixelRect& part) const {
  // Sampling a pixel between four source pixels, or cutting one to a fill, costs about as much as blending three that
  // are copied.
  constexpr int64_t kFilteredWork = 3;
  const auto area = [](const PixelRect& r) { return r.IsEmpty() ? 0 : int64_t{r.right - r.left} * (r.bottom - r.top); };
  int64_t work = area(part);  // The background it starts from.
  const int lastStrip = std::min(static_cast<int>(m_ByStrip.size()), (part.bottom + kStripRows - 1) / kStripRows);
  for (int strip = std::max(0, part.top / kStripRows); strip < lastStrip; ++strip) {
    // A blend of several strips is counted in each only for the rows of that strip.
    const PixelRect rows = part.Intersection({part.left, strip * kStripRows, part.right, (strip + 1) * kStripRows});
    for (const uint32_t i : m_ByStrip[strip]) {
      const Blend& blend = m_Blends[i];
      const bool filtered = blend.kind == Kind::Draw || !blend.cut.IsNone();
      work += area(blend.box.Intersection(rows)) * (filtered ? kFilteredWork : 1);
    }
  }
  return work;
}

void BlendList::Do(Compositor& compositor, const Blend& blend) {
  switch (blend.kind) {
    case Kind::Fill:
      compositor.Fill(blend.box, blend.color);
      break;
    case Kind::Copy:
      compositor.Copy(*blend.source, blend.left, blend.top, blend.color, blend.cut);
      break;
    case Kind::Draw:
      compositor.Draw(*blend.source, blend.toTarget, blend.color, blend.cut);
      break;
  }
}

void BlendList::ReplayWhole(Bitmap& target, const PixelRect& part, Pixel background) const {
  target.FillArea(part, background);
  Compositor compositor(target);
  for (const Blend& blend : m_Blends) {
    if (blend.box.Intersection(part).IsEmpty()) continue;
    compositor.SetClip(blend.clip.Intersection(part));
    Do(compositor, blend);
  }
}

// The samples of a filtered blend: its drawing's whole area within the target, transparent where it reads nothing.
struct BlendList::Samples {
  Bitmap samples;
  PixelRect area;
  bool made = false;
  uint64_t listed = 0;  // The frame that last listed them to be made.
};

namespace {

// The source's pixels, the transform's exact bits and the target's size decide every sample.
struct SampledKey {
  uint64_t source;
  std::array<uint32_t, 6> toTarget;
  int width, height;
  std::array<uint32_t, 2> cut;  // Its mode and way, and its share's bits.
  bool operator==(const SampledKey&) const = default;
};

struct SampledKeyHash {
  size_t operator()(const SampledKey& key) const {
    uint64_t hash = key.source * 0x9e3779b97f4a7c15;
    for (const uint32_t part : key.toTarget) hash = (hash ^ part) * 0x100000001b3;
    for (const uint32_t part : key.cut) hash = (hash ^ part) * 0x100000001b3;
    return hash ^ (static_cast<uint64_t>(key.width) << 32 | static_cast<uint32_t>(key.height));
  }
};

// The kept samples by their keys, in one flat table searched in order from where the key's hash points: every filtered
// blend of a frame is looked up, and those not seen are swept out, so the table is read as little memory as can be.
// Only blends that have stayed a few frames are in it (see SeenInARow).
class SampledTable {
 public:
  struct Slot {
    SampledKey key{};
    uint64_t lastFrame = 0;
    int frames = 0;  // In a row, up to the last.
    bool used = false;
    std::unique_ptr<BlendList::Samples> kept;  // Once it has stayed long enough to be worth them.
  };

  // The slot of `key`, or null where there is none.
  Slot* Seek(const SampledKey& key, uint64_t hash) {
    if (m_Slots.empty()) return nullptr;
    const size_t mask = m_Slots.size() - 1;
    for (size_t at = Home(hash);; at = (at + 1) & mask) {
      Slot& slot = m_Slots[at];
      if (!slot.used) return nullptr;
      if (slot.key == key) return &slot;
    }
  }

  // A new slot for `key`, which has none. Valid until the next call. A table that would be more than half full first
  // drops what `stale(slot)` is true of, and grows unless that left it a third full at most, so that it is not swept
  // again soon.
  template <class Stale>
  Slot& Add(const SampledKey& key, uint64_t hash, Stale stale) {
    if ((m_Used + 1) * 2 > m_Slots.size()) {
      EraseIf(stale);
      if ((m_Used + 1) * 3 > m_Slots.size()) Grow();
    }
    const size_t mask = m_Slots.size() - 1;
    size_t at = Home(hash);
    while (m_Slots[at].used) at = (at + 1) & mask;
    m_Slots[at] = {key, 0, 0, true, nullptr};
    ++m_Used;
    return m_Slots[at];
  }

  // Asks for the memory where a search for the key of `hash` starts: the keys of a frame land all over the table.
  void PrefetchHome(uint64_t hash) const {
    if (!m_Slots.empty()) Prefetch(&m_Slots[Home(hash)], sizeof(Slot));
  }

  size_t Bytes() const {
    size_t bytes = m_Slots.size() * sizeof(Slot);
    for (const Slot& slot : m_Slots) {
      if (slot.kept) bytes += slot.kept->samples.Width() * slot.kept->samples.Height() * sizeof(Pixel);
    }
    return bytes;
  }

  // Drops the slots that `stale(slot)` is true of.
  template <class Stale>
  void EraseIf(Stale stale) {
    if (std::ranges::none_of(m_Slots, [&](const Slot& slot) { return slot.used && stale(slot); })) return;
    std::swap(m_Slots, m_Spare);
    m_Slots.clear();
    m_Slots.resize(m_Spare.size());
    m_Used = 0;
    for (Slot& slot : m_Spare) {
      if (slot.used && !stale(slot)) Place(std::move(slot));
    }
    m_Spare.clear();
  }

 private:
  size_t Home(uint64_t hash) const { return (hash * 0x9e3779b97f4a7c15) >> (64 - std::countr_zero(m_Slots.size())); }

  void Place(Slot&& moved) {
    const size_t mask = m_Slots.size() - 1;
    size_t at = Home(SampledKeyHash()(moved.key));
    while (m_Slots[at].used) at = (at + 1) & mask;
    m_Slots[at] = std::move(moved);
    ++m_Used;
  }

  void Grow() {
    std::swap(m_Slots, m_Spare);
    m_Slots.clear();
    m_Slots.resize(std::max<size_t>(64, m_Spare.size() * 2));
    m_Used = 0;
    for (Slot& slot : m_Spare) {
      if (slot.used) Place(std::move(slot));
    }
    m_Spare.clear();
  }

  std::vector<Slot> m_Slots, m_Spare;  // The spare keeps its memory for the next sweep.
  size_t m_Used = 0;
};

// The frames in a row that each key not in the table has been seen in, by its hash alone, kept for the frame after:
// most of a moving crowd's blends are placed anew each frame, or hold a pose for a frame or two, and only a key that
// stays long enough to have its samples kept earns a slot in the table, which then seldom needs sweeping. Two keys of
// one hash count as one: they may then be kept a frame or two early, which changes no pixel.
class SeenInARow {
 public:
  // What this frame counted becomes what the frame before counted; at most `count` keys are counted in this one.
  void NextFrame(size_t count) {
    std::swap(m_Now, m_Before);
    m_Now.assign(std::bit_ceil(std::max<size_t>(16, count * 2)), {});
  }

  // The frames in a row, this one too, that a key of `hash` has been seen in. Counted once a frame.
  int Count(uint64_t hash) {
    const uint64_t mark = hash | 1;  // Never 0, which marks an empty place.
    const size_t mask = m_Now.size() - 1;
    size_t at = Home(hash, m_Now.size());
    for (; m_Now[at].mark != 0; at = (at + 1) & mask) {
      if (m_Now[at].mark == mark) return m_Now[at].frames;
    }
    m_Now[at] = {mark, Before(mark, Home(hash, m_Before.size())) + 1};
    return m_Now[at].frames;
  }

 private:
  struct Place {
    uint64_t mark = 0;
    int frames = 0;
  };

  int Before(uint64_t mark, size_t at) const {
    if (m_Before.empty()) return 0;
    const size_t mask = m_Before.size() - 1;
    for (; m_Before[at].mark != 0; at = (at + 1) & mask) {
      if (m_Before[at].mark == mark) return m_Before[at].frames;
    }
    return 0;
  }
  static size_t Home(uint64_t hash, size_t size) {
    return size == 0 ? 0 : (hash * 0x9e3779b97f4a7c15) >> (64 - std::countr_zero(size));
  }

  std::vector<Place> m_Now, m_Before;  // Each at most half full.
};

SampledTable g_Samples;
SeenInARow g_SeenInARow;
uint64_t g_SampledFrame = 0;
constexpr int kFramesBeforeKept = 4;
// A slot not seen in a frame is only dropped now and then, or when the table would grow: dropping means going over the
// whole table, and a slot seen again after a while counts its frames anew anyway.
constexpr uint64_t kFramesBetweenSweeps = 64;

bool IsStale(const SampledTable::Slot& slot) { return slot.lastFrame + 1 < g_SampledFrame; }

// A source as a cut to a fill leaves it, whole: it is cut once for all the bands that blend it, rather than the rows
// of each band in each, and kept while the same cut of it is blended frame after frame, as a ring that stands still at
// a share. The cut's own bits and the source's pixels decide every pixel of it.
struct KeptCut {
  uint64_t source;
  std::array<uint32_t, 2> cut;  // As in SampledKey.
  uint64_t lastFrame;
  Bitmap pixels;
  FillCut fill;
};

std::vector<std::unique_ptr<KeptCut>> g_Cuts;

std::array<uint32_t, 2> CutBits(const FillCut& cut) {
  return {static_cast<uint32_t>(cut.mode) * 2 + cut.reverse, std::bit_cast<uint32_t>(cut.amount)};
}

}  // namespace

void BlendList::ReuseSamples(const Bitmap& target, const std::vector<PixelRect>& areas) {
  ++g_SampledFrame;
  // Of each strip of rows, the areas that reach into it: a moving frame has many small areas, and each blend looks
  // only at those of its own rows.
  static std::vector<std::vector<uint32_t>> areasByStrip;
  const int strips = std::max(0, target.Height() + kStripRows - 1) / kStripRows;
  areasByStrip.resize(strips);
  for (std::vector<uint32_t>& strip : areasByStrip) strip.clear();
  for (size_t i = 0; i < areas.size(); ++i) {
    const int last = std::min(strips, (areas[i].bottom + kStripRows - 1) / kStripRows);
    for (int strip = std::max(0, areas[i].top / kStripRows); strip < last; ++strip) {
      areasByStrip[strip].push_back(static_cast<uint32_t>(i));
    }
  }
  const auto touchesAreas = [&](const PixelRect& box) {
    const int last = std::min(strips, (box.bottom + kStripRows - 1) / kStripRows);
    for (int strip = std::max(0, box.top / kStripRows); strip < last; ++strip) {
      for (const uint32_t i : areasByStrip[strip]) {
        if (!box.Intersection(areas[i]).IsEmpty()) return true;
      }
    }
    return false;
  };
  m_ToMake.clear();
  std::vector<std::pair<const Samples*, Blend*>> reused;
  // The keys first, so that the slots of those a few places ahead can be asked for while one is looked up.
  struct Looked {
    Blend* blend;
    SampledKey key;
    uint64_t hash;
  };
  static std::vector<Looked> looked;
  looked.clear();
  for (Blend& blend : m_Blends) {
    if (blend.kind != Kind::Draw || blend.source->Serial() == 0 || IsWholePixelMove(blend.toTarget)) continue;
    if (!touchesAreas(blend.box)) continue;
    const Affine& to = blend.toTarget;
    const SampledKey key{blend.source->Serial(),
                         std::bit_cast<std::array<uint32_t, 6>>(std::array<float, 6>{
                             to.xAxis.x, to.xAxis.y, to.yAxis.x, to.yAxis.y, to.origin.x, to.origin.y}),
                         target.Width(), target.Height(), CutBits(blend.cut)};
    looked.push_back({&blend, key, SampledKeyHash()(key)});
  }
  g_SeenInARow.NextFrame(looked.size());
  constexpr size_t kLookedAhead = 8;
  for (size_t i = 0; i < std::min(kLookedAhead, looked.size()); ++i) g_Samples.PrefetchHome(looked[i].hash);
  for (size_t i = 0; i < looked.size(); ++i) {
    if (i + kLookedAhead < looked.size()) g_Samples.PrefetchHome(looked[i + kLookedAhead].hash);
    Blend& blend = *looked[i].blend;
    const SampledKey& key = looked[i].key;
    const uint64_t hash = looked[i].hash;
    // Until it has stayed a few frames, it is sampled as it is blended: a figure's parts often hold a pose for a frame
    // or two only, and their samples would be made for nothing.
    SampledTable::Slot* found = g_Samples.Seek(key, hash);
    if (!found) {
      const int frames = g_SeenInARow.Count(hash);
      if (frames < kFramesBeforeKept) continue;
      found = &g_Samples.Add(key, hash, IsStale);
      found->frames = frames;
    } else if (IsStale(*found)) {
      found->frames = 1;
    } else if (found->lastFrame != g_SampledFrame) {
      ++found->frames;
    }
    SampledTable::Slot& slot = *found;
    slot.lastFrame = g_SampledFrame;
    if (slot.frames < kFramesBeforeKept) continue;
    // Its samples are made beside this frame's replays, which still sample it as they blend it; two blends can be the
    // same, and theirs are made once.
    if (!slot.kept) slot.kept = std::make_unique<Samples>();
    Samples& kept = *slot.kept;
    if (kept.made) {
      reused.emplace_back(&kept, &blend);
    } else if (std::exchange(kept.listed, g_SampledFrame) != g_SampledFrame) {
      m_ToMake.push_back({&kept, blend.source, blend.toTarget, target.Bounds(), blend.cut});
    }
  }
  for (auto [kept, blend] : reused) {
    *blend = {Kind::Copy,     blend->color, blend->clip,     blend->box,    blend->solid,
              &kept->samples, {},           kept->area.left, kept->area.top};
  }
  if (g_SampledFrame % kFramesBetweenSweeps == 0) g_Samples.EraseIf(IsStale);

  // The blends still cut as they are blended take their source cut once. A cut that was blended in neither the last
  // frame nor this one is dropped: the bands of the last frame are done.
  std::erase_if(g_Cuts, [](const std::unique_ptr<KeptCut>& kept) { return kept->lastFrame + 1 < g_SampledFrame; });
  const auto take = [](Blend& blend, KeptCut& kept) {
    kept.lastFrame = g_SampledFrame;
    blend.source = &kept.pixels;
    blend.cut = {};
  };
  const auto keptAs = [](const Blend& blend) {
    const uint64_t source = blend.source->Serial();
    const std::array<uint32_t, 2> cut = CutBits(blend.cut);
    return std::ranges::find_if(
        g_Cuts, [&](const std::unique_ptr<KeptCut>& kept) { return kept->source == source && kept->cut == cut; });
  };
  // Those of a share that is kept first, so that no other takes that cut over before them.
  static std::vector<Blend*> uncut;
  uncut.clear();
  for (Blend& blend : m_Blends) {
    if (blend.kind == Kind::Fill || blend.cut.IsNone() || blend.source->Serial() == 0) continue;
    if (!touchesAreas(blend.box)) continue;
    const auto found = keptAs(blend);
    if (found == g_Cuts.end()) {
      uncut.push_back(&blend);
    } else {
      take(blend, **found);
    }
  }
  for (Blend* blend : uncut) {
    if (const auto found = keptAs(*blend); found != g_Cuts.end()) {
      take(*blend, **found);
      continue;
    }
    const Bitmap& source = *blend->source;
    const FillCut& fill = blend->cut;
    // A ring that fills a little each frame: the cut of the same source that the last frame blended and this one does
    // not is cut again where the new share may leave its pixels otherwise, the least of them.
    KeptCut* closest = nullptr;
    PixelRect changes = source.Bounds();
    for (const std::unique_ptr<KeptCut>& kept : g_Cuts) {
      if (kept->source != source.Serial() || kept->lastFrame == g_SampledFrame || kept->fill.mode != fill.mode ||
          kept->fill.reverse != fill.reverse) {
        continue;
      }
      const PixelRect those =
          CutChangesBetween(source.Width(), source.Height(), fill.mode, kept->fill.amount, fill.amount, fill.reverse);
      if (closest && int64_t{those.right - those.left} * (those.bottom - those.top) >=
                         int64_t{changes.right - changes.left} * (changes.bottom - changes.top)) {
        continue;
      }
      closest = kept.get();
      changes = those;
    }
    if (closest) {
      closest->cut = CutBits(fill);
      closest->fill = fill;
      for (int y = changes.top; y < changes.bottom; ++y) {
        Pixel* row = closest->pixels.Row(y) + changes.left;
        std::copy(source.Row(y) + changes.left, source.Row(y) + changes.right, row);
        CutRowToFill(row, y, changes.left, changes.right, source.Width(), source.Height(), fill.mode, fill.amount,
                     fill.reverse);
      }
      take(*blend, *closest);
      continue;
    }
    auto made = std::make_unique<KeptCut>(KeptCut{source.Serial(), CutBits(fill), 0, {}, fill});
    // It keeps the source's ink, by which the blend is placed.
    made->pixels.TakeRowsOf(source, 0, source.Height());
    CutToFill(made->pixels, fill.mode, fill.amount, fill.reverse);
    take(*blend, *g_Cuts.emplace_back(std::move(made)));
  }
}

size_t BlendList::KeptSampleBytes() {
  size_t bytes = g_Samples.Bytes();
  for (const std::unique_ptr<KeptCut>& kept : g_Cuts) bytes += kept->pixels.Bytes();
  return bytes;
}

int64_t BlendList::SamplesWork() const {
  constexpr int64_t kSampledWork = 3;  // As a filtered blend's pixel in Work.
  int64_t work = 0;
  for (const SamplesJob& job : m_ToMake) {
    const PixelRect area = Compositor::DrawnArea(*job.source, job.toTarget).Intersection(job.bounds);
    if (!area.IsEmpty()) work += int64_t{area.right - area.left} * (area.bottom - area.top) * kSampledWork;
  }
  return work;
}

void BlendList::MakeSamples(size_t i) const {
  const SamplesJob& job = m_ToMake[i];
  Samples& kept = *job.samples;
  const PixelRect whole = Compositor::DrawnArea(*job.source, job.toTarget);
  kept.area = whole.Intersection(job.bounds);
  kept.samples = Bitmap(kept.area.right - kept.area.left, kept.area.bottom - kept.area.top);
  std::vector<Pixel> row(kept.area.right - kept.area.left), mixed;
  Bitmap cutSource;
  if (!job.cut.IsNone()) {
    cutSource = *job.source;
    CutToFill(cutSource, job.cut.mode, job.cut.amount, job.cut.reverse);
  }
  Compositor::SampleRows(job.cut.IsNone() ? *job.source : cutSource, job.toTarget, whole, kept.area, row, mixed,
                         [&](int y, int x, int count) {
                           std::copy_n(row.data(), count, kept.samples.Row(y - kept.area.top) + (x - kept.area.left));
                         });
  kept.made = true;
}

void BlendList::Replay(Bitmap& target, const PixelRect& part, Pixel background) const {
  // From the front back: each blend is cut to what the opaque blends in front of it leave showing.
  thread_local std::vector<std::pair<const Blend*, PixelRect>> shown;
  thread_local std::vector<PixelRect> covered;
  shown.clear();
  covered.clear();
  const auto consider = [&](const Blend& blend) {
    const PixelRect showing = LeftShowing(blend.box.Intersection(part), covered);
    if (showing.IsEmpty()) return;
    shown.emplace_back(&blend, showing);
    AddCovered(blend.solid.Intersection(part), covered);
  };
  const int firstStrip = std::max(0, part.top / kStripRows);
  const int lastStrip = std::min(static_cast<int>(m_ByStrip.size()), (part.bottom + kStripRows - 1) / kStripRows);
  if (m_ListedByRows && firstStrip < lastStrip) {
    // Only the blends of the part's rows, each once, in order.
    thread_local std::vector<uint32_t> rows;
    rows.clear();
    for (int strip = firstStrip; strip < lastStrip; ++strip) {
      rows.insert(rows.end(), m_ByStrip[strip].begin(), m_ByStrip[strip].end());
    }
    if (lastStrip - firstStrip > 1) {
      std::ranges::sort(rows);
      rows.erase(std::ranges::unique(rows).begin(), rows.end());
    }
    for (auto at = rows.rbegin(); at != rows.rend(); ++at) consider(m_Blends[*at]);
  } else if (!m_ListedByRows) {
    for (auto blend = m_Blends.rbegin(); blend != m_Blends.rend(); ++blend) consider(*blend);
  }
  target.FillArea(LeftShowing(part, covered), background);
  Compositor compositor(target);
  // While one blend is done, the first rows of the copy after it are asked for: each copy asks for its rows a little
  // ahead of blending them, which its first rows come too soon for.
  const auto askForFirstRows = [](const Blend& blend, const PixelRect& clip) {
    if (blend.kind != Kind::Copy) return;
    const Bitmap& source = *blend.source;
    const PixelRect ink = source.Ink();
    const PixelRect box =
        clip.Intersection({blend.left + ink.left, blend.top + ink.top, blend.left + ink.right, blend.top + ink.bottom});
    if (box.IsEmpty()) return;
    for (int y = box.top; y < std::min(box.top + kCopyRowsAhead, box.bottom); ++y) {
      Prefetch(source.Row(y - blend.top) + (box.left - blend.left), (box.right - box.left) * sizeof(Pixel));
    }
  };
  for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
    if (at + 1 != shown.rend()) askForFirstRows(*(at + 1)->first, (at + 1)->second);
    compositor.SetClip(at->second);
    Do(compositor, *at->first);
  }
}

template <class Blend>
void Compositor::Record(const PixelRect& box, const Blend& blend) {
  if (&m_Target == g_RecordedTarget && !box.IsEmpty()) RecordAlone(box, blend);
}

// The same blend onto a transparent picture of the box, shifted so that the box starts at its corner.
void Compositor::RecordAlone(const PixelRect& box, const std::function<void(Compositor&, Vector2)>& blend) {
  BlendCopy copy{Bitmap(box.right - box.left, box.bottom - box.top), box.left, box.top};
  Compositor alone(copy.pixels);
  blend(alone, Vector2(-box.left, -box.top));
  copy.pixels.FindInk();
  g_Recording->push_back(std::move(copy));
}

PixelRect Compositor::BoundsOf(Vector2 size, const Affine& toTarget) {
  return Enclosing({toTarget.origin, toTarget.Apply({size.x, 0}), toTarget.Apply({0, size.y}), toTarget.Apply(size)});
}

void Compositor::Fill(const PixelRect& area, Pixel color) {
  const PixelRect box = area.Intersection(m_Clip);
  if (box.IsEmpty()) return;
  if (m_Kept) {
    const PixelRect solid = color >> 24 == 0xff ? box : PixelRect{};
    return m_Kept->Add({BlendList::Kind::Fill, color, m_Clip, box, solid, nullptr, {}, 0, 0});
  }
  Record(box, [&](Compositor& alone, Vector2) { alone.Fill(alone.m_Target.Bounds(), color); });
  m_Row.assign(box.right - box.left, color);
  for (int y = box.top; y < box.bottom; ++y) {
    BlendRow(m_Target.Row(y) + box.left, m_Row.data(), box.right - box.left, kWhitePixel);
  }
}

void Compositor::Copy(const Bitmap& source, int left, int top, Pixel tint, const FillCut& cut) {
  const PixelRect ink = source.Ink();
  const PixelRect box = m_Clip.Intersection({left + ink.left, top + ink.top, left + ink.right, top + ink.bottom});
  if (box.IsEmpty()) return;
  if (m_Kept) {
    // A cut leaves nothing sure to be opaque.
    const PixelRect solid = cut.IsNone() ? SolidOfCopy(source, left, top, tint, box) : PixelRect{};
    return m_Kept->Add({BlendList::Kind::Copy, tint, m_Clip, box, solid, &source, {}, left, top, cut});
  }
  Record(box, [&](Compositor& alone, Vector2 shift) { alone.Copy(source, left + shift.x, top + shift.y, tint, cut); });
  const int count = box.right - box.left;
  for (int y = box.top; y < std::min(box.top + kCopyRowsAhead, box.bottom); ++y) {
    Prefetch(source.Row(y - top) + (box.left - left), count * sizeof(Pixel));
  }
  // Opaque pixels blended untinted come out as they are, so the source's opaque middle is copied.
  const PixelRect solid = tint == kWhitePixel && cut.IsNone() ? SolidOfCopy(source, left, top, tint, box) : PixelRect{};
  for (int y = box.top; y < box.bottom; ++y) {
    if (y + kCopyRowsAhead < box.bottom)
      Prefetch(source.Row(y + kCopyRowsAhead - top) + (box.left - left), count * sizeof(Pixel));
    const Pixel* row = source.Row(y - top) + (box.left - left);
    Pixel* onto = m_Target.Row(y) + box.left;
    if (!cut.IsNone()) {
      m_Row.assign(row, row + count);
      CutRowToFill(m_Row.data(), y - top, box.left - left, box.right - left, source.Width(), source.Height(), cut.mode,
                   cut.amount, cut.reverse);
      row = m_Row.data();
    }
    if (solid.IsEmpty() || y < solid.top || y >= solid.bottom) {
      BlendRow(onto, row, count, tint);
      continue;
    }
    const int before = solid.left - box.left, middle = solid.right - solid.left;
    BlendRow(onto, row, before, tint);
    std::memcpy(onto + before, row + before, middle * sizeof(Pixel));
    BlendRow(onto + before + middle, row + before + middle, count - before - middle, tint);
  }
}

void Compositor::Draw(const Bitmap& source, const Affine& toTarget, Pixel tint, const FillCut& cut) {
  const PixelRect ink = source.Ink();
  if (ink.IsEmpty() || !IsInvertible(toTarget)) return;
  const PixelRect whole = DrawnArea(source, toTarget);
  const PixelRect box = whole.Intersection(m_Clip);
  if (box.IsEmpty()) return;
  if (m_Kept) {
    const PixelRect solid = cut.IsNone() ? SolidOfDraw(source, toTarget, tint, box) : PixelRect{};
    return m_Kept->Add({BlendList::Kind::Draw, tint, m_Clip, box, solid, &source, toTarget, 0, 0, cut});
  }
  Record(box, [&](Compositor& alone, Vector2 shift) { alone.Draw(source, Translation(shift) * toTarget, tint, cut); });
  if (IsWholePixelMove(toTarget)) return CopyMoved(source, toTarget, box, tint, cut);
  m_Row.resize(box.right - box.left);
  const Bitmap& sampled = cut.IsNone() ? source : RowsCut(source, toTarget.Inverse(), box, cut);
  SampleRows(sampled, toTarget, whole, box, m_Row, m_Mixed,
             [&](int y, int x, int count) { BlendRow(m_Target.Row(y) + x, m_Row.data(), count, tint); });
}

PixelRect Compositor::DrawnArea(const Bitmap& source, const Affine& toTarget) {
  const PixelRect ink = source.Ink();
  const Affine inkToTarget = toTarget * Translation(Vector2(ink.left, ink.top));
  return BoundsOf(Vector2(ink.right - ink.left, ink.bottom - ink.top), inkToTarget);
}

void Compositor::SampleRows(const Bitmap& source, const Affine& toTarget, const PixelRect& whole, const PixelRect& box,
                            std::vector<Pixel>& row, std::vector<Pixel>& mixed,
                            const std::function<void(int y, int x, int count)>& take) {
  const PixelRect ink = source.Ink();
  const Affine toSource = toTarget.Inverse();
  const Vector2 step = toSource.xAxis;
  // Each row starts from the left of the whole drawing, whatever the clip, so that a part drawn again under a smaller
  // clip comes out as the same pixels.
  const int skipped = box.left - whole.left;
  // A turned drawing reads its source along slanting lines, which the processor does not foresee. For a small drawing,
  // such as a figure's limb, all that the rows of the box can read is asked for before the first is sampled, once for
  // each line of memory: that costs fewer instructions than asking a few rows ahead of each row. A large one would ask
  // for far more than its slanting rows read, so what a row a few rows ahead reads is asked for while this one is
  // sampled, a place every few pixels.
  constexpr int kRowsAhead = 2, kPixelsApart = 8;
  constexpr int64_t kMostAskedAtOnce = 4096;  // Pixels of the source.
  const bool askable = source.Width() >= 2 && source.Height() >= 2;
  const PixelRect read =
      Enclosing({toSource.Apply(Vector2(box.left, box.top)), toSource.Apply(Vector2(box.right, box.top)),
                 toSource.Apply(Vector2(box.left, box.bottom)), toSource.Apply(Vector2(box.right, box.bottom))})
          .Intersection({ink.left - 1, ink.top - 1, ink.right + 1, ink.bottom + 1})
          .Intersection(source.Bounds());
  const bool askedAtOnce =
      askable && (read.IsEmpty() || int64_t{read.right - read.left} * (read.bottom - read.top) <= kMostAskedAtOnce);
  if (askedAtOnce) {
    for (int y = read.top; y < read.bottom; ++y) {
      const uintptr_t end = reinterpret_cast<uintptr_t>(source.Row(y) + read.right);
      for (uintptr_t line = reinterpret_cast<uintptr_t>(source.Row(y) + read.left) & ~(kMemoryLine - 1); line < end;
           line += kMemoryLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
      }
    }
  }
  const auto askAhead = [&](int y, float first, float last) {
    if (!askable || y >= box.bottom) return;
    const Vector2 start = toSource.Apply({whole.left + 0.5f, y + 0.5f}) - Vector2(0.5f, 0.5f);
    // Once for each line of memory: a row of art drawn a little smaller reads several places of each.
    uintptr_t lastLine = 0;
    for (float i = first; i < last; i += kPixelsApart) {
      const Vector2 at = start + step * i;
      const int x = std::clamp(static_cast<int>(at.x), 0, source.Width() - 2);
      const int row = std::clamp(static_cast<int>(at.y), 0, source.Height() - 2);
      const Pixel* place = source.Row(row) + x;
      const uintptr_t line = reinterpret_cast<uintptr_t>(place) / kMemoryLine;
      if (line == lastLine) continue;
      lastLine = line;
      __builtin_prefetch(place);
      __builtin_prefetch(place + source.Width());
    }
  };
  for (int y = box.top; y < box.bottom; ++y) {
    const Vector2 start = toSource.Apply({whole.left + 0.5f, y + 0.5f}) - Vector2(0.5f, 0.5f);
    float first = skipped, last = box.right - whole.left;
    NarrowToSource(start.x - ink.left, step.x, ink.right - ink.left, first, last);
    NarrowToSource(start.y - ink.top, step.y, ink.bottom - ink.top, first, last);
    if (!askedAtOnce) {
      if (y == box.top) {
        for (int ahead = 1; ahead < kRowsAhead; ++ahead) askAhead(y + ahead, first, last);
      }
      askAhead(y + kRowsAhead, first, last);
    }
    if (last <= first) continue;
    const int count = static_cast<int>(last - first);
    SampleRow(source, start, step, static_cast<int>(first), row.data(), count, mixed);
    take(y, whole.left + static_cast<int>(first), count);
  }
}

// `box` lies within the moved source.
void Compositor::CopyMoved(const Bitmap& source, const Affine& toTarget, const PixelRect& box, Pixel tint,
                           const FillCut& cut) {
  const bool flipX = toTarget.xAxis.x < 0, flipY = toTarget.yAxis.y < 0;
  const int originX = static_cast<int>(std::round(toTarget.origin.x));
  const int originY = static_cast<int>(std::round(toTarget.origin.y));
  const int count = box.right - box.left;
  m_Row.resize(count);
  for (int y = box.top; y < box.bottom; ++y) {
    const int sourceY = flipY ? originY - 1 - y : y - originY;
    const Pixel* row = source.Row(sourceY);
    // The first of the source's columns that the row reads.
    const int from = flipX ? originX - box.right : box.left - originX;
    if (!cut.IsNone()) {
      m_Cut.assign(row + from, row + from + count);
      CutRowToFill(m_Cut.data(), sourceY, from, from + count, source.Width(), source.Height(), cut.mode, cut.amount,
                   cut.reverse);
      row = m_Cut.data() - from;
    }
    if (!flipX) {
      BlendRow(m_Target.Row(y) + box.left, row + from, count, tint);
      continue;
    }
    for (int i = 0; i < count; ++i) m_Row[i] = row[originX - 1 - (box.left + i)];
    BlendRow(m_Target.Row(y) + box.left, m_Row.data(), count, tint);
  }
}

const Bitmap& Compositor::RowsCut(const Bitmap& source, const Affine& toSource, const PixelRect& box,
                                  const FillCut& cut) {
  // A filtered pixel mixes the source rows on either side of where its middle falls; two more for rounding.
  float low = static_cast<float>(source.Height()), high = 0;
  for (const Vector2& corner : {Vector2(box.left, box.top), Vector2(box.right, box.top), Vector2(box.left, box.bottom),
                                Vector2(box.right, box.bottom)}) {
    const float y = toSource.Apply(corner).y;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  const int first = std::clamp(static_cast<int>(std::floor(low)) - 2, 0, source.Height());
  const int last = std::clamp(static_cast<int>(std::ceil(high)) + 2, first, source.Height());
  // It keeps the source's ink, by which the samples are placed.
  m_CutSource.TakeRowsOf(source, first, last);
  for (int y = first; y < last; ++y) {
    CutRowToFill(m_CutSource.Row(y), y, 0, source.Width(), source.Width(), source.Height(), cut.mode, cut.amount,
                 cut.reverse);
  }
  return m_CutSource;
}

void Compositor::FillTriangle(std::array<Corner, 3> corners, const Bitmap* texture) {
  auto& [a, b, c] = corners;
  if (Affine{b.position - a.position, c.position - a.position}.Determinant() < 0) std::swap(b, c);
  const Edge facingA(b.position, c.position), facingB(c.position, a.position), facingC(a.position, b.position);
  const bool plain = !texture && a.color == b.color && a.color == c.color;
  const PixelRect box = Enclosing({a.position, b.position, c.position}).Intersection(m_Clip);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const int64_t toA = facingA.AtPixel(x, y), toB = facingB.AtPixel(x, y), toC = facingC.AtPixel(x, y);
      if (!facingA.Admits(toA) || !facingB.Admits(toB) || !facingC.Admits(toC)) continue;
      Pixel color = a.color;
      if (!plain) {
        const float whole = toA + toB + toC, shareA = toA / whole, shareB = toB / whole, shareC = toC / whole;
        color = Pack(Unpack(a.color) * shareA + Unpack(b.color) * shareB + Unpack(c.color) * shareC);
        if (texture) {
          Pixel texel;
          SampleRow(*texture, a.texel * shareA + b.texel * shareB + c.texel * shareC, {0, 0}, 0, &texel, 1, m_Mixed);
          color = Tinted(texel, color);
        }
      }
      m_Target.Row(y)[x] = Over(color, m_Target.At(x, y));
    }
  }
}
