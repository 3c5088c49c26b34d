#pragma once

#include <map>

#include "ui/screens/PopBase.h"
#include "ui/screens/SolBase.h"

class KVText;
struct StoryChatCfgsItem;
class UIButton;

// A row of a replay list: an id, a name and a button that plays it.
class Sol_DevReplayCell : public SolBase {
  COMPONENT(Sol_DevReplayCell, SolBase, m_KVTxt_RouteID, m_KVTxt_RouteName, m_KVTxt_AddTxt, m_UIBtn_Add)

 public:
  void Init(const std::string& id, const std::string& name, Action<> onTouch, const std::string& caption = "播放");
  // The name shown is a table id too.
  void NameIsId();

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

// A tab of the story list: one tag of the story chats.
class Sol_DevStoryChatCellTab : public SolBase {
  COMPONENT(Sol_DevStoryChatCellTab, SolBase, m_KVTxt_Tag, m_KVImg_HighLight, m_UIBtn_Tab)

 public:
  void Init(const std::string& tag, bool isCurrent, Action<> onTouch);

 private:
  Ref<KVText> m_KVTxt_Tag;
  Ref<Node> m_KVImg_HighLight;
  Ref<UIButton> m_UIBtn_Tab;
};

// Plays any story chat, tag by tag. The tag and the last row of each stay for the rest of the run.
class Pop_DevStoryChat : public PopBase {
  COMPONENT(Pop_DevStoryChat, PopBase, m_UIBtn_Close, m_TV_Content, m_TV_Tab, m_KVTxt_Title)

 public:
  static Ref<Pop_DevStoryChat> Open();
  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  static inline std::string m_Tag;
  static inline std::map<std::string, int> m_TagFocusIndex;

 private:
  void Play(int index);
  OrderedMap<std::string, std::vector<Shared<StoryChatCfgsItem>>> m_StoryChatCfgDic;
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content, m_TV_Tab;
  Ref<KVText> m_KVTxt_Title;
};
