/*
 * Declares two list popups that change staff and customer data directly: Init wires the fixed
 * buttons and the title, and RefreshUI fills the table with rows that carry their own actions.
 */
#pragma once

#include "ui/screens/PopBase.h"

class KVText;
class TableView;
class UIButton;

// Buys or levels up any assistant at once.
class Pop_DevAddAssistant : public PopBase {
  COMPONENT(Pop_DevAddAssistant, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevAddAssistant> Open();
  void Init(const OpenData& data) override;
  // The popup keeps no levels itself; they are read from the user data as rows are bound.
  void RefreshUI(const OpenData& data = {}) override;

 private:
  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
};

// Raises any customer's good feeling by a step that its buttons set.
class Pop_DevAddCusGoodFeelling : public PopBase {
  COMPONENT(Pop_DevAddCusGoodFeelling, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title, m_UIBtn_PerAdd1,
            m_UIBtn_PerAdd10, m_UIBtn_PerAdd100, m_UIBtn_PerAddReset)

 public:
  static Ref<Pop_DevAddCusGoodFeelling> Open();
  void Init(const OpenData& data) override;
  // Puts the step back to 1, so a large one from an earlier opening doesn't carry over.
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

  int m_PerAddGoodFeel = 1;

 private:
  // Adds to the step, and by may be negative, as the reset button needs.
  void Step(int by);
  Ref<UIButton> m_UIBtn_Close, m_UIBtn_PerAdd1, m_UIBtn_PerAdd10, m_UIBtn_PerAdd100, m_UIBtn_PerAddReset;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
};
