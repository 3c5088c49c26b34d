#pragma once

#include "data/BaseUserData.h"
#include "data/goods/GoodsItem.h"
#include "tourney/model/TourneyInRaceUserDataArgs.h"

struct TourneyCfgsItem;

// What the player takes with a won round: its goods award, twice the award after the ad, or nothing (the equipment
// award, which unlocks by itself).
ENUM(ETourneyClaim, Nothing, Award, DoubleAward)

// What came of settling a won round.
struct TourneyWinSettlement {
  bool settled = false;  // The win is recorded; false when there was nothing to settle, and then nothing changed.
  // What the bag took: empty for an equipment award or when the bag refused the goods.
  std::vector<GoodsItem> granted;
  bool awardRefused = false;  // The bag would not take the goods; the win is recorded all the same.

  explicit operator bool() const { return settled; }
};

// Whether a round has ever been won, and so has paid its first award.
class TourneyRoundUserDataArgs {
 public:
  TourneyRoundUserDataArgs() = default;
  explicit TourneyRoundUserDataArgs(std::string roundId) : m_CfgID(std::move(roundId)) {}

  bool isGetFirstAward() const { return m_IsGetFirstAward; }
  void SetIsGetFirstAward(bool paid) { m_IsGetFirstAward = paid; }

  void ListFields(auto& list) {
    list.Add("m_CfgID, m_IsGetFirstAward", m_CfgID, m_IsGetFirstAward);
    list.AddComputed("isGetFirstAward", m_IsGetFirstAward);
  }

 private:
  std::string m_CfgID;
  bool m_IsGetFirstAward = false;
};

// The player's history in one cup.
class TourneyUserDataArgs {
 public:
  TourneyUserDataArgs() = default;
  explicit TourneyUserDataArgs(std::string tourneyId);

  // The order of the highest round ever won; 0 for none.
  int64_t bestRound() const { return m_BestRound; }
  void SetBestRound(int64_t order) { m_BestRound = order; }
  // None for a round that was added to the cup later and has not been won since.
  Shared<TourneyRoundUserDataArgs> GetTargetRoundData(const std::string& roundId) const;
  void RecordWin(const std::string& roundId, int64_t order);
  // After a load: takes the cup's id, keeps the best round within the cup's and forgets rounds it does not have.
  void ClampLoaded(BaseUserData& record, const TourneyCfgsItem& cup);

 private:
  std::string m_CfgID;
  int64_t m_BestRound = 0;
  OrderedMap<std::string, Shared<TourneyRoundUserDataArgs>> m_TourneyRoundUserDataArgsL;
  FIELDS(m_CfgID, m_BestRound, m_TourneyRoundUserDataArgsL)
};

// The history of every cup, and the one run under way.
class TourneyUserData : public BaseUserData {
 public:
  using Round = TourneyInRaceUserDataArgs::Round;

  void OnLoadFailAndNew() override { SaveData(); }
  // Forgets cups that the tables do not know, and drops a run of which the tables lack anything, giving the entry
  // fee back when no round of it was played.
  void ClampLoaded() override;
  // The next round of the run starts at most the pause between rounds from now.
  void KeepTimesBehind(int64_t now) override;

  // Made on first use; none for an unknown cup.
  Shared<TourneyUserDataArgs> GetTourneyData(const std::string& tourneyId);
  Shared<TourneyRoundUserDataArgs> GetTargetTourneyRoundData(const std::string& tourneyId, const std::string& roundId);

  // None between runs.
  const Shared<TourneyInRaceUserDataArgs>& inRaceData() const { return m_InRaceData; }
  // Enters a cup, dropping any earlier run. The caller checks TourneyCfgsItem::CheckCanSchedule and takes the fee.
  void ReportTourney(const std::string& tourneyId);
  void SpawnTourneySchedule();
  void DeleteInRaceData();

  void SetCurRoundTourneyPlayerTG(const std::string& roundId, const std::string& guideId);
  void ChangeStatus(const Round& round, ETourneyRoundStatus status);
  void SetRoundPlayerData(const Round& round, Shared<TourneySideUserDataArgs> side);
  void SetRoundEnemyData(const Round& round, Shared<TourneySideUserDataArgs> side);
  // Records the win, then schedules the next round or, after the final, ends the run. Grants nothing.
  void WinRound(Round round);
  // The end of a won round: grants what the player claims of its award, records the win and saves. Refused, with
  // nothing changed, unless the round is the run's round under way and was won.
  TourneyWinSettlement SettleWin(const Round& round, ETourneyClaim claim);
  // Clears a lost round so that it can be launched again, with the same stations.
  void RestartRound(const Round& round);

  // Whether to warn, before a round, about stations that deal no cards.
  bool isShowNotSkillStationTip() const { return m_IsShowNotSkillStationTip; }
  void SetIsShowNotSkillStationTipStatus(bool show);

 private:
  bool m_IsShowNotSkillStationTip = true;
  int64_t m_NextMatchTime = 0;
  Shared<TourneyInRaceUserDataArgs> m_InRaceData;
  OrderedMap<std::string, Shared<TourneyUserDataArgs>> m_TourneyUserDataArgsL;
  DERIVED_FIELDS(BaseUserData, m_IsShowNotSkillStationTip, m_NextMatchTime, m_InRaceData, m_TourneyUserDataArgsL)
};

DECLARE_RECORD(TourneyUserData)
