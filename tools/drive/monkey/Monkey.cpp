/*
 * Plays the game at random through the driver. Act draws one action by weight, carries it out,
 * pauses briefly and checks that no amount has fallen below zero. Targets come from a new
 * ScreenProbe at each pick, and m_Taps counts the picks by node path so that neglected nodes gain
 * ground. FindWayBack keeps tapping until a switch between hall and street succeeds. Actions are
 * told to the journal, which makes a failed run readable afterwards, and failures leave as
 * DriveFailure.
 */
#include "drive/monkey/Monkey.h"

#include "data/goods/InBagItemUserData.h"
#include "drive/Driver.h"
#include "drive/ScreenProbe.h"
#include "engine/render/Renderer.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/bustour/puzzle/OneLineGameGridCell.h"
#include "minigames/bustour/screens/Pop_OneLineGame.h"
#include "tutorials/GuideManager.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/screens/PopMgr.h"

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
// A tap is a hold of no length, since Tap goes through the driver's Hold.
constexpr double kQuickTapSeconds = 0;
constexpr double kWayBackSeconds = 10 * kMinute;
constexpr double kViewSwitchSeconds = 2;
// Someone who wants to get back looks for a close button first, however often they have pressed it before.
constexpr double kLookForCloseChance = 0.4;
constexpr float kDrawScale = 0.25f;
// Some puzzles are never solved by chance; a player who has seen the way once may remember it.
constexpr double kRememberWayChance = 0.15;
constexpr double kStrokeLegSeconds = 0.15;

// Back is listed twice, so it comes up in two draws out of six.
constexpr Key kKeys[] = {Key::Back, Key::Back, Key::Enter, Key::Backspace, Key::Left, Key::Space};
// Awkward input for text fields: other scripts, a lone space, format and markup characters, a
// number too large for 64 bits, and an emoji.
constexpr const char* kTexts[] = {"Sunny", "旅行社", " ", "{0}<b>%s'\"", "-99999999999999999999", "🙈"};

void CheckAmounts() {
  const auto check = [](const std::string& id, int64_t amount) {
    if (amount < 0) throw DriveFailure(fmt::format("{} holds {}", id, amount));
  };
  // Before the user data is loaded there are no amounts to check, as when the game is still
  // starting.
  if (!GameDataMgr::Instance()->IsInitUserData) return;
  for (const auto& goods : GameDataMgr::_InBagItemUserData()->GetList()) check(goods->id(), goods->amount());
  for (const auto& place : GameDataMgr::_ViewEquipUserData()->equipDataL()) check(place->id(), place->moneyAmount());
}

// Works in local time: at 23:00 the remainder is 82800 seconds, which leaves 3600. At midnight
// exactly it gives a whole day, not 0.
double SecondsToMidnight() {
  return kDay - std::fmod(static_cast<double>(Host::UnixMilliseconds()) / 1000 + Host::UtcOffsetSeconds(), kDay);
}

}  // namespace

// The seed's bits are flipped so that the monkey doesn't draw the same numbers as a source started
// from the seed itself, such as the game's.
Monkey::Monkey(Driver& driver, uint64_t seed, Journal journal)
    : m_Driver(driver), m_Random(~seed), m_Journal(std::move(journal)) {}

void Monkey::Act() {
  // Chance is drawn only over the puzzle, so that elsewhere a seed plays as it always has.
  if (PopMgr::Instance()->Find<Pop_OneLineGame>() && Chance(kRememberWayChance) && DrawRememberedRoute()) return;
  static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
      {52, &Monkey::TapSomething}, {10, &Monkey::TapTwice}, {8, &Monkey::TapAnywhere},
      {3, &Monkey::Hold},          {8, &Monkey::Drag},      {1, &Monkey::TurnWheel},
      {3, &Monkey::UseKeyboard},   {14, &Monkey::Wait},     {1, &Monkey::Draw}};
  // Takes each weight off the draw until it falls below zero. A draw of 60 becomes 8 after
  // TapSomething's 52 and -2 after TapTwice's 10, so TapTwice is chosen. The weights must add up
  // to 100: with less, a high draw would find no entry, and the result is used unchecked.
  int drawn = m_Random.Range(0, 100);
  const auto action = std::ranges::find_if(kPercentages, [&](const auto& each) { return (drawn -= each.first) < 0; });
  (this->*action->second)();
  m_Driver.Wait(m_Random.Range(0.0f, 0.6f));
  CheckAmounts();
}

double Monkey::PickAbsence() {
  const double spans[] = {5, kMinute, 10 * kMinute, 3 * kHour, 2 * kDay, 7 * kDay};
  // One absence in five ends within the last minute before midnight, so that the day changes soon
  // after the return. When midnight is nearer than the time drawn, the result would be negative
  // and becomes 0.
  if (Chance(0.2)) return std::max(0.0, SecondsToMidnight() - m_Random.Value() * kMinute);
  // The span is picked first and then a part of it, so short absences stay common; a single draw
  // over the whole week would nearly always give days.
  return m_Random.Value() * spans[m_Random.Range(0, static_cast<int>(std::size(spans)))];
}

void Monkey::GoAway() {
  const double seconds = PickAbsence();
  Note(fmt::format("away {:.0f}", seconds));
  m_Driver.Away(seconds);
}

void Monkey::FindWayBack() {
  Note("look for the way back");
  // The switch is tried before each tap, so nothing is tapped when the way is already free. The
  // loop also ends, without an error, once the game has exited.
  for (const double start = Time::Now(); !Host::ExitCode() && !TrySwitchView();) {
    if (Time::Now() - start > kWayBackSeconds) throw DriveFailure("there is no way back to the street or the hall");
    if (Chance(0.1)) {
      Hold();
    } else {
      Tap(Chance(kLookForCloseChance) ? PickClose() : PickTappable());
    }
    m_Driver.Wait(m_Random.Range(0.2f, 1.0f));
  }
}

bool Monkey::TrySwitchView() {
  // Read before the tap, because it decides both which button to press and which view must have
  // the focus afterwards.
  const bool inHall = ScenesNavigation::IsFocused(EGameView::View_Hall);
  if (GuideManager::Instance()->IsGuiding() || !m_Driver.TryTap(inHall ? "FBtn_OutSide" : "FBtn_GoHallScene")) {
    return false;
  }
  Note(inHall ? "went for the street" : "went for the hall");
  m_Driver.Wait(kViewSwitchSeconds);
  // A tap that landed isn't enough: the other view must have the focus after the wait. If
  // something has opened over it, this is false and the search goes on.
  return ScenesNavigation::IsFocused(inHall ? EGameView::View_Main : EGameView::View_Hall);
}

Monkey::Spot Monkey::PickAnywhere() {
  return {"anywhere", {m_Random.Range(0.0f, Host::kScreenWidth), m_Random.Range(0.0f, Host::kScreenHeight)}};
}

Monkey::Spot Monkey::PickTappable() {
  const ScreenProbe probe;
  Ref<Node> best;
  double bestDraw = -1;
  for (const Ref<Node>& node : probe.Tappables()) {
    // The highest draw wins. A node never picked keeps its whole draw, while one picked 8 times
    // has it divided by 3 and so can't get above a third. Every node keeps some chance.
    const double draw = m_Random.Value() / std::sqrt(1 + m_Taps[node->Path()]);
    if (draw > bestDraw) std::tie(best, bestDraw) = std::pair(node, draw);
  }
  if (!best) return PickAnywhere();
  ++m_Taps[best->Path()];
  // Uses the probe that listed the node, and counts on each node it lists having a point where it
  // can be touched.
  return {best->Path(), *probe.FindReach(best).point};
}

// Goes by the node's name, where "Close" must appear with that capital. These picks aren't added
// to m_Taps, so pressing a close button here doesn't make it less likely later. With none on
// screen it picks as PickTappable does.
Monkey::Spot Monkey::PickClose() {
  const ScreenProbe probe;
  std::vector<Ref<Node>> closes;
  for (const Ref<Node>& node : probe.Tappables()) {
    if (node->Name().find("Close") != std::string::npos) closes.push_back(node);
  }
  if (closes.empty()) return PickTappable();
  const Ref<Node>& node = closes.at(m_Random.Range(0, static_cast<int>(closes.size())));
  return {node->Path(), *probe.FindReach(node).point};
}

void Monkey::Note(const std::string& action) {
  if (m_Journal) m_Journal(action);
}

void Monkey::Tap(const Spot& spot) {
  Note(fmt::format("tap {} at {:.0f} {:.0f}", spot.name, spot.point.x, spot.point.y));
  // The exit code is checked because an earlier tap, such as the first of TapTwice, may have ended
  // the game.
  if (!Host::ExitCode()) m_Driver.Hold(spot.point, kQuickTapSeconds);
}

// The second tap comes while a screen is still opening or closing: on the same spot, or on a neighbour.
void Monkey::TapTwice() {
  // Both spots are chosen before the first tap, so the second goes where something stood before
  // the screen changed.
  const Spot first = PickTappable(), second = Chance(0.5) ? first : PickTappable();
  Tap(first);
  Tap(second);
}

void Monkey::Hold() {
  const Spot spot = PickTappable();
  const float seconds = m_Random.Range(0.3f, 4.0f);
  Note(fmt::format("hold {} for {:.1f} s", spot.name, seconds));
  m_Driver.Hold(spot.point, seconds);
}

void Monkey::Drag() {
  const Spot from = Chance(0.5) ? PickTappable() : PickAnywhere();
  const Vector2 to = PickAnywhere().point;
  const float seconds = m_Random.Range(0.05f, 0.8f);
  Note(fmt::format("drag {} from {:.0f} {:.0f} to {:.0f} {:.0f}", from.name, from.point.x, from.point.y, to.x, to.y));
  m_Driver.Drag(from.point, to, seconds, Chance(0.5));
}

void Monkey::TurnWheel() {
  const float notches = m_Random.Range(-10.0f, 10.0f);
  Note(fmt::format("wheel {:.0f}", notches));
  m_Driver.Wheel(PickAnywhere().point, notches);
}

void Monkey::UseKeyboard() {
  // Types only while a text field is being edited, and even then presses a key in three cases out
  // of ten.
  if (Input::TextEntryArea() && Chance(0.7)) {
    const std::string text = kTexts[m_Random.Range(0, static_cast<int>(std::size(kTexts)))];
    Note("type " + text);
    return m_Driver.Type(text);
  }
  const Key key = kKeys[m_Random.Range(0, static_cast<int>(std::size(kKeys)))];
  Note(fmt::format("key {}", EnumName(key)));
  m_Driver.Press(key);
}

void Monkey::Wait() {
  // One wait in twenty may last up to 40 seconds, long enough for slower things to happen
  // untouched.
  const float seconds = m_Random.Range(0.0f, Chance(0.05) ? 40.0f : 3.0f);
  Note(fmt::format("wait {:.1f}", seconds));
  m_Driver.Wait(seconds);
}

void Monkey::Draw() {
  Note("draw");
  // The picture isn't kept; the call is there to have the screen drawn, at a quarter of its size
  // to save time.
  Renderer::Capture(kDrawScale);
}

// The route puzzle's solution in one stroke, as its tutorial's hand drew it, and then the departure; not while a
// popup over the puzzle hides it.
bool Monkey::DrawRememberedRoute() {
  const auto puzzle = PopMgr::Instance()->Find<Pop_OneLineGame>();
  if (!puzzle || !puzzle->oneLineData() || puzzle->isDeparting()) return false;
  // When the route is already complete, the stroke is skipped and only the departure is left.
  if (!puzzle->CheckCanGo()) {
    std::vector<Vector2> points;
    const ScreenProbe probe;
    // All points are gathered before the first touch, so giving up on a missing or hidden cell
    // leaves the puzzle as it was and Act goes on to an ordinary action.
    for (const auto& cell : puzzle->oneLineData()->presetPathL()) {
      const auto grid = puzzle->gridCtrl()->Find({cell->m_X, cell->m_Y});
      if (!grid || !grid->m_GridCell) return false;
      const Rect place = probe.VisibleRect(grid->m_GridCell->node());
      if (place.IsEmpty()) return false;
      points.push_back(place.Center());
    }
    Note(fmt::format("draw the remembered route of {} cells", points.size()));
    m_Driver.DragThrough(points, kStrokeLegSeconds);
  }
  if (!m_Driver.TryTap("Pop_OneLineGame.m_UIBtn_Go")) return false;
  Note("tap Go");
  return true;
}
