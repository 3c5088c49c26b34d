/*
 * Declares the singing popup together with its audience members and the area that takes the
 * finger. OnPress and OnRelease do not act on a note themselves; they only set flags that stay up
 * after the call, so input and note handling are separate steps. Notes work back through the
 * public part: they measure themselves against checkLine(), take their fill step from
 * GetPerSecMoveDis(), and hand in their result through OnEleNoValid().
 */
#pragma once

#include "engine/input/PointerEvents.h"
#include "minigames/qte/screens/QTEGamePop.h"
#include "minigames/qte/sing/SymbolEle.h"
#include "ui/screens/SolBase.h"

class Animator;
class DisplayTargetChildSwitchTool;
class UICharacter;
// Because the underlying type is given, this forward declaration is enough to store and return the
// enum by value here.
enum class EAgentDir : int;

using ESingGameStatus = EQTEGameStatus;
ENUM(EQTESingRoleStatus, None, Chat, Boring)

// Someone in the audience: chats before and after the song, and is bored by a missed note.
class Sol_SingRole : public SolBase {
  COMPONENT(Sol_SingRole, SolBase, m_UICharacter, m_DisplaySwitch, m_KVTxt_Chat)

 public:
  void Init(const std::string& roleId, EAgentDir agentDir);
  void StartChat(const std::string& msg, float timer);
  void StartBoring(float timer);
  void Hide();
  void ChangeStatus(EQTESingRoleStatus status);
  EQTESingRoleStatus staus() const { return m_Staus; }
  EAgentDir agentDir() const { return m_AgentDir; }
  void FrameTick() override;

  std::string roleId;

 private:
  Ref<UICharacter> m_UICharacter;
  Ref<DisplayTargetChildSwitchTool> m_DisplaySwitch;
  Ref<KVText> m_KVTxt_Chat;
  // Empty braces give the zero value, as the enumerators are not visible in this header.
  EAgentDir m_AgentDir{};
  EQTESingRoleStatus m_Staus = EQTESingRoleStatus::None;
  float m_StatusDur = 0;
};

// Where the player taps and holds; it tells the popup when the finger goes down and up.
class SingTapArea : public Component, public PressHandler {
  COMPONENT(SingTapArea, Component)

 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

// The singing game: notes scroll under a line; short ones are tapped, long ones held, and each pays by how well it
// was hit. The song ends when the strip has passed, not when the clock reads 0.
class Pop_QTESing : public QTEGamePop {
  COMPONENT(Pop_QTESing, QTEGamePop, m_Tran_FirstOpen, m_KVImg_AwardIcon, m_KVTxt_GoodRate, m_KVTxt_Timer,
            m_RTran_Strip, m_Tran_TapArea, m_Tran_CheckLine, m_Symbol_SinglePre, m_Symbol_StartAnEndPre,
            m_Sol_SingRolePre, m_UICharacter_Lead, m_KVImg_Result, m_ResultAnim, m_SeatTranLL, m_SeatTranRL,
            m_StartChatRoleAmount, m_EndChatRoleAmount, m_ResultSp)

 public:
  // Takes a Pop_QTESingOpenArgs.
  static Ref<Pop_QTESing> Open(const OpenData& data = {});

  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  void FrameTick() override;
  void OnRecycled() override;

  float symbolMoveSpeed() const { return m_MoveSpeed * m_TimeFactor; }
  // A held Symbol_StartAnEnd adds this whole value to its fill and its held distance on each
  // OnTapDown call. A change to its unit, or to how often OnTapDown is called, therefore changes
  // how long notes are judged.
  float GetPerSecMoveDis() const;
  // A note calls this after it has stored its status and turned invalid, so symbolStatus() is
  // already final here and a nested attempt to end the same note returns at once.
  void OnEleNoValid(const Ref<SymbolEle>& symbolEle);
  const Ref<Node>& checkLine() const { return m_Tran_CheckLine; }
  // Leaves m_IsReleased alone. If press and release both arrive before the flags are read, pressed
  // and released are both set while holding is false, so a quick tap still leaves a trace.
  void OnPress() { m_IsPressed = m_IsHolding = true; }
  void OnRelease() {
    m_IsReleased = true;
    m_IsHolding = false;
  }

 protected:
  Ref<KVImage> ScoreIcon() const override { return m_KVImg_AwardIcon; }
  Ref<KVText> ScoreText() const override { return m_KVTxt_GoodRate; }
  Ref<Node> FirstTip() const override { return m_Tran_FirstOpen; }
  bool TakeFirstOpen() override;

 private:
  void BuildSymbols();
  void RefreshAudience();
  void RefreshWaiteStart();
  void MoveStrip();
  void UpdateSymbols();
  void HandleTouch();
  std::vector<Ref<Sol_SingRole>> SecondRowPick(int count);
  std::vector<Ref<Sol_SingRole>> IdlePick(int count);
  std::vector<Ref<Sol_SingRole>> AnyPick(int count);
  void ShowResult(ESingSymbolStatus status);

  Ref<Node> m_Tran_FirstOpen;
  Ref<KVImage> m_KVImg_AwardIcon;
  Ref<KVText> m_KVTxt_GoodRate, m_KVTxt_Timer;
  Ref<Node> m_RTran_Strip, m_Tran_TapArea, m_Tran_CheckLine;
  Ref<Symbol_Single> m_Symbol_SinglePre;
  Ref<Symbol_StartAnEnd> m_Symbol_StartAnEndPre;
  Ref<Sol_SingRole> m_Sol_SingRolePre;
  Ref<UICharacter> m_UICharacter_Lead;
  Ref<KVImage> m_KVImg_Result;
  Ref<Animator> m_ResultAnim;
  std::vector<Ref<Node>> m_SeatTranLL, m_SeatTranRL;
  int m_StartChatRoleAmount = 2, m_EndChatRoleAmount = 2;
  std::vector<Sprite> m_ResultSp;

  std::string m_LeadRoleID;
  float m_MissGoodsRatio = 0, m_GoodGoodsRatio = 0, m_PerfectGoodsRatio = 0;
  int m_SymbolCount = 0;
  float m_SymbolSpace = 0, m_StartSpace = 0;
  int64_t m_ContinueStartAndEndSymbolCount = 0, m_ContinueSingleSymbolCount = 0;
  Vector2 m_SymbolLengthRange;
  float m_TotalWidth = 0, m_MoveSpeed = 0;
  std::vector<SingSymbolData> m_SingSymbolDataL;
  std::vector<Ref<SymbolEle>> m_SingSymbolEleL;
  Ref<SymbolEle> m_CurPassCheckLineEle, m_CurTapPassCheckLineEle;
  std::vector<Ref<Sol_SingRole>> m_SeatRoleL, m_2ndRowSeatRoleL;
  bool m_IsPressed = false, m_IsHolding = false, m_IsReleased = false;
};
