/*
 * Turns the text of a score file into timed notes, line by line. A "sound" or "music" line opens a
 * score and sets its step length, which the voice lines below it use to place their notes. Phrase
 * lines store lists of steps that later lines can call by name. An error in a line is thrown again
 * with the file and line number in front.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "Instrument.h"

namespace {

// "A4" is 440 Hz; "F#3" and "Bb5" work too. A drum hit "x" is middle C.
double Pitch(const std::string& name) {
  if (name == "x") return Pitch("C4");
  // The index in this string is the number of semitones above C, with spaces for the black keys,
  // so A is 9. "Bb5" gives 12 + 11 - 1 = 22, which is 13 semitones above A4.
  const size_t letter = std::string("C D EF G A B").find(name.substr(0, 1));
  if (name.size() < 2 || letter == std::string::npos || !std::isdigit(name.back())) {
    throw std::runtime_error("'" + name + "' is not a note");
  }
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const int semitone = (name.back() - '4') * 12 + static_cast<int>(letter) + accidental;
  return 440 * std::pow(2.0, (semitone - 9) / 12.0);
}

class ScoreReader {
 public:
  std::vector<Score> scores;

  void ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first[0] == '#') return;
    if (first == "sound" || first == "music") {
      BeginScore(first == "music", words);
    } else if (first.back() == ':') {
      first.pop_back();
      // Stored already expanded, so a phrase can use only those defined above it, and redefining
      // one leaves its earlier uses as they were.
      m_Phrases[first] = Expand(words);
    } else {
      AddVoice(FindInstrument(first), words);
    }
  }

 private:
  void BeginScore(bool loops, std::istream& words) {
    Score& score = scores.emplace_back();
    score.loops = loops;
    if (!(words >> score.name >> m_Step >> score.echo)) throw std::runtime_error("expected NAME STEP ECHO");
  }

  // Replaces phrase names by their steps, repeats "word*N" and drops bar lines.
  std::vector<std::string> Expand(std::istream& words) const {
    std::vector<std::string> steps;
    for (std::string word; words >> word;) {
      if (word == "|") continue;
      const size_t star = word.find('*');
      const int times = star == std::string::npos ? 1 : std::stoi(word.substr(star + 1));
      word = word.substr(0, star);
      const auto phrase = m_Phrases.find(word);
      const std::vector<std::string> once = phrase == m_Phrases.end() ? std::vector{word} : phrase->second;
      for (int i = 0; i < times; ++i) steps.insert(steps.end(), once.begin(), once.end());
    }
    return steps;
  }

  void AddVoice(const Instrument& instrument, std::istream& words) {
    double volume = 0;
    if (scores.empty() || !(words >> volume)) throw std::runtime_error("expected a volume, inside a sound");
    Score& score = scores.back();
    const std::vector<std::string> steps = Expand(words);
    // With a step of 0.25, "A4 - . C4" gives A4 at 0 for 0.5 seconds and C4 at 0.75. A "-" after a
    // rest stays silent.
    for (size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == "." || steps[i] == "-") continue;
      size_t end = i + 1;
      while (end < steps.size() && steps[end] == "-") ++end;
      std::istringstream chord(steps[i]);
      for (std::string tone; std::getline(chord, tone, '+');) {
        // A glide belongs to one tone of the chord: in "C4+E4>G4" only E4 moves.
        const size_t glide = tone.find('>');
        score.notes.push_back({&instrument, i * m_Step, (end - i) * m_Step, Pitch(tone.substr(0, glide)),
                               Pitch(glide == std::string::npos ? tone : tone.substr(glide + 1)), volume});
      }
    }
    const double length = steps.size() * m_Step;
    // The mixer wraps a loop at the score's length, so its voices must agree on it. Exact
    // comparison works because both sides are a step count times the same step.
    if (score.loops && score.length > 0 && length != score.length) {
      throw std::runtime_error("this voice has " + std::to_string(steps.size()) + " steps, unlike the one before");
    }
    score.length = std::max(score.length, length);
  }

  std::map<std::string, std::vector<std::string>> m_Phrases;
  double m_Step = 0;
};

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  ScoreReader reader;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    try {
      reader.ReadLine(line);
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  return reader.scores;
}
