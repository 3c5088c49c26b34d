/*
 * Turns the elapsed share of a tween's time into its share of the change. Eased settles both ends
 * itself and picks a curve for what lies between, so the curves need not hit 0 and 1 exactly. Out
 * and InOut build further shapes by mirroring the ease-in functions.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quadratic(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
// Dips to about -0.1 near t = 0.42 before it rises, so Out(Back, t) peaks at about 1.1.
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

// Runs the curve backwards and upside down: Out(Quadratic, 0.25) is 1 - 0.75 * 0.75 = 0.4375.
float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float OutElastic(float t) {
  constexpr float kPeriod = 0.3f, kDamping = 10;
  return 1 - std::exp2(-kDamping * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall and three hops, each half as long as the last, measured in falls.
float OutBounce(float t) {
  // The fall takes 1 and the hops 1, 0.5 and 0.25, together 2.75. Time starts at 1, the top of an
  // arch 2 wide, so the fall is that arch's second half. For t = 0.5, time is 2.375; less the
  // first arch it is 0.375 in an arch 1 wide, which gives 1 - 0.375 * 0.625, about 0.766.
  constexpr float kFalls = 2.75f;
  float time = t * kFalls + 1;
  float half = 1;
  for (; time > 2 * half && half > 0.2f; half /= 2) time -= 2 * half;
  return 1 - time * (2 * half - time);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // clang-format off
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quadratic(t);
    case Ease::OutQuad: return Out(Quadratic, t);
    case Ease::InOutQuad: return InOut(Quadratic, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::OutQuint: return 1 - Cubic(1 - t) * Quadratic(1 - t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::OutBounce: return OutBounce(t);
  }
  // clang-format on
  return t;
}
