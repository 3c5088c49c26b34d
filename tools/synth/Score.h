#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Instrument;

// One tone or drum hit. Times are in seconds and pitches in hertz.
struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;
  double length = 0;
  double pitch = 0;
  double endPitch = 0;  // differs from `pitch` in a glide
  double volume = 1;
};

// One sound effect or piece of music.
struct Score {
  std::string name;
  bool loops = false;
  double length = 0;
  double echo = 0;
  std::vector<Note> notes;
};

// Reads every score of a .sound file (see docs/animation.md). Throws, naming file and line.
std::vector<Score> ReadScores(const std::filesystem::path& file);
