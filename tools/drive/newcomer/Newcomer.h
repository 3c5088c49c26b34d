#pragma once

#include "drive/newcomer/Diary.h"
#include "drive/newcomer/Purchase.h"

class Driver;

// Plays as somebody new to the game would, at a person's speed and without ads: follows the tutorials and the starter
// goals, serves customers and answers whatever pops up. It reads prices from the tables, but acts by taps alone.
class Newcomer {
 public:
  Newcomer(Driver& driver, Diary& diary) : m_Driver(driver), m_Diary(diary) {}

  // Goes on past that second until no popup is open.
  void PlayUntil(int64_t secondOfPlay);

 private:
  void MakeMove();
  bool AnswerPopup();
  bool ClaimGoal();
  bool ClaimMissions();
  bool Shop();
  void OpenFromList(const Purchase& purchase);
  void Buy(const Purchase& purchase);
  void WorkInHall();
  void WorkInStreet();
  bool HearVisitor();
  void ChangeView();

  // Taps the first of them that can be tapped right now.
  bool TapAny(const std::vector<std::string>& targets);
  // Taps one after the other, with a look at each. False when something got in the way.
  bool TapThrough(const std::vector<std::string>& targets);
  bool IsInHall() const;

  Driver& m_Driver;
  Diary& m_Diary;
  std::string m_Popup;
  int64_t m_PopupSince = 0, m_InViewSince = 0, m_NextMissionCheck = 0, m_NextVisitor = 0;
};
