#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

class Bitmap;

// One frame of a filter's work: it writes rows of `target` from `source`, a picture of the same size, which is the
// target itself for a filter that reads only the pixel it writes.
struct FilterFrame {
  const Bitmap& source;
  Bitmap& target;
  float pixelsPerUnit;  // Of the UI's units, as the picture is drawn.
  double seconds;       // Real time: a game that is sped up does not speed its filters up.
};

// A full-screen effect that the main camera's node carries. The picture goes through the camera's filters before
// whatever is drawn from the camera's `filtersBeneath` node on.
class ScreenFilter : public Component {
  COMPONENT(ScreenFilter, Component)

 public:
  // Those of the main camera that are enabled and whose shader fits them, in the order of its components.
  static std::vector<const ScreenFilter*> OfMainCamera();
  // Draws `picture` from `clean`, the camera's picture of the same size, through the filters in turn; `clean` is left
  // as it is. The rows are shared out over the pixel workers.
  static void ApplyAll(const std::vector<const ScreenFilter*>& filters, const Bitmap& clean, Bitmap& picture,
                       float pixelsPerUnit);

  // Works out, from the calling thread and over the pixel workers, what Apply needs of the frame's size and the
  // filter's parameters; kept while they stay the same.
  virtual void Prepare(const FilterFrame&) const {}
  // Rows [top, bottom) of the frame's target, after Prepare; called from several threads at once, each on rows of
  // its own.
  virtual void Apply(const FilterFrame& frame, int top, int bottom) const = 0;
  // Whether a pixel depends on others than the one under it, so that it cannot be drawn in place.
  virtual bool ReadsAround() const = 0;

 protected:
  // Whether the filter runs `program`: it does with no shader, or with one that names it; a shader that names
  // another program is refused with an error, once for each filter.
  bool RunsProgram(const Shader& shader, std::string_view program) const;

 private:
  virtual bool Runs() const = 0;
  mutable bool m_Refused = false;
};

// The flash-white filter: the picture whitens towards its edges, from a clear middle at (posX, posY), and shimmers.
class FlashWhiteFilter : public ScreenFilter {
  COMPONENT(FlashWhiteFilter, ScreenFilter, shader, size, speed, posX, posY, intensity)

 public:
  static constexpr std::string_view kProgram = "FlashWhite";

  void Prepare(const FilterFrame& frame) const override;
  void Apply(const FilterFrame& frame, int top, int bottom) const override;
  bool ReadsAround() const override { return false; }

  Shader shader;
  float size = 1;          // How far from the middle the white is whole: a share of half the picture's diagonal.
  int speed = 20;          // How fast it shimmers, in radians a second.
  float posX = 0.5f;       // The clear middle, as shares of the picture from its left
  float posY = 0.5f;       // and its bottom.
  float intensity = 0.2f;  // How white the picture is where the white is whole.

 private:
  bool Runs() const override { return RunsProgram(shader, kProgram); }

  // Of each pixel, how white it is at the strongest, in 255ths; for a picture's size, size and middle.
  mutable std::vector<uint8_t> m_Whites;
  mutable std::tuple<int, int, float, float, float> m_WhitenedFor;
};

// The 3D-distortion filter. The picture is taken for a tunnel seen from its axis, whose depth grows from the edges to
// the middle; around the near plane, a ring at `distance` from the middle, it ripples and is lit.
class DistortionFilter : public ScreenFilter {
  COMPONENT(DistortionFilter, ScreenFilter, shader, visualize, fixDistance, distance, size, distortionLevel,
            distortionSize, lightIntensity, autoAnimatedNear, autoAnimatedNearSpeed)

 public:
  static constexpr std::string_view kProgram = "Distortion3D";

  void Prepare(const FilterFrame& frame) const override;
  void Apply(const FilterFrame& frame, int top, int bottom) const override;
  bool ReadsAround() const override { return true; }
  // Where the near plane is at that time: `distance`, or swinging about it by `size`.
  float NearAt(double seconds) const;

  Shader shader;
  bool visualize = false;     // Shows how strongly each pixel is bent, in grey, instead of the picture.
  float fixDistance = 75.2f;  // The ripples' spacing across the ring, in UI units, fixed whatever the picture's size.
  float distance = 0.525f;    // The near plane: a share of half the picture's diagonal, from the middle.
  float size = 0.16f;         // Half the ring's width, in the same shares.
  int distortionLevel = 3;    // How many waves run round the ring.
  float distortionSize = 7.05f;         // How far the ring bends the picture at most, in UI units.
  float lightIntensity = 0.21f;         // How white the ring is lit at its strongest.
  bool autoAnimatedNear = false;        // The near plane swings by itself
  float autoAnimatedNearSpeed = 3.85f;  // at this many radians a second.

 private:
  bool Runs() const override { return RunsProgram(shader, kProgram); }

  // Of each pixel, its distance from the middle in quarters of a pixel, and which way and how far the waves bend it
  // at their strongest, as shares of 32767: for a picture's size, the ripples' spacing and the waves' count.
  struct Wave {
    uint16_t reach = 0;
    int16_t x = 0, y = 0;
  };
  mutable std::vector<Wave> m_Waves;
  mutable std::tuple<int, int, float, float, int> m_WavesFor;
};
