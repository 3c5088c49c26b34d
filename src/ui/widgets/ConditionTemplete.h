#pragma once

#include "data/conditions/Condition.h"
#include "engine/ui/TableView.h"

class CustomImageText;
class KVImage;
class UIButton;

// `<ConditionRow>`: a condition, ticked or locked, with a button that leads to where it can be met.
//
//   row.InitData(&condition, &condition).RefreshUI();
class ConditionTemplete : public TableViewCell {
  COMPONENT(ConditionTemplete, TableViewCell, Tran_UnlockContent, KVImg_UnlockDot, ImgTxt_Unlock, Tran_LockContent,
            KVImg_LockDot, ImgTxt_Lock, UIBtn_JumpButton, m_IsShowJump)

 public:
  // Neither pointer is kept, and either may be null. Without a text it shows the condition's own. Draws nothing.
  ConditionTemplete& InitData(const ICondition* cond, const IUIJump* shortcut, std::string text = "");
  ConditionTemplete& InitData(const ICondition* cond, std::string text = "") {
    return InitData(cond, nullptr, std::move(text));
  }
  // Runs after a jump, such as to close the screen.
  ConditionTemplete& SetOnClick(Action<Ref<ConditionTemplete>> action);
  void RefreshUI();

  void OnEnabled() override;

  bool m_IsShowJump = true;
  bool isMeet = false;
  std::string msg;
  Ref<UIButton> UIBtn_JumpButton;

 private:
  bool CanJump() const;
  void Jump();

  Ref<Node> Tran_UnlockContent, Tran_LockContent;
  Ref<KVImage> KVImg_UnlockDot, KVImg_LockDot;
  Ref<CustomImageText> ImgTxt_Unlock, ImgTxt_Lock;
  std::optional<Condition> jump;  // Only its shortcut is filled in.
  Action<Ref<ConditionTemplete>> onClick;
};

// `<Conditions>`: a row for each condition of a list.
class ConditionList : public Component {
  COMPONENT(ConditionList, Component, m_Pattern)

 public:
  void Show(const std::vector<Condition>& conditions, Action<> afterJump = {});

 private:
  Ref<ConditionTemplete> m_Pattern;
  std::vector<Ref<ConditionTemplete>> m_Rows;
};
