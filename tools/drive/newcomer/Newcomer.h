#pragma once

#include <map>
#include <string>

#include "drive/newcomer/Diary.h"
#include "drive/newcomer/Purchase.h"
#include "engine/base/Random.h"

class Driver;
class Pop_OneLineGame;
class TourneyProcedureCtrl;

// How quickly and how surely the newcomer plays.
struct Pace {
  double secondsPerMove = 0.8, readingSeconds = 2.5;
  // A share of the taps that land beside their target; the move is lost.
  double missChance = 0;
  // Now and then the player looks away for a while: seconds of play between spells, and the length of one.
  int64_t idleEvery[2] = {0, 0}, idleFor[2] = {0, 0};

  static Pace Quick() { return {}; }
  // Somebody who takes a moment to find what to tap, misses now and then, and stops to look at the phone.
  static Pace Slow() { return {2.2, 6, 0.2, {120, 300}, {20, 60}}; }
};

// Plays as somebody new to the game would, at a person's speed and without ads: follows the tutorials and the starter
// goals, serves customers and answers whatever pops up. It reads prices from the tables, but acts by taps alone.
class Newcomer {
 public:
  Newcomer(Driver& driver, Diary& diary, const Pace& pace = Pace::Quick())
      : m_Driver(driver), m_Diary(diary), m_Pace(pace) {}

  // Goes on past that second until no popup is open.
  void PlayUntil(int64_t secondOfPlay);

 private:
  void MakeMove();
  void WatchPopup(const std::string& popup);
  bool AnswerPopup();
  bool TalkBack();
  void Explore();
  bool ClaimGoal();
  // Goals.cpp: goals that lead out to the map and the guides, by their Go button and the hand that it shows.
  bool FollowGoal();
  bool FollowHand();
  // What the goal's branch store costs, once nothing but money holds it back, or the explore that the goal needs next;
  // 0 for any other goal.
  static int64_t MapGoalPrice();
  // WorldMap.cpp: the map's screens on the way to an explore, an open-up game and a signed route.
  bool WorkOnMap();
  bool ChooseExplorer();
  bool OpenFoundSpot();
  bool AnswerSpotCard();
  // Taps the next cell on the way to the explore's goal; false when the guide can go nowhere.
  bool StepTowardsGoal();
  void OpenUp();
  // BusTour.cpp: the ride, its boards and its stops.
  static bool IsRiding();
  void Ride();
  // The set-up and the route puzzle of a tour that a goal asks for, or that pays the badges of the goal's guide.
  bool WorkOnBusTour();
  static bool CanTour();
  static std::string BadgeTourStore();
  bool GoOnBadgeTour();
  bool DrawBusRoute(Pop_OneLineGame& puzzle);
  // Lottery.cpp: a draw at the station's lucky machine.
  static bool CanDraw();
  bool WorkAtLottery();
  // TimedGames.cpp: a visitor's timed game, taken up, played by what the screen shows, and its result closed.
  bool WorkOnTimedGame();
  // Services.cpp: a find of partners and its signing.
  static bool CanSignService();
  bool WorkWithServices();
  // Tourney.cpp: the cups, from the sign-up to the last round's award.
  bool WorkAtTourney();
  // The fee of the next cup to enter, which the newcomer saves up for; 0 while a run is on or no cup waits.
  static int64_t CupFee();
  bool GoToTourney();
  bool EnterCup();
  bool PrepareRound();
  bool PickRacer();
  void PlayMatch(TourneyProcedureCtrl& match);
  void TapBestGroup(TourneyProcedureCtrl& match);
  void TakeStationCard(TourneyProcedureCtrl& match);
  // Guides.cpp: training and recruiting guides.
  bool WorkWithGuides();
  bool WorkWithTourGroups();
  static bool CanTrain(const std::string& guideId);
  // The recruited guide of the lowest level whose next level the bag covers; empty if none.
  static std::string TrainableGuide();
  bool TrainGuide(const std::string& guideId);
  static bool CanRecruit();
  bool ClaimMissions();
  bool Shop();
  void OpenFromList(const Purchase& purchase);
  void Buy(const Purchase& purchase);
  void WorkInHall();
  void WorkInStreet();
  bool HearVisitor();
  void ChangeView();
  // Looks away for a spell when one is due; true if it did.
  bool Idle();
  bool Misses(const std::string& target);

  // Taps the first of them that can be tapped right now.
  bool TapAny(const std::vector<std::string>& targets);
  // Taps one after the other, with a look at each. False when something got in the way.
  bool TapThrough(const std::vector<std::string>& targets);
  bool IsInHall() const;
  bool IsOnMap() const;

  // Where the Go button of the current goal leads: its kind, and the facility or assistant if it names one.
  static std::pair<std::string, std::string> GoalJump();
  static bool IsAnyPopupOpen();
  static std::string TopPopup();

  Driver& m_Driver;
  Diary& m_Diary;
  Pace m_Pace;
  std::string m_Popup, m_Training;
  int64_t m_PopupSince = 0, m_InViewSince = 0, m_NextMissionCheck = 0, m_NextVisitor = 0;
  int64_t m_NextGoalTry = 0, m_TutorialQuietSince = 0;
  size_t m_NextOption = 0;
  bool m_HasPickedGuide = false;
  // The store whose tour the set-up is to start; empty for the one it shows.
  std::string m_BusStore;
  int64_t m_NextBusTry = 0;
  int64_t m_NextTourneyLook = 0, m_NextRacerLook = 0, m_RacerWaitSince = -1;
  // Spots by the name on their card, and the second of play until which their open-up cools down, as the card told.
  std::map<std::string, int64_t> m_CoolingSpots;
};
