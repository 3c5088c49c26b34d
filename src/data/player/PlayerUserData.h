#pragma once

#include "data/BaseUserData.h"

// The name the player gave the agency.
class PlayerUserData : public BaseUserData {
 public:
  // Empty until the agency is named.
  std::string travelAgencyName() const { return m_TravelAgencyName.value_or(""); }
  void SetTravelAgencyName(const std::string& name);

 private:
  std::optional<std::string> m_TravelAgencyName;
  DERIVED_FIELDS(BaseUserData, m_TravelAgencyName)
};

DECLARE_RECORD(PlayerUserData)
