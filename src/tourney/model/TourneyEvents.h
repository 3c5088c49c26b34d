#pragma once

#include "core/MEventType.h"

struct OnTourneyInRaceStatusChangedArgs {
  std::string m_RoundID;
  int m_Status = 0;
};

// The events of the tourney.
namespace MEventType {
inline constexpr EventOf<OnTourneyInRaceStatusChangedArgs> OnTourneyInRaceStatusChangedArgs{
    24000, "OnTourneyInRaceStatusChangedArgs"};
}  // namespace MEventType
