#pragma once

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class KVText;
class UIButton;

// A row of a replay list: an id, a name and a button that plays it.
class Sol_DevReplayCell : public SolBase {
  COMPONENT(Sol_DevReplayCell, SolBase, m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_UIBtn_Add)

 public:
  void Init(const std::string& id, const std::string& name, Action<> onTouch);

 private:
  Ref<KVText> m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt;
  Ref<UIButton> m_UIBtn_Add;
};

// Plays any NPC event of the explore game as a chat whose options cost nothing.
class Pop_DevNPCEvent : public PopBase {
  COMPONENT(Pop_DevNPCEvent, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevNPCEvent> Open();
  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void Play(const std::string& eventId);
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
};

// Offers any QTE mission, as a visitor would.
class Pop_DevQTEMission : public PopBase {
  COMPONENT(Pop_DevQTEMission, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevQTEMission> Open();
  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  void Offer(const std::string& missionId);
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
};
