#pragma once

// How often one rarity of tour group turns up at an agency level.
struct TGroupRWItem {
  std::string FID;
  std::string TGroupRID;
  int64_t Weight = 0;
  FIELDS(FID, TGroupRID, Weight)

  int GetWeight() const { return static_cast<int>(Weight); }
};
