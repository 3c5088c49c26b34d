#pragma once

#include "ui/screens/PopBase.h"

class KVText;
struct PlaceItem;
struct RECOMMSpotItem;
class TableView;
class UIButton;

// Asks any spot quiz of any place, as a customer at the first desk would.
class Pop_DevRECOMM : public PopBase {
  COMPONENT(Pop_DevRECOMM, PopBase, m_UIBtn_Close, m_TV_Content, m_KVTxt_Title)

 public:
  static Ref<Pop_DevRECOMM> Open();
  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  struct Quiz {
    Shared<const PlaceItem> placeItem;
    Shared<const RECOMMSpotItem> recommSpotItem;
    int position = 0;  // In its place's list, from 1.
  };

  static std::vector<Quiz> AllQuizzes();
  static void Ask(const Quiz& quiz);

  Ref<UIButton> m_UIBtn_Close;
  Ref<TableView> m_TV_Content;
  Ref<KVText> m_KVTxt_Title;
};
