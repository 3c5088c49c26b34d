#pragma once

// The bubbles of a chat.

#include "progression/model/StoryChatChooseInfo.h"
#include "ui/screens/SolBase.h"

class Animator;
class CanvasGroup;

// Gives the language key that replaces an action's own text, or nothing.
using ChatMsgLookup = std::function<std::string(const std::string& actionId)>;

// What a line or an option says, in the current language.
std::string ChatTextOf(const ChatActionArgs& action, const ChatMsgLookup& tryFindCusChatMsg);

class Sol_BaseStoryChatCell : public SolBase {
  COMPONENT(Sol_BaseStoryChatCell, SolBase, m_Anim)

 public:
  // Dims the bubble, once the chat has moved past it.
  void SetIsMaskStatus();
  virtual void RefreshUI() {}

 private:
  Ref<Animator> m_Anim;
};

// One spoken line.
class Sol_StoryChatCell : public Sol_BaseStoryChatCell {
  COMPONENT(Sol_StoryChatCell, Sol_BaseStoryChatCell, m_ImgTxt_Msg)

 public:
  void Init(std::string msg);
  void RefreshUI() override;

 private:
  Ref<CustomImageText> m_ImgTxt_Msg;
  std::string m_Msg;
};

// One option of a choice. Tapping it pays its price.
class Sol_ChatChooseCell : public SolBase {
  COMPONENT(Sol_ChatChooseCell, SolBase, m_UIBtn, m_ImgTxt_Msg, m_ImgTxt_Consume, m_Tran_Selected, m_Tran_Right,
            m_Tran_Wrong, m_Tran_NotSelected, m_EnoughColor, m_NotEnoughColor)

 public:
  void Init(Shared<StoryChatChooseInfo> info, Action<Shared<ChatActionArgs>> onSelect, ChatMsgLookup tryFindCusChatMsg);
  // Tells it which option of its choice was picked; from then on it ignores taps.
  void ShowPick(Shared<ChatActionArgs> pick);
  void RefreshUI();

 private:
  void RefreshMarks();
  void RefreshPrice();
  const StoryChatChooseConsume* FirstShortAmount() const;
  void OnUIBtnClick();

  Ref<UIButton> m_UIBtn;
  Ref<CustomImageText> m_ImgTxt_Msg, m_ImgTxt_Consume;
  Ref<Node> m_Tran_Selected, m_Tran_Right, m_Tran_Wrong, m_Tran_NotSelected;
  Color m_EnoughColor, m_NotEnoughColor;

  Shared<ChatActionArgs> m_Pick;
  Shared<StoryChatChooseInfo> chatActionInfo;
  Action<Shared<ChatActionArgs>> m_OnSelect;
  ChatMsgLookup m_TryFindCusChatMsg;
};

// A choice, of which the player picks one option, once.
class Sol_ChooseStoryChatCell : public Sol_BaseStoryChatCell {
  COMPONENT(Sol_ChooseStoryChatCell, Sol_BaseStoryChatCell, m_OptionPattern, m_Group)

 public:
  using Options = std::vector<Shared<StoryChatChooseInfo>>;

  // The fixed options and as many drawn ones as make up `chooseCount`, shuffled; all of them if that leaves none.
  static Options Offer(int64_t chooseCount, const Options& options);

  void Init(int64_t chooseCount, Action<Shared<ChatActionArgs>> onSelectAction, const Options& options,
            const ChatMsgLookup& tryFindCusChatMsg);
  void RefreshUI() override;

  Shared<ChatActionArgs> curSelect;

 private:
  void OnSelect(Shared<ChatActionArgs> action);

  Ref<Sol_ChatChooseCell> m_OptionPattern;
  Ref<CanvasGroup> m_Group;
  std::vector<Ref<Sol_ChatChooseCell>> m_ChatChooseCellL;
  Action<Shared<ChatActionArgs>> m_OnSelectAction;
};
