/*
 * Gives jobs and entrusts one common description, so that the list can sort them together and a
 * cell branches on the type only where the two differ. The group holds the descriptions, and each
 * cell works on its own copy and returns to the group once a mission is completed.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/screens/GroupBase.h"
#include "ui/screens/SolBase.h"

class GlidingBar;
class GoodsItemsGroup;
struct SpecialMissionCfgsItem;

// The special-mission tab: finished jobs, then entrusts that the bag can meet, then whatever still waits.
class Group_SpecialMission : public GroupBase {
  COMPONENT(Group_SpecialMission, GroupBase, m_TV_SpecialMission, m_Tran_Empty)

 public:
  enum class SpMissionType { Expatriates, Entrust };

  struct SpMissionInfo {
    int64_t SecondsLeft() const;
    // Asks the bag on each call and stores nothing, so the answer can change while the tab is
    // open.
    bool CanPay() const;

    SpMissionType m_MissonType{};
    std::string m_MissionId, m_MissionCfgId, m_CusId;
    int64_t m_EndTime = 0;  // 0 for an entrust
    std::vector<GoodsItem> m_AwardL, m_ConsumeL;
  };

  static std::vector<SpMissionInfo> ListMissions();

  void Init();

 private:
  Ref<TableView> m_TV_SpecialMission;
  Ref<Node> m_Tran_Empty;
  std::vector<SpMissionInfo> m_Missions;
};

// One job with its countdown, or one entrust with the goods it takes.
class Sol_SpecialMission : public SolBase {
  COMPONENT(Sol_SpecialMission, SolBase, m_KVImg_Role, m_KVTxt_Name, m_KVTxt_Des, m_Costs, m_Awards, m_TimerBar,
            m_Tran_TimerIcon, m_KVTxt_Timer, m_UIBtn_Get, m_UIBtn_Ing, m_UIBtn_NotEnough)

 public:
  void Init(const Ref<Group_SpecialMission>& group, const Group_SpecialMission::SpMissionInfo& mission);

 private:
  bool IsEntrust() const { return m_Mission.m_MissonType == Group_SpecialMission::SpMissionType::Entrust; }
  void ShowVisitor();
  void ShowTimer();
  void ShowButtons();
  Routine LoopTimeCheck();
  void Complete();

  Ref<KVImage> m_KVImg_Role;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Des, m_KVTxt_Timer;
  Ref<GoodsItemsGroup> m_Costs, m_Awards;
  Ref<GlidingBar> m_TimerBar;
  Ref<UIButton> m_UIBtn_Get;
  Ref<Node> m_Tran_TimerIcon, m_UIBtn_Ing, m_UIBtn_NotEnough;

  Ref<Group_SpecialMission> m_Group;
  // A copy, so it outlives the group's list, which is replaced at each Init.
  Group_SpecialMission::SpMissionInfo m_Mission;
  // May be null. The texts then stay empty, and the timer bar measures against the time left.
  Shared<SpecialMissionCfgsItem> m_Cfg;
  // Kept so that Init can stop the running countdown before the cell shows another mission.
  RoutineHandle m_Countdown;
};
