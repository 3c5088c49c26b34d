#pragma once

#include "progression/model/StoryChat.h"
#include "progression/model/StoryChatCfgs.h"
#include "progression/screens/StoryChatCells.h"
#include "ui/screens/PopBase.h"

class UICharacter;

// One of the two people in a chat, and the bubbles that they speak in.
struct StorySide {
  Ref<UICharacter> figure;
  Ref<KVText> name;
  Ref<Animator> platform;
  Ref<Sol_StoryChatCell> line;
  Ref<Sol_ChooseStoryChatCell> choice;
  FIELDS(figure, name, platform, line, choice)

  std::string roleId;
};

// Plays a chat as a column of bubbles. It takes the price of a picked option, and leaves the awards to the close
// callback, which gets every line that was spoken and every option that was picked. Call RefreshUI after the setters.
class Pop_Story : public PopBase, public StoryChat {
  COMPONENT(Pop_Story, PopBase, m_UIBtn_Close, m_UIBtn_Skip, m_UIBtn_Next, m_ScrrBtn_Next, m_Scrr_Chat, m_Left, m_Right)

 public:
  static Ref<Pop_Story> Open(const OpenData& data = {});
  // Plays a chat that gives the awards and mails written in its own row.
  static void PlayAndPayOut(const std::string& chatId);

  Pop_Story& SetIsShowSkip(bool show) override;
  Pop_Story& SetOnCloseCallBack(CloseCallBack callBack) override;
  Pop_Story& SetOnChatEnd(Action<> callBack) override;
  void RefreshBubbles() override;
  void SetCurActionArgs(Shared<ChatActionArgs> action) { m_CurActionArgs = std::move(action); }
  const std::vector<Ref<Sol_BaseStoryChatCell>>& chatCellL() const { return m_ChatCellL; }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void OnClosed() override;

 protected:
  // Starts the chat of the record.
  void Begin(const Pop_StoryOpenArd& args);
  std::string ResolveRole(const std::string& roleId) const;
  virtual Shared<StoryChatChooseInfo> OptionFor(const Shared<ChatActionArgs>& action) const;
  // A line's action, or a picked option, has just become the one that Next follows.
  virtual void OnActionCurrent(const Shared<ChatActionArgs>& action) {}
  virtual void OnOptionPicked(Shared<ChatActionArgs> action);
  bool CheckIsLastChat() const;
  // A choice stands open and nothing has been picked from it yet.
  bool IsWaitingForPick() const;
  // A pick is being shown before the chat goes on.
  virtual bool IsPickShowing() const { return false; }
  void Next();

 private:
  void ShowMessage(Shared<ChatMsg> message);
  template <class Cell>
  Ref<Cell> AddBubble(const Ref<Cell>& pattern);
  void RefreshSide(const StorySide& side) const;
  void Skip();
  void PayOut(Shared<StoryChatCfgsItem> chat, const PlayedActions& actions);

 protected:
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_Skip, m_UIBtn_Next, m_ScrrBtn_Next;
  Ref<ScrollView> m_Scrr_Chat;
  StorySide m_Left, m_Right;

  Pop_StoryOpenArd m_Args;
  Shared<StoryChatCfgsItem> m_ChatCfg;
  Shared<ChatMsg> m_CurChatMsg;
  Shared<ChatActionArgs> m_CurActionArgs;  // what Next follows; none while a choice waits
  PlayedActions m_ChatActionArgsL;
  std::vector<Ref<Sol_BaseStoryChatCell>> m_ChatCellL;
  bool m_IsShowSkip = false;
  CloseCallBack m_OnClose;
  Action<> m_OnChatEnd;
};
