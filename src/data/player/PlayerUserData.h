#pragma once

#include "data/BaseUserData.h"

// The name the player gave the agency.
class PlayerUserData : public BaseUserData {
 public:
  // Empty until the agency is named.
  std::string travelAgencyName() const { return m_TravelAgencyName.value_or(""); }
  void SetTravelAgencyName(const std::string& name);

  // The widest name that the naming screen takes, in columns; a Chinese character takes two.
  static constexpr int kMaxNameWidth = 18;
  // The characters of `text` that fit in `maxWidth` columns.
  static std::string CutToWidth(const std::string& text, int maxWidth);
  // A name wider than the naming screen takes, with the widest ending it adds, is cut to that.
  void ClampLoaded() override;

 private:
  std::optional<std::string> m_TravelAgencyName;
  DERIVED_FIELDS(BaseUserData, m_TravelAgencyName)
};

DECLARE_RECORD(PlayerUserData)
