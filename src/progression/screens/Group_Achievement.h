/*
 * Pairs a tab with its cell type: the group holds the listed rows, and each cell refers back to
 * the group so that a claim can renew the list.
 */
#pragma once

#include "progression/model/ProgressionEvents.h"
#include "progression/screens/MissionCell.h"
#include "ui/screens/GroupBase.h"

struct AchievementCfgsItem;
struct AchievementUserDataArgs;

// The achievement tab: the next step of each chain, those to claim first, and then every step already claimed.
class Group_Achievement : public GroupBase {
  COMPONENT(Group_Achievement, GroupBase, m_TV_Achievement)

 public:
  static std::vector<Shared<AchievementCfgsItem>> ListRows();

  void Init();
  // A claim moves one step to the end and may uncover the next in its chain, so the whole list is
  // rebuilt.
  void OnClaimAchievementAwards() { Init(); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnProgress(const struct OnAchievementProgressUpdateArgs&) { Init(); }

  Ref<TableView> m_TV_Achievement;
  std::vector<Shared<AchievementCfgsItem>> m_Cfgs;
};

class Sol_Achievement : public MissionCell {
  COMPONENT(Sol_Achievement, MissionCell, m_KVTxt_Des)

 public:
  void Init(const Ref<Group_Achievement>& group, const AchievementCfgsItem& row);

 private:
  void Claim();

  Ref<KVText> m_KVTxt_Des;
  Ref<Group_Achievement> m_GroupAchievement;
  Shared<AchievementUserDataArgs> m_AchievementData;
};
