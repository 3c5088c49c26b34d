#pragma once

// The entrusts and timed games that the special missions release to the hall, and the offers of them that wait there
// for the player's answer. The missions' observer keeps the counts and fills these in when the program loads; until
// then nothing is released.
struct SpecialMissionOffers {
  enum Kind { kEntrust, kTimedGame };

  // Released, and not taken yet.
  static inline int (*released)(Kind kind) = nullptr;
  // Takes one that is released, which starts the wait for the next, and counts its offer as waiting in the hall.
  static inline void (*take)(Kind kind) = nullptr;
  // Waiting in the hall for the player's answer.
  static inline int (*waiting)(Kind kind) = nullptr;
  // An offer that waited is answered, or its customer has gone.
  static inline void (*answered)(Kind kind) = nullptr;

  static int Released(Kind kind) { return released ? released(kind) : 0; }
  static void Take(Kind kind) {
    if (take) take(kind);
  }
  static int Waiting(Kind kind) { return waiting ? waiting(kind) : 0; }
  static void Answered(Kind kind) {
    if (answered) answered(kind);
  }
};
