/*
 * Declares the mission popup and the argument that picks its first tab; openTab carries that
 * choice, or a later tap, into RefreshUI.
 */
#pragma once

#include "ui/screens/PopBase.h"

class Group_Achievement;
class Group_DailyMission;
class Group_SpecialMission;
class TableBtnsGroup;

// Daily missions, achievements and special missions, a tab each.
class Pop_Mission : public PopBase {
  COMPONENT(Pop_Mission, PopBase, m_UIBtn_Close, m_Tabs, m_Group_DailyMission, m_Group_Achievement,
            m_Group_SpecialMission)

 public:
  // The values are cast to and from tab indices, so their order has to match the tabs in m_Tabs.
  NESTED_ENUM(EOpenTab, DailyMission, Achievement, SpecialMission)

  // May take a Pop_MissionOpenArgs.
  static Ref<Pop_Mission> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  EOpenTab openTab = EOpenTab::DailyMission;
  Ref<UIButton> m_UIBtn_Close;

 private:
  void SwitchTab(int index);

  Ref<TableBtnsGroup> m_Tabs;
  Ref<Group_DailyMission> m_Group_DailyMission;
  Ref<Group_Achievement> m_Group_Achievement;
  Ref<Group_SpecialMission> m_Group_SpecialMission;
};

// Passed to Open as its data; left at its default, it asks for the daily missions.
struct Pop_MissionOpenArgs {
  Pop_Mission::EOpenTab m_OpenTab = Pop_Mission::EOpenTab::DailyMission;
};
