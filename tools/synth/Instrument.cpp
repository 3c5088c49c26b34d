/*
 * Renders single notes as samples, adding up decaying sine partials and filtered noise as the
 * chosen instrument prescribes. FindInstrument hands out references into a constant table. Play
 * keeps nothing between calls, so the same note gives the same samples.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "Score.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.5;
// After 0.1 s about 3% of the drop is left.
constexpr double kDropDecay = 35;
// Stays below half the sample rate, above which a partial would fold back as a false lower tone.
constexpr double kHighestPartial = kSampleRate * 0.45;

const std::vector<Instrument> kInstruments = {
    {"marimba", 0.003, 0.25, {{1, 1, 5}, {4, 0.22, 22}, {9.2, 0.04, 50}}},
    {"bell", 0.002, 0.6, {{1, 1, 3.5}, {2, 0.25, 5}, {3, 0.08, 8}, {5.4, 0.05, 14}}},
    {"pluck", 0.004, 0.09, {{1, 1, 5}, {2, 0.45, 8}, {3, 0.22, 12}, {4, 0.1, 17}}},
    {"piano", 0.005, 0.2, {{1, 1, 2}, {2, 0.35, 3}, {3, 0.12, 5}, {4, 0.05, 8}}},
    {"bass", 0.008, 0.06, {{1, 1, 2.5}, {2, 0.45, 4}, {3, 0.15, 7}}},
    {"flute", 0.035, 0.09, {{1, 1, 0.5}, {2, 0.16, 0.8}, {3, 0.05, 1}}, 0.004},
    {"horn", 0.025, 0.07, {{1, 0.8, 0.8}, {2, 0.5, 1.2}, {3, 0.3, 2}, {4, 0.14, 3}, {5, 0.06, 4}}, 0.002},
    {"pad", 0.3, 0.5, {{1, 0.6, 0.1}, {1.004, 0.4, 0.1}, {2, 0.12, 0.2}}},
    {"blip", 0.002, 0.03, {{1, 1, 14}, {2, 0.12, 25}}},
    {"wobble", 0.01, 0.1, {{1, 1, 2}, {2, 0.2, 3}}, 0.07},
    {.name = "kick", .attack = 0.002, .release = 0.1, .partials = {{0.22, 1, 16}}, .drop = 1.6},
    {.name = "block", .attack = 0.001, .release = 0.03, .partials = {{3, 1, 55}, {4.7, 0.3, 80}}},
    {.name = "brush", .attack = 0.002, .release = 0.05, .partials = {{0.7, 0.3, 35}}, .noise = {9, 1.4, 24}},
    {.name = "shaker", .attack = 0.008, .release = 0.02, .noise = {25, 1, 45}},
    {.name = "wind", .attack = 0.12, .release = 0.2, .noise = {2, 2.5, 0.4}},
    {.name = "boom", .attack = 0.003, .release = 0.3, .partials = {{0.2, 1, 6}}, .drop = 2, .noise = {1.5, 3, 7}},
};

}  // namespace

std::vector<float> Instrument::Play(const Note& note) const {
  // The release sounds after the note's length and needs room of its own.
  std::vector<float> samples(static_cast<size_t>((note.length + release) * kSampleRate));
  // Seeded from the start time, so the noise is repeatable yet differs between notes that start
  // apart.
  std::minstd_rand random(static_cast<unsigned>(note.start * kSampleRate) + 1);
  double phase = 0;
  double filtered = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // Glides over the note's length, then holds the end pitch through the release. From 220 to
    // 440, the middle is at 330.
    double pitch = std::lerp(note.pitch, note.endPitch, std::min(1.0, time / note.length));
    if (vibrato > 0) pitch *= 1 + vibrato * std::sin(kTurn * kVibratoRate * time);
    if (drop > 0) pitch *= 1 + drop * std::exp(-kDropDecay * time);
    // Added up step by step because the pitch changes; pitch times time would make the wave jump.
    phase += kTurn * pitch / kSampleRate;

    double value = 0;
    for (const Partial& partial : partials) {
      // Tested for every sample, as a gliding pitch can carry a partial across the limit.
      if (pitch * partial.ratio > kHighestPartial) continue;
      value += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
    }
    if (noise.level > 0) {
      const double white = 2.0 * random() / std::minstd_rand::max() - 1;
      // A one-pole low-pass whose cutoff follows the pitch, so higher notes have brighter noise.
      filtered += (white - filtered) * (1 - std::exp(-kTurn * pitch * noise.ratio / kSampleRate));
      value += noise.level * std::exp(-noise.decay * time) * filtered;
    }
    const double fadeIn = std::min(1.0, time / attack);
    // Clamping keeps this at 1 until the note's length is over; it reaches 0 when the release
    // ends. Being squared below, it leaves a quarter of the level halfway through.
    const double fadeOut = std::clamp(1 - (time - note.length) / release, 0.0, 1.0);
    samples[i] = static_cast<float>(value * fadeIn * fadeOut * fadeOut * note.volume);
  }
  return samples;
}

const Instrument& FindInstrument(const std::string& name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == kInstruments.end()) throw std::runtime_error("there is no instrument '" + name + "'");
  return *found;
}
