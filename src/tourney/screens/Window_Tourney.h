/*
 * Declares the match window, whose widgets are mostly public so that code outside can reach them
 * through it, as a card skill does to place its effect at the enemy's power display. The window
 * itself handles opening, the canvas order and the order of the bars; the course of the match is
 * left to the procedure controller.
 */
#pragma once

#include "ui/screens/WindowBase.h"

class Canvas;
class Slider;
class Sol_TourneyStationBoard;
class TourneyProcedureCtrl;

// The match over the race: both boards, their targets, action points and progress, and the stations ahead.
class Window_Tourney : public WindowBase {
  COMPONENT(Window_Tourney, WindowBase, m_TourneyProcedureCtrl, m_UIBtn_Help, m_Sld_SelfProgress, m_Sld_EnemyProgress,
            m_EliminateAreaCanvas, m_SelfSkillFXCanvas, m_EnemySkillFXCanvas, m_SelfEliminateFXCanvas,
            m_EnemyEliminateFXCanvas, m_Tran_TopTitle, m_KVTxt_Title, m_KVTxt_SelfName, m_KVTxt_EnemyName,
            m_Tran_SelfTargetContent, m_Tran_EnemyTargetContent, m_Tran_SelfHighlight, m_Tran_EnemyHighlight,
            m_Tran_SelfMask, m_Tran_EnemyMask, m_KVTxt_SelfMaskTip, m_Tran_SelfActionPoint, m_Tran_EnemyActionPoint,
            m_KVTxt_SelfActionPoint, m_KVTxt_EnemyActionPoint, m_Tran_ActionPointMask, m_Tran_EnemyRoundTip,
            m_Tran_StationContent, m_Sol_TourneyStationBoard, m_Tran_SelfPower, m_Tran_EnemyPower, m_KVImg_SelfPower,
            m_KVImg_EnemyPower, m_KVTxt_SelfPower, m_KVTxt_EnemyPower)

 public:
  static Ref<Window_Tourney> Open(const OpenData& data = {});

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  // Does nothing: targets, progress and action points are redrawn by the refresh methods of each
  // side's panel, not by the window.
  void RefreshUI(const OpenData& data = {}) override {}
  void OnEnabled() override;
  void ChangeEliminateAreaCanvasOrder(int order);
  Ref<TourneyProcedureCtrl> procedureCtrl() const { return m_TourneyProcedureCtrl; }

  // Set anew by each OnOpen: true without string arguments, otherwise true only if the string
  // reads as 1.
  bool isFirstStart = true;

  Ref<TourneyProcedureCtrl> m_TourneyProcedureCtrl;
  Ref<UIButton> m_UIBtn_Help;
  // IBarOrder compares and swaps their sibling indices, so both bars have to sit under the same
  // parent.
  Ref<Slider> m_Sld_SelfProgress, m_Sld_EnemyProgress;
  // Any of these may be absent; ChangeEliminateAreaCanvasOrder skips those that are.
  OptionalRef<Canvas> m_EliminateAreaCanvas, m_SelfSkillFXCanvas, m_EnemySkillFXCanvas, m_SelfEliminateFXCanvas,
      m_EnemyEliminateFXCanvas;
  Ref<Node> m_Tran_TopTitle;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_SelfName, m_KVTxt_EnemyName;
  Ref<Node> m_Tran_SelfTargetContent, m_Tran_EnemyTargetContent, m_Tran_SelfHighlight, m_Tran_EnemyHighlight,
      m_Tran_SelfMask, m_Tran_EnemyMask;
  Ref<KVText> m_KVTxt_SelfMaskTip;
  Ref<Node> m_Tran_SelfActionPoint, m_Tran_EnemyActionPoint;
  Ref<KVText> m_KVTxt_SelfActionPoint, m_KVTxt_EnemyActionPoint;
  Ref<Node> m_Tran_ActionPointMask, m_Tran_EnemyRoundTip, m_Tran_StationContent;
  Ref<Sol_TourneyStationBoard> m_Sol_TourneyStationBoard;
  // Each side's action points: the display, its icon and its number, where skills that add moves fly to.
  Ref<Node> m_Tran_SelfPower, m_Tran_EnemyPower;
  Ref<KVImage> m_KVImg_SelfPower, m_KVImg_EnemyPower;
  Ref<KVText> m_KVTxt_SelfPower, m_KVTxt_EnemyPower;

 private:
  // Has no exit of its own, so it runs until it is stopped from outside.
  Routine IBarOrder();
};
