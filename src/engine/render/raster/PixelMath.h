/*
 * Blends packed pixels by integer arithmetic, two channels at once, and converts them to floats
 * and back.
 */
#pragma once

#include "engine/render/raster/Bitmap.h"

// All four channels times `factor` / 255.
inline Pixel Faded(Pixel pixel, uint32_t factor) {
  constexpr uint32_t kEven = 0x00ff00ff;
  // Makes 255 into 256, so the shift by 8 keeps a channel whole.
  factor += factor >> 7;
  return ((pixel & kEven) * factor >> 8 & kEven) | ((pixel >> 8 & kEven) * factor & ~kEven);
}

// No channel of `above` may exceed its alpha, else sums carry into the next.
inline Pixel Over(Pixel above, Pixel below) { return above + Faded(below, 255 - (above >> 24)); }

// A pixel's channels as numbers from 0 to 255, for filtering.
using Channels = float __attribute__((vector_size(16)));
using ChannelBytes = uint8_t __attribute__((vector_size(4)));

inline Channels Unpack(Pixel pixel) {
  return __builtin_convertvector(__builtin_bit_cast(ChannelBytes, pixel), Channels);
}

inline Pixel Pack(Channels channels) {
  // The half makes truncation round; nothing clamps.
  return __builtin_bit_cast(Pixel, __builtin_convertvector(channels + 0.5f, ChannelBytes));
}
