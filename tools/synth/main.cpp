// sunny-synth OUTPUT_DIR FILE.sound...: renders every score to OUTPUT_DIR/<name>.wav.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "Instrument.h"
#include "Score.h"

namespace {

using Samples = std::vector<float>;

// Samples quieter than this are cut from the end of a sound; loops keep their exact length.
constexpr float kSilence = 0.002f;
constexpr double kEchoDelays[] = {0.043, 0.071, 0.113, 0.167, 0.229, 0.307};

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Music wraps round, so that its last notes ring into its first and the loop has no seam.
void MixIn(Samples& mix, const Samples& part, size_t start, float gain, bool wraps) {
  // Growing first means the modulo below changes nothing here. A loop keeps its size, so with 100
  // samples, index 105 lands on 5.
  if (!wraps) mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[(start + i) % mix.size()] += part[i] * gain;
}

Samples Render(const Score& score) {
  Samples dry(SampleAt(score.length));
  for (const Note& note : score.notes) MixIn(dry, note.instrument->Play(note), SampleAt(note.start), 1, score.loops);
  Samples mix = dry;
  auto gain = static_cast<float>(score.echo);
  // Each echo is taken from the dry mix, so echoes do not echo again. With an echo of 0.5 the
  // gains run 0.5, -0.35, 0.245 and so on.
  for (double delay : kEchoDelays) {
    MixIn(mix, dry, SampleAt(delay), gain, score.loops);
    gain *= -0.7f;
  }
  while (!score.loops && !mix.empty() && std::abs(mix.back()) < kSilence) mix.pop_back();
  return mix;
}

void WriteWave(const std::filesystem::path& file, const Samples& samples) {
  std::ofstream out(file, std::ios::binary);
  // Writes the lowest byte first, as WAVE files need: 22050 goes out as 0x22, 0x56.
  const auto put = [&out](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
  };
  const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
  out << "RIFF";
  put(36 + dataSize, 4);
  out << "WAVEfmt ";
  put(16, 4);               // size of the format block
  put(1, 2);                // plain samples
  put(1, 2);                // channels
  put(kSampleRate, 4);      // samples a second
  put(kSampleRate * 2, 4);  // bytes a second
  put(2, 2);                // bytes a sample
  put(16, 2);               // bits a sample
  out << "data";
  put(dataSize, 4);
  // tanh bends loud sums into -1 to 1 so that they fit 16 bits: 1.0 becomes 24955.
  for (float sample : samples) put(static_cast<uint32_t>(std::lround(std::tanh(sample) * INT16_MAX)), 2);
  // A failure to open or write stays set in the stream, so this one check finds both.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc < 2) throw std::runtime_error("usage: sunny-synth OUTPUT_DIR FILE.sound...");
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (int i = 2; i < argc; ++i) {
    // A file is read whole before its first score is rendered, so a mistake in its text leaves
    // none of its waves written.
    for (const Score& score : ReadScores(argv[i])) WriteWave(folder / (score.name + ".wav"), Render(score));
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
