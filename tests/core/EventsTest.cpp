/*
 * Checks the ways news travels: MEventCentre with typed events, EventCenter with names and
 * std::any, and GameAccel, which announces its changes through the first. Which listener fits
 * which event is settled at compile time by the static_asserts; the tests then add listeners,
 * send, and compare what was heard. The two centres differ when listeners change during a send:
 * MEventCentre leaves a newly added one out, while EventCenter reaches it. Listeners bound to an
 * Object do not outlive it.
 */
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "core/events/EventCenter.h"
#include "hall/model/HallEvents.h"
#include "progression/model/ProgressionEvents.h"
#include "support/TestSupport.h"

namespace {

// One event without a payload and one that carries OnCommonStringArgs, for the checks at compile
// time and for the tests.
constexpr auto kEvent = MEventType::OnCleanGarbage_NoArgs;
constexpr auto kText = MEventType::OnNewMailArgs;

// Deriving from Object lets Bind tie a listener to an ear's lifetime.
struct Ear : Object {
  void OnPlain() { heard += "plain;"; }
  void OnText(const OnCommonStringArgs& args) { heard += args.msg + ";"; }
  std::string heard;
};

// An event takes listeners and payloads of its own type only; anything else does not compile.
template <class Event, class Listener>
concept Hears = requires(const Event& event, Listener listener) { MEventCentre::AddListener(event, listener); };
// The requires expression turns a call that would not compile into false, so a refusal can be
// asserted.
template <class Event, class... Payload>
concept Sends = requires(const Event& event, const Payload&... payload) { MEventCentre::Broadcast(event, payload...); };

using Plain = void (*)();
using TextHandler = void (*)(const OnCommonStringArgs&);
using Level = void (*)(const OnEquipLvChangeArgs&);
// A mistake in the typing stops the build here, before any test runs.
static_assert(Hears<decltype(kEvent), Plain> && !Hears<decltype(kEvent), TextHandler>);
static_assert(Hears<decltype(kText), TextHandler> && !Hears<decltype(kText), Level> && !Hears<decltype(kText), Plain>);
static_assert(Sends<decltype(kEvent)> && !Sends<decltype(kEvent), OnCommonStringArgs>);
static_assert(Sends<decltype(kText), OnCommonStringArgs> && !Sends<decltype(kText), OnEquipLvChangeArgs> &&
              !Sends<decltype(kText)>);

TEST(MEventCentre, ReachesEachListenerOnceUntilItIsRemoved) {
  const auto ear = MakeShared<Ear>();
  CapturedLog log;
  MEventCentre::AddListener(kText, Bind(ear, &Ear::OnText));
  // Bind builds a new delegate each time, but the same object and method compare equal, so this is
  // refused with a log line. Naming the payload type makes no difference, and the removal below
  // relies on the same equality.
  MEventCentre::AddListener<OnCommonStringArgs>(kText, Bind(ear, &Ear::OnText));
  EXPECT_EQ(log.Count("same delegate : type = OnNewMailArgs"), 1);

  MEventCentre::Broadcast(kText, OnCommonStringArgs{"mail"});
  MEventCentre::RemoveListener(kText, Bind(ear, &Ear::OnText));
  MEventCentre::Broadcast(kText, OnCommonStringArgs{"late"});
  EXPECT_EQ(ear->heard, "mail;");
}

TEST(MEventCentre, TwoEventsOfOneNumberAreReported) {
  // The number identifies an event, not its name, so a second event with the same number would
  // share its listeners; the clash is reported when a listener is added.
  constexpr EventOf<> twin{kEvent.Number(), "Twin"};
  const ExpectedError clash("share the number");
  MEventCentre::AddListener(kEvent, [] {});
  MEventCentre::AddListener(twin, [] {});
}

TEST(MEventCentre, ABroadcastWalksTheListenersItBeganWithUnlessTheyAreFreed) {
  const auto removed = MakeShared<Ear>(), added = MakeShared<Ear>();
  auto freed = MakeShared<Ear>();
  // This listener comes first and changes the list while the broadcast walks it: the removed ear
  // still hears this one, the added ear must wait for the next, and the freed owner's listener is
  // skipped.
  MEventCentre::AddListener(kEvent, [&] {
    MEventCentre::RemoveListener(kEvent, Bind(removed, &Ear::OnPlain));
    MEventCentre::AddListener(kEvent, Bind(added, &Ear::OnPlain));
    freed = nullptr;
  });
  MEventCentre::AddListener(kEvent, Bind(freed, [] { ADD_FAILURE(); }));
  MEventCentre::AddListener(kEvent, Bind(removed, &Ear::OnPlain));
  MEventCentre::Broadcast(kEvent);
  EXPECT_EQ(removed->heard, "plain;");
  EXPECT_EQ(added->heard, "");
  // What remains is the first listener and the added one.
  EXPECT_EQ(MEventCentre::ListenerCount(), 2);
}

TEST(MEventCentre, AnOwnerHasOneListenerPerEventAndDropsThemTogether) {
  const auto ear = MakeShared<Ear>();
  MEventCentre::AddListener(ear.get(), kEvent, Bind(ear, &Ear::OnPlain));
  // The owner already listens to this event, so the count does not rise: one for each of its two
  // events and one without an owner make 3.
  MEventCentre::AddListener(ear.get(), kEvent, [] {});
  MEventCentre::AddListener(ear.get(), MEventType::OnZeroTime, Bind(ear, &Ear::OnPlain));
  MEventCentre::AddListener(kEvent, [] {});
  EXPECT_EQ(MEventCentre::ListenerCount(), 3);
  MEventCentre::RemoveListener(ear.get());
  EXPECT_EQ(MEventCentre::ListenerCount(), 1);

  MEventCentre::AddListener(ear.get(), kEvent, Bind(ear, &Ear::OnPlain));
  MEventCentre::RemoveAll();
  EXPECT_EQ(MEventCentre::ListenerCount(), 0);
  // If RemoveAll left the owner's records behind, this listener would be taken for a second one
  // and the count would stay 0.
  MEventCentre::AddListener(ear.get(), kEvent, Bind(ear, &Ear::OnPlain));
  EXPECT_EQ(MEventCentre::ListenerCount(kEvent), 1);
}

// Many owners on one event, as a crowd listens: removing and freeing some leaves the rest in the order they came, and
// each can still be found to be refused twice or removed.
TEST(MEventCentre, ManyListenersKeepTheirOrderThroughRemovalsAndFreedOwners) {
  // Each voice writes its number, so `said` shows both who was reached and in what order.
  struct Voice : Object {
    void Speak() { *said += std::to_string(number) + ","; }
    std::string* said = nullptr;
    int number = 0;
  };
  std::string said;
  std::vector<Shared<Voice>> voices;
  for (int i = 0; i < 30; ++i) {
    voices.push_back(MakeShared<Voice>());
    voices.back()->said = &said;
    voices.back()->number = i;
    MEventCentre::AddListener(kEvent, Bind(voices.back(), &Voice::Speak));
  }
  // Removes 0, 3 and so on to 27.
  for (int i = 0; i < 30; i += 3) MEventCentre::RemoveListener(kEvent, Bind(voices[i], &Voice::Speak));
  // Frees 1, 4 and so on to 28. This only works because the centre does not keep the owners alive.
  for (int i = 1; i < 30; i += 3) voices[i] = nullptr;
  // Number 0 comes back at the end of the line. With the ten left, 2, 5 and so on to 29, that
  // makes 11.
  MEventCentre::AddListener(kEvent, Bind(voices[0], &Voice::Speak));
  EXPECT_EQ(MEventCentre::ListenerCount(kEvent), 11);

  CapturedLog log;
  // Number 2 is still there and is refused; number 5 is found and removed, so it is missing from
  // the text below.
  MEventCentre::AddListener(kEvent, Bind(voices[2], &Voice::Speak));
  MEventCentre::RemoveListener(kEvent, Bind(voices[5], &Voice::Speak));
  MEventCentre::Broadcast(kEvent);
  EXPECT_EQ(log.Count("same delegate"), 1);
  EXPECT_EQ(said, "2,8,11,14,17,20,23,26,29,0,");
}

TEST(MEventCentre, AListenersErrorReachesTheSender) {
  MEventCentre::AddListener(kEvent, [] { throw std::runtime_error("no"); });
  // The error leaves Broadcast at once, and listeners after the one that threw are not reached.
  MEventCentre::AddListener(kEvent, [] { ADD_FAILURE(); });
  EXPECT_THROW(MEventCentre::Broadcast(kEvent), std::runtime_error);
}

TEST(EventCenter, SetReplacesAndASendReachesWhatItAdds) {
  const auto target = MakeShared<Ear>();
  // Makes a handler that ignores its argument and adds a fixed text. The text is copied, since the
  // handler runs after note() has returned.
  const auto note = [&](std::string text) { return [&, text](const std::any&) { target->heard += text; }; };
  EventCenter::AddEvent(target, "PlayAd", note("replaced"));
  // SetEvent drops the handler added above under the same name, so "replaced" is never heard.
  EventCenter::SetEvent(target, EventCenterName::PlayAd, [&](const std::any& argument) {
    // A handler without a target is not kept, so "no target" is not heard.
    EventCenter::AddEvent(nullptr, "PlayAd", note("no target"));
    EventCenter::AddEvent(target, "PlayAd", note(std::any_cast<std::string>(argument)));
  });
  EventCenter::SendEvent(EventCenterName::PlayAd, std::string("added"));
  EventCenter::RemoveEvent(target);
  // Sent without an argument: had the handler stayed, its any_cast to a string would throw.
  EventCenter::SendEvent("PlayAd");
  EXPECT_EQ(target->heard, "added");
}

TEST(GameAccel, AnnouncesChangesAndAppliesEachFactorToItsView) {
  int changes = 0;
  MEventCentre::AddListener(MEventType::OnGameAccelChanged_NoArgs, [&] { ++changes; });
  GameAccel::SetTravelHallTimeScale(2);
  // The same value again changes nothing and is not announced, so three calls give two changes.
  GameAccel::SetTravelHallTimeScale(2);
  GameAccel::SetTimeScale(3);
  EXPECT_EQ(changes, 2);
  // The general factor multiplies the hall's own: 3 * 2 = 6. The map has no factor of its own here
  // and gets 3.
  EXPECT_EQ(GameAccel::GetFinalAccel(EGameView::View_Hall), 6);
  EXPECT_EQ(GameAccel::GetFinalAccel(EGameView::View_WordMap), 3);

  // The street's own factor: only the street runs faster for it.
  GameAccel::SetOutsideTimeScale(4);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(GameAccel::outsideTimeScale(), 4);
  // 3 * 4 = 12, without the hall's 2.
  EXPECT_EQ(GameAccel::GetFinalAccel(EGameView::View_Main), 12);
  EXPECT_EQ(GameAccel::GetFinalAccel(EGameView::View_Hall), 6);
}

}  // namespace
