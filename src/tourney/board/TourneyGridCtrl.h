#pragma once

#include "core/GameBase.h"
#include "engine/tween/Tween.h"
#include "tourney/board/TourneyBoard.h"
#include "ui/screens/SolBase.h"

class Animator;
class TourneyProcedureCtrl;
class Sol_TourneyEleCell;
class Sol_TourneyTarget;
class TourneyGridCtrl;

// One cell of a board.
class Sol_TourneyGrid : public SolBase {
  COMPONENT(Sol_TourneyGrid, SolBase)

 public:
  void Init(const Ref<TourneyGridCtrl>& board, TourneyCellPos pos);
  // The old piece is destroyed when asked; the new one, if any, moves in.
  void SetEleCell(const Ref<Sol_TourneyEleCell>& piece, bool destroyOld);
  void SetElePos();
  void MoveElePosInCurGrid(Action<> done, float speed);
  // Drops the piece; `done` hears its type, skill and this cell once it has gone.
  void EliminateEle(Action<int, std::string, Ref<Sol_TourneyGrid>> done);
  // Moves this cell's piece down to the lowest empty cell below it, in the data only; that cell, or none.
  OptionalRef<Sol_TourneyGrid> TrySetCellToDownEmptyGrid();

  TourneyCellPos v2I;
  Ref<TourneyGridCtrl> gridCtrl;
  OptionalRef<Sol_TourneyEleCell> eleCell;
  bool isSelfGrid() const;
};

// A piece on a board. The player plays by tapping it.
class Sol_TourneyEleCell : public SolBase {
  COMPONENT(Sol_TourneyEleCell, SolBase, m_KVImg_Bg, m_KVImg_Icon, m_Tran_SkillContent, m_UIBtn, m_Anim)
  METHODS(OnUIBtnClick)

 public:
  void Init(const Ref<TourneyGridCtrl>& board, ETourneyEleType type, std::string skillId, ETourneyEleStatus status);
  void SetGridCtrl(const Ref<TourneyGridCtrl>& board) { gridCtrl = board; }
  void SetCurInGrid(const Ref<Sol_TourneyGrid>& cell) { curInGrid = cell; }
  void SetEleType(ETourneyEleType type) { eleType = type; }
  void SetSkillID(std::string skillId) { m_SkillID = std::move(skillId); }
  const std::string& skillID() const { return m_SkillID; }
  void RefreshUI();
  void PlaySpawnAnim();
  void PlayCantEliminateAnim();
  // Plays the clearing and calls back at its end.
  void Eliminate(Action<> done);
  void MovePos(Vector3 target, Action<> done, float speed);
  void OnUIBtnClick();
  void OnDestroyed() override;

  ETourneyEleType eleType = ETourneyEleType::Property1;
  ETourneyEleStatus eleStatus = ETourneyEleStatus::None;
  std::string m_SkillID;
  OptionalRef<Sol_TourneyGrid> curInGrid;
  Ref<TourneyGridCtrl> gridCtrl;
  bool isCanEliminate() const { return eleStatus == ETourneyEleStatus::None; }

 private:
  Ref<KVImage> m_KVImg_Bg, m_KVImg_Icon;
  Ref<Node> m_Tran_SkillContent;
  OptionalRef<Node> m_SkillGo;
  Ref<UIButton> m_UIBtn;
  OptionalRef<Animator> m_Anim;
  std::vector<Tween> m_TweenerL;
};

// The icon that flies from a cleared piece to its side's target.
class Sol_TourneyFlyTarget : public SolBase {
  COMPONENT(Sol_TourneyFlyTarget, SolBase, m_KVImg_Icon)

 public:
  void Init(const Ref<Sol_TourneyGrid>& start, const Ref<Sol_TourneyTarget>& target, int property);
  void FlyToTarget(Action<> arrived);
  void OnDestroyed() override;

  int m_TargetTypeInt = 0;

 private:
  Ref<KVImage> m_KVImg_Icon;
  Ref<Sol_TourneyGrid> m_StartGrid;
  Ref<Sol_TourneyTarget> m_FromTarget;
  std::vector<Sequence> m_SeqL;
};

// One side's 7 x 4 board of pieces: what it shows, kept in step with its rules.
class TourneyGridCtrl : public GameBase {
  COMPONENT(TourneyGridCtrl, GameBase, m_GridPre, m_EleCellPre, m_GridContent, m_EleContent, m_CellSize)

 public:
  void OnPauseToggle() override {}

  void SpawnGrid();
  void FillGridByData(const TourneyGridUserDataArgs& record, bool playSpawnAnim);
  Ref<Sol_TourneyEleCell> SpawnEle(ETourneyEleType type, const std::string& skillId, ETourneyEleStatus status);
  OptionalRef<Sol_TourneyGrid> GetTargetGrid(TourneyCellPos pos) const;
  // Moves the pieces down in the rules at once; the cells that got a piece, for the caller to move on screen.
  std::vector<Ref<Sol_TourneyGrid>> GetAllNeedMoveEleGrid();
  std::vector<Ref<Sol_TourneyGrid>> GetAllEmptyGrid() const;
  bool CheckHaveAnyEliminateEle() const { return board().HasAnyGroup(); }
  std::vector<Ref<Sol_TourneyGrid>> GetSameConnectCanEliminateCellGrid(const Ref<Sol_TourneyGrid>& start) const;
  std::vector<std::vector<Ref<Sol_TourneyGrid>>> GetAllCanEliminateCellGrid() const;
  std::vector<Ref<Sol_TourneyGrid>> ToGrids(const TourneyBoard::Cells& cells) const;
  // Draws the piece for the cell, counting down the side's next skill piece.
  TourneyGridUserDataArgs ReSpawnGridData(const std::string& venueId, TourneyCellPos pos) {
    return ReSpawnGridData(venueId, pos, board());
  }
  // The same, drawn against the pieces given rather than those on show.
  TourneyGridUserDataArgs ReSpawnGridData(const std::string& venueId, TourneyCellPos pos, const TourneyBoard& pieces);
  // Draws a whole new board into the side's record, in board order, each piece against those drawn before it, as if
  // each were shown as soon as it is drawn; the board on show is left as it is.
  void DrawNewBoard(const std::string& venueId, TourneySideUserDataArgs& side);
  std::vector<std::string> GetCurGridSkillEle() const { return board().SkillIDs(); }
  // The generator itself: the countdown is drawn from low up to, but without, high.
  TourneyGridUserDataArgs FillGridData(const Shared<TourneyTAStoreCfgsItem>& venue, TourneyCellPos pos, int low,
                                       int highExclusive, int skillLimit);
  std::string GetAEleSkill(const Shared<TourneyTAStoreCfgsItem>& venue, const std::vector<std::string>& excluded) const;

  // What the skills ask of a board.
  std::vector<Ref<Sol_TourneyGrid>> GetAroundFourGrid(const Ref<Sol_TourneyGrid>& cell) const;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetTargetHaveEleGrid(int count) const;
  std::vector<Ref<Sol_TourneyGrid>> GetAllHaveSkillEleGrid() const;
  std::vector<Ref<Sol_TourneyGrid>> GetAllNotSkillHaveEleGrid() const;
  std::vector<Ref<Sol_TourneyGrid>> RandomGetTargetHaveSkillEleGrid(int count) const;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetRowGrids(int y) const;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetColumnGrids(int x) const;
  std::vector<Ref<Sol_TourneyGrid>> GetTargetPropertyTypeGrids(ETourneyEleType type) const;

  // The rules' view of what stands on the board now.
  TourneyBoard board() const;
  std::vector<TourneyGridUserDataArgs> ToRecords() const { return board().ToRecords(); }

  Ref<TourneyProcedureCtrl> procedureCtrl() const;
  Ref<Node> eleContent() const { return m_EleContent; }
  bool isSelfGridCtrl() const;
  // The side's record in the round under way; empty without one.
  Shared<TourneySideUserDataArgs> sideData() const;

  Ref<Sol_TourneyGrid> m_GridPre;
  Ref<Sol_TourneyEleCell> m_EleCellPre;
  Ref<Node> m_GridContent, m_EleContent;
  float m_CellSize = 80;

 private:
  std::map<TourneyCellPos, Ref<Sol_TourneyGrid>> gridDic;
};
