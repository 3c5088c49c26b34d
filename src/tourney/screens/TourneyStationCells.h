#pragma once

#include "tourney/model/TourneyInRaceRoundUserDataArgs.h"
#include "ui/screens/SolBase.h"

// A station as an icon: a spot's picture under its round mask, or a service's badge.
class Sol_TourneyStationNotSkill : public SolBase {
  COMPONENT(Sol_TourneyStationNotSkill, SolBase, m_KVImg_SpotBg, m_Tran_SpotMask, m_KVImg_SpotIcon, m_KVImg_ServiceBg,
            m_KVImg_ServiceIcon)

 public:
  void Init(const Shared<TourneyStationUserDataArgs>& station);

  Shared<TourneyStationUserDataArgs> data;

  // The station's name as the player knows it; empty when its row is missing.
  static std::string StationName(const TourneyStationUserDataArgs& station);

 private:
  OptionalRef<KVImage> m_KVImg_SpotBg, m_KVImg_ServiceBg;
  Ref<Node> m_Tran_SpotMask;
  Ref<KVImage> m_KVImg_SpotIcon, m_KVImg_ServiceIcon;
};

// A station of the coming round, grey when the agency cannot take its cards.
class Sol_TourneyPrepareStation : public Sol_TourneyStationNotSkill {
  COMPONENT(Sol_TourneyPrepareStation, Sol_TourneyStationNotSkill)

 public:
  void Init(const Shared<TourneyStationUserDataArgs>& station);

  bool isValid = false;
};

// A station's mark on the player's progress bar: grey when the agency cannot take its cards, ticked once the player
// has stopped there.
class Sol_TourneyStationBoard : public Sol_TourneyStationNotSkill {
  COMPONENT(Sol_TourneyStationBoard, Sol_TourneyStationNotSkill, m_Tran_Visited)

 public:
  void Init(const Shared<TourneyStationUserDataArgs>& station);

  Shared<TourneyStationUserDataArgs> stationData;

 private:
  Ref<Node> m_Tran_Visited;
};

// A station listed in the warning before a match: it will offer the player no cards.
class Sol_TourneyNotSkillStation : public Sol_TourneyStationNotSkill {
  COMPONENT(Sol_TourneyNotSkillStation, Sol_TourneyStationNotSkill)

 public:
  void Init(const Shared<TourneyStationUserDataArgs>& station);

  Shared<TourneyStationUserDataArgs> m_Data;
};
