#pragma once

#include <string>
#include <vector>

struct Note;

constexpr int kSampleRate = 22050;

// A timbre: a few sine partials and some filtered noise under one envelope.
struct Instrument {
  struct Partial {
    double ratio;  // to the note's pitch
    double level;
    double decay;  // per second
  };

  std::string name;
  double attack = 0;   // seconds
  double release = 0;  // seconds it rings on after the note's end
  std::vector<Partial> partials = {};
  double vibrato = 0;  // as a fraction of the pitch
  double drop = 0;     // how far above its pitch a note starts, as drums do
  Partial noise = {};  // its ratio sets the filter's cut-off

  std::vector<float> Play(const Note& note) const;
};

// Throws when there is none of that name.
const Instrument& FindInstrument(const std::string& name);
