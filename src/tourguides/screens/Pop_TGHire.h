/*
 * Declares the recruiting window and the pieces it builds its results from: picture rows and cards
 * for the ten-draw view. The window keeps its state in m_RecruitStatus, with the results, the
 * click lock and the queued actions changing alongside it. Rows and cards are copies of template
 * members and are destroyed and rebuilt on each draw of the results.
 */
#pragma once

#include "tourguides/model/TGRecruit.h"
#include "ui/screens/PopBase.h"

class Animator;

// A row of guide pictures above the cage.
class Sol_TGHireCharacter : public Component {
  COMPONENT(Sol_TGHireCharacter, Component, m_KVImg_Icon)

 public:
  void Init(const std::string& picture);

 private:
  Ref<KVImage> m_KVImg_Icon;
};

class Sol_TGHireHor : public Component {
  COMPONENT(Sol_TGHireHor, Component, m_Sol_TGHireCharacter)

 public:
  void Init(const std::vector<std::string>& pictures);

 private:
  Ref<Sol_TGHireCharacter> m_Sol_TGHireCharacter;
  // Copies made from the template above, reused through ShowCopies when Init is called again.
  std::vector<Ref<Sol_TGHireCharacter>> m_Characters;
};

// One card of the ten-draw view.
class Sol_Card_Ten : public Component {
  COMPONENT(Sol_Card_Ten, Component, m_UIBtn_Card, m_KVImg_Bg, m_KVImg_Border, m_KVImg_Icon, m_KVImg_DebrisIcon,
            m_KVTxt_Amount, m_KVTxt_Name)

 public:
  void Init(const TGRecruitInfo& result, Action<Ref<Sol_Card_Ten>> _onClick);

  Ref<KVImage> m_KVImg_Icon;
  // Empty until Init has run; the tap handler dereferences it without a check.
  std::optional<TGRecruitInfo> m_Result;

 private:
  Ref<UIButton> m_UIBtn_Card;
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Border, m_KVImg_DebrisIcon;
  Ref<KVText> m_KVTxt_Amount, m_KVTxt_Name;
  Action<Ref<Sol_Card_Ten>> m_OnClick;
};

// Recruits guides by diamond draws: one at a time, or ten at once. Its animations say when a result may be left.
class Pop_TGHire : public PopBase {
  COMPONENT(Pop_TGHire, PopBase, m_Anim, m_UIBtn_Close, m_UIBtn_Solo, m_UIBtn_More, m_UIBtn_Continue, m_KVTxt_Info1,
            m_KVTxt_Info2, m_KVTxt_SoloTxt, m_KVTxt_MoreTxt, m_KVTxt_TenTip, m_KVTxt_PityTip, m_KVTxt_SoloPrice,
            m_KVTxt_MorePrice, m_KVTxt_Discount, m_KVImg_SoloIcon, m_KVImg_MoreIcon, m_KVImg_CageL, m_Tran_Pictures,
            m_Tran_Cards, m_Sol_TGHireHor, m_Sol_Card_Ten, m_RecruitStatus)
  METHODS(SetCanClickBtnStatus, ShowSoloNewTGInfo)

 public:
  // The numeric values go to the animator as "RecruitStatus", so inserting or reordering entries
  // changes what it receives.
  NESTED_ENUM(ERecruitStatus, None, Solo, More)

  static Ref<Pop_TGHire> Open();
  Ref<Pop_TGHire> SetOnCloseCall(Action<> onClose);

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void Close() override;

  // Takes an int instead of a bool; 1 means clicks are allowed.
  void SetCanClickBtnStatus(int _status);
  // Opens the card for a single draw's first result; outside that state it does nothing.
  void ShowSoloNewTGInfo();

  // Anything but None counts as a hire under way for the other features.
  ERecruitStatus recruitStatus() const { return m_RecruitStatus; }
  const TGRecruit::Results& results() const { return m_TGRecruitInfoL; }

  Ref<UIButton> m_UIBtn_Solo, m_UIBtn_More, m_UIBtn_Continue, m_UIBtn_Close;

 private:
  void PrepareStartView();
  void DrawStartView();
  void DrawResults();
  void DrawCards();
  void OnSolo();
  void OnMore();
  void OnContinue();
  // Sets the status to None, clears the last draw and redraws.
  void BackToStart();
  // Takes the price, or says what is missing.
  bool Pay(int64_t price);
  // Gives the price back and resets to the start state, but does not redraw; the caller does.
  void Refund(int64_t price);

  Ref<Animator> m_Anim;
  Ref<KVText> m_KVTxt_Info1, m_KVTxt_Info2, m_KVTxt_SoloTxt, m_KVTxt_MoreTxt, m_KVTxt_TenTip, m_KVTxt_PityTip,
      m_KVTxt_SoloPrice, m_KVTxt_MorePrice, m_KVTxt_Discount;
  Ref<KVImage> m_KVImg_SoloIcon, m_KVImg_MoreIcon;
  std::vector<Ref<KVImage>> m_KVImg_CageL;
  Ref<Node> m_Tran_Pictures, m_Tran_Cards;
  // Templates for Instantiate; the copies in use are kept in m_HorL and m_CardL.
  Ref<Sol_TGHireHor> m_Sol_TGHireHor;
  Ref<Sol_Card_Ten> m_Sol_Card_Ten;

  ERecruitStatus m_RecruitStatus = ERecruitStatus::None;
  // Award id used for the current single draw; empty at the start and during a ten-draw.
  std::string m_AwardId;
  TGRecruit::Results m_TGRecruitInfoL;
  // Guards only the continue button of the ten-draw view.
  bool m_CanClickBtn = false;
  // Score flights waiting for clicks to be allowed, one per guide card; run once and then dropped.
  std::vector<Action<>> m_OnCanClickBtnAction;
  Action<> m_OnClose;
  std::vector<Ref<Sol_TGHireHor>> m_HorL;
  std::vector<Ref<Sol_Card_Ten>> m_CardL;
};
