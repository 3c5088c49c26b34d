#pragma once

#include <set>
#include <string>

#include "engine/reflection/Value.h"

// How the newcomer's game went, for scripts to judge its pace by. Times are seconds of play.
struct Diary {
  // Takes down what has changed since the last call.
  void Observe();
  void NotePurchase(const std::string& id, int64_t level, int64_t price);
  // A timed game's result, with the award that it shows.
  void NoteTimedGame(const std::string& game, bool won, int64_t award);
  void PrintBalance() const;

  int64_t now = 0;
  int64_t firstPayment = -1;
  int64_t purchases = 0, lastPurchase = 0, longestWaitToBuy = 0;
  int64_t goal = 0, lastGoal = 0, longestGoal = 0;
  int64_t onlineIncome = 0, otherIncome = 0;
  int64_t leaflets = 0;  // Handed out.
  int64_t signedRoutes = 0;
  // Summed over the recruited guides: a level trained or a guide recruited is something bought too.
  int64_t guideLevels = 0;
  // Branch stores paid for, built or still building.
  int64_t stores = 0;
  // The longest stretch without anything new: a purchase, a goal, a feature, a tutorial or a route.
  int64_t lastNews = 0, longestQuiet = 0;
  // The same without counting another level of what is owned already (a facility, a member of staff or a guide):
  // only what the player did not have before.
  int64_t lastNew = 0, longestNothingNew = 0;
  // The longest wait for a goal, leaving out the time a cup is being tried.
  int64_t goalWaitOutsideCups = 0, longestGoalOutsideCups = 0;
  // Recruited guides.
  int64_t guides = 0;
  // Tourney rounds played to their end, and when each cup was won.
  int64_t roundsWon = 0, roundsLost = 0;
  // When each feature opened, each tutorial ended and each cup was won.
  OrderedMap<std::string, int64_t> unlocked, tutorials, cups;
  // Timed games by their name: how many were played and won, and when the first was played.
  OrderedMap<std::string, int64_t> gamesPlayed, gamesWon, firstGames;
  int64_t gamesAward = 0;  // What their result cards showed, together.
  FIELDS(now, firstPayment, purchases, longestWaitToBuy, goal, longestGoal, onlineIncome, otherIncome, leaflets,
         signedRoutes, guideLevels, guides, stores, longestQuiet, longestNothingNew, longestGoalOutsideCups, roundsWon,
         roundsLost, unlocked, tutorials, cups, gamesPlayed, gamesWon, firstGames, gamesAward)

 private:
  void Print(const std::string& event) const;
  void ObserveTourney();
  void NoteNews(bool isNew);
  void ObservePurchases();

  // Cups whose final was seen won, taken down once their record has the win too.
  std::set<std::string> m_CupsWon;
  // The cup of the latest run while it is not won yet: from its first run until its win, it is being tried.
  std::string m_TriedCup;
  // Summed levels of the facilities and staff, and how many are owned: a tutorial buys some too.
  int64_t m_BoughtLevels = -1, m_Owned = 0;
  int64_t m_LastObserved = 0;

  // The rounds of the run whose outcome has been taken down.
  std::set<std::string> m_Decided;
  bool m_HasLookedAtTourney = false;

  double m_Start = -1;
};
