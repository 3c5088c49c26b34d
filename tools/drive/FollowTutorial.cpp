/*
 * Plays a running tutorial by answering whatever it asks for at the moment. FollowTutorial waits
 * for the guide to start and then repeats MakeTutorialMove, which waits for a request, pauses as a
 * player would, and taps, slides or clears the dialogue. The tap and slide loops look again after
 * every attempt and throw DriveFailure when 100 of them have not ended the request.
 */
#include "drive/FollowTutorial.h"

#include "drive/DriveFailure.h"
#include "drive/Driver.h"
#include "drive/script/ScriptCommand.h"
#include "drive/script/Words.h"
#include "engine/render/Camera.h"
#include "tutorials/BaseGuidePoint.h"
#include "tutorials/GuideManager.h"
#include "tutorials/tips/GuideHandTips.h"

namespace {

constexpr const char* kNextButton = "AnimCharacterTips._BtnNext";
constexpr double kReactionSeconds = 0.2;
constexpr int kMostTapsForOneMove = 100;
constexpr double kSlideLegSeconds = 0.15;

bool IsTalking(Driver& driver) { return driver.Holds(fmt::format("visible {}", kNextButton)); }

// The target is asked for anew before each tap, so a hand that has moved on is followed.
void TapWhile(Driver& driver, const std::function<bool()>& isAsked, const std::function<TapTarget()>& target) {
  for (int taps = 0; isAsked(); ++taps) {
    if (taps == kMostTapsForOneMove) throw DriveFailure("the tutorial does not move on");
    driver.Tap(target());
    driver.Step(2);
    if (isAsked()) driver.Wait(kReactionSeconds);
  }
}

// Draws with one finger along the path that the hand slides, until the hand stops sliding.
void SlideWithHand(Driver& driver) {
  const Ref<GuideHandTips> hand = GuideManager::Instance()->HandTips();
  for (int strokes = 0; hand->IsSliding(); ++strokes) {
    if (strokes == kMostTapsForOneMove) throw DriveFailure("the tutorial does not move on");
    std::vector<Vector2> points;
    // The path is in world space, while the driver's strokes are in screen points.
    for (const Vector3& point : hand->slidePath()) points.push_back(Camera::WorldToScreen(Vector2(point)));
    driver.DragThrough(points, kSlideLegSeconds);
    driver.Step(2);
    if (hand->IsSliding()) driver.Wait(kReactionSeconds);
  }
}

// `follow-tutorial [MOVES]`
const ScriptCommand kFollowTutorial("follow-tutorial", [](Driver& driver, Words& words) {
  if (words.AtEnd()) return FollowTutorial(driver);
  const std::string moves = words.Take("a number of moves");
  // With `let n = 3`, both `$n` and `3` make three moves.
  FollowTutorial(driver, std::stoi(moves.starts_with('$') ? driver.variables.at(moves.substr(1)) : moves));
});

}  // namespace

TapTarget PointOfHand() {
  return Camera::WorldToScreen(Vector2(GuideManager::Instance()->HandTips()->node()->Position()));
}

bool MakeTutorialMove(Driver& driver) {
  const Ref<GuideManager> guide = GuideManager::Instance();
  const auto isSliding = [&] { return guide->HandTips() && guide->HandTips()->IsSliding(); };
  // Held back while a dialogue is up, so that the dialogue is heard out first.
  const auto tapAnywhere = [&]() -> Ref<Node> {
    return guide->_CurrentGuide && !IsTalking(driver) ? guide->_CurrentGuide->anyTapShown() : nullptr;
  };
  driver.Until([&] {
    return !guide->IsGuiding() || guide->IsHandTipShowing() || isSliding() || IsTalking(driver) || tapAnywhere();
  });
  if (!guide->IsGuiding()) return false;
  driver.Wait(kReactionSeconds);
  // The requests are read again here, because they may have changed during the pause above.
  if (const Ref<Node> shown = tapAnywhere()) {
    driver.Tap(TapTarget(Camera::WorldToScreen(Vector2(shown->Position()))));
    driver.Step(2);
  } else if (isSliding() && !IsTalking(driver)) {
    SlideWithHand(driver);
  } else if (IsTalking(driver)) {
    TapWhile(
        driver, [&] { return IsTalking(driver); }, [] { return kNextButton; });
  } else {
    // A dialogue that opens also ends the tapping, and is left to the next move.
    TapWhile(
        driver, [&] { return guide->IsHandTipShowing() && !IsTalking(driver); }, &PointOfHand);
  }
  return true;
}

void FollowTutorial(Driver& driver, int moves) {
  driver.Until([] { return GuideManager::Instance()->IsGuiding(); });
  // With 2 moves the body runs twice at most, and the count then stops the loop before it waits
  // for a third request.
  while (moves-- > 0 && MakeTutorialMove(driver)) {
  }
}
