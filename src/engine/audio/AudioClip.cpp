/*
 * Works out how long a wave file plays by walking its chunks, and keeps one AudioClip per file
 * path, so that a repeated Load does not read the file again.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>

namespace {

uint32_t ReadNumber(std::istream& in) {
  uint32_t number = 0;
  for (int shift = 0; shift < 32; shift += 8) number |= static_cast<uint32_t>(in.get() & 0xff) << shift;
  return number;
}

// In seconds; 0 for a file that is no wave file.
float ReadLength(const std::filesystem::path& file) {
  constexpr int kFileHeader = 12, kByteRateOffset = 8;
  std::ifstream in(file, std::ios::binary);
  in.ignore(kFileHeader);
  uint32_t bytesPerSecond = 0;
  for (std::string tag(4, ' '); in.read(tag.data(), 4);) {
    const uint32_t size = ReadNumber(in);
    // Chunks are padded to an even size: after one of 5 bytes, 6 are skipped.
    const std::streampos next = in.tellg() + std::streamoff(size + size % 2);
    // Needs the "fmt " chunk to have come first; 44100 bytes at 22050 a second last 2 seconds.
    if (tag == "data") return bytesPerSecond ? static_cast<float>(size) / bytesPerSecond : 0;
    if (tag == "fmt ") bytesPerSecond = ReadNumber(in.ignore(kByteRateOffset));
    in.seekg(next);
  }
  return 0;
}

}  // namespace

AudioClip AudioClip::Load(const Bundle& bundle, std::string_view name) {
  static auto& loaded = *new std::map<std::filesystem::path, AudioClip>;
  const auto file = bundle.Find(name, ".wav");
  if (!file) return {};
  // A file that fails leaves an empty entry, so the next Load tries it, and logs, again.
  AudioClip& clip = loaded[*file];
  if (clip) return clip;
  if (const float length = ReadLength(*file); length > 0) {
    clip.m_Info = MakeShared<const Info>(file->stem().string(), *file, length);
  } else {
    LogError(fmt::format("{}: not a wave file, or an empty one", file->string()));
  }
  return clip;
}
