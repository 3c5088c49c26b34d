/*
 * Splits the daily tab into a group, which owns the display order, and cells, which each hold one
 * mission's entry for progress and claims and its row for texts and the jump.
 */
#pragma once

#include "progression/model/ProgressionEvents.h"
#include "progression/screens/MissionCell.h"
#include "ui/screens/GroupBase.h"

struct DailyMissionCfgsItem;
struct DailyMissionUserDatasArgs;

// The daily tab. The first mission keeps its place; of the others, those to claim come first and the claimed last.
class Group_DailyMission : public GroupBase {
  COMPONENT(Group_DailyMission, GroupBase, m_Scrr_DailyMisssion)

 public:
  static std::vector<Shared<DailyMissionUserDatasArgs>> ListMissions();

  void Init();
  void OnClaimDailyMissionAwards() { Init(); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnProgress(const struct OnDMUpdateROPArgs&) { Init(); }

  Ref<TableView> m_Scrr_DailyMisssion;
  // Cells are filled from this list by index, so its size must match the count given to the table
  // view.
  std::vector<Shared<DailyMissionUserDatasArgs>> m_MissionDataL;
};

class Sol_DailyMission : public MissionCell {
  COMPONENT(Sol_DailyMission, MissionCell, m_NormalMissionColor, m_CompleteAllMissionColor, m_UIBtn_Go)

 public:
  void Init(const Ref<Group_DailyMission>& group, const Shared<DailyMissionUserDatasArgs>& mission);

 private:
  void Claim();
  void Go();

  // Init picks one of the two by mission type and tints the cell's own image with it.
  Color m_NormalMissionColor, m_CompleteAllMissionColor;
  Ref<UIButton> m_UIBtn_Go;
  Ref<Group_DailyMission> m_GroupDailyMission;
  Shared<DailyMissionUserDatasArgs> m_MissionData;
  Shared<DailyMissionCfgsItem> m_MissionCfg;
};
