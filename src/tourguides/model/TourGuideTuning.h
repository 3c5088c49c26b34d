#pragma once

#include "data/GameSettings.h"

// The tuning of the tour guides, their recruiting and the tour groups: their keys of the GameSettings row.
// Forms and units as GameSettingsItem.h gives them; read as `Tuning<TourGuideTuning>()->DefaultTG`.
struct TourGuideTuning {
  TextList DefaultTG;
  std::string TGScoreRate;
  int64_t TGRecruitNum = 0;
  TextList SoloRecruitTGAndPrice;
  int64_t TGRecruitMoreNum = 0;
  int64_t TGXRecruitCanBest = 0;
  int64_t SoloRecruitWeightLimit = 0;
  int64_t MoreRecruitWeightLimit = 0;
  int64_t TGTourMissionCD = 0;
  int64_t TGTourMissionLimit = 0;
  int64_t TGTourMissionTime = 0;
  int64_t TGTourMissionADRefreshLimit = 0;
  TextList PopTGGroupListJump;
  int64_t TourGpADSpeedTime = 0;
  int64_t ExploreADSpeedTime = 0;
  std::string IIFEEndTourGpDiamond;
  std::string IIFEEndExploreCDDiamond;

  FIELDS(DefaultTG, TGScoreRate, TGRecruitNum, SoloRecruitTGAndPrice, TGRecruitMoreNum, TGXRecruitCanBest,
         SoloRecruitWeightLimit, MoreRecruitWeightLimit, TGTourMissionCD, TGTourMissionLimit, TGTourMissionTime,
         TGTourMissionADRefreshLimit, PopTGGroupListJump, TourGpADSpeedTime, ExploreADSpeedTime, IIFEEndTourGpDiamond,
         IIFEEndExploreCDDiamond)
};
