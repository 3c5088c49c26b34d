#pragma once

#include "hall/model/CusMapInfo.h"
#include "ui/screens/GroupBase.h"
#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class RedDot;
class TableBtnsGroup;
struct SouvenirCfgsItem;

// A customer in the album: grey and nameless until met.
class Sol_CusMapCell : public SolBase {
  COMPONENT(Sol_CusMapCell, SolBase, m_UIBtn_CellBtn, m_KVImg_Icon, m_KVTxt_Name, m_redDot)

 public:
  void Init(const CusMapInfo& cusInfo, bool isDev);

 private:
  void OnTap();

  std::optional<CusMapInfo> m_CusInfo;
  bool m_IsDev = false;
  Ref<UIButton> m_UIBtn_CellBtn;
  Ref<KVImage> m_KVImg_Icon;
  Ref<KVText> m_KVTxt_Name;
  Ref<RedDot> m_redDot;
};

// The album's page of regulars and special visitors.
class Group_CusMap : public GroupBase {
  COMPONENT(Group_CusMap, GroupBase, m_TV_Map)

 public:
  void Init(bool isDev);

 private:
  Ref<TableView> m_TV_Map;
};

// A souvenir in the album: grey until it is in the bag.
class Sol_SouvenirCell : public SolBase {
  COMPONENT(Sol_SouvenirCell, SolBase, m_UIBtn_CellBtn, m_KVImg_Icon)

 public:
  void Init(const SouvenirCfgsItem& cfg);

 private:
  void OnTap();

  std::string m_SouvenirId;
  Ref<UIButton> m_UIBtn_CellBtn;
  Ref<KVImage> m_KVImg_Icon;
};

// The album's page of souvenirs.
class Group_SouvenirMap : public GroupBase {
  COMPONENT(Group_SouvenirMap, GroupBase, m_TV_Map, m_KVTxt_CollectInfo)

 public:
  void Init();

 private:
  Ref<TableView> m_TV_Map;
  Ref<KVText> m_KVTxt_CollectInfo;
};

// The album of customers and souvenirs.
class Pop_CusMap : public PopBase {
  COMPONENT(Pop_CusMap, PopBase, m_Tabs, m_Group_CusMap, m_Group_SouvenirMap)

 public:
  NESTED_ENUM(EOpenTab, CusMap, SouvenirMap)
  // Opens the album for developers: it names everybody, and a tap sends that customer into the street.
  struct DevMode {};

  // Takes a Common_StringArgs with the name of a tab, or DevMode.
  static Ref<Pop_CusMap> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void SwitchTab(int index);

  Ref<TableBtnsGroup> m_Tabs;
  Ref<Group_CusMap> m_Group_CusMap;
  Ref<Group_SouvenirMap> m_Group_SouvenirMap;
  EOpenTab m_OpenTab = EOpenTab::CusMap;
  bool isDev = false;
};
