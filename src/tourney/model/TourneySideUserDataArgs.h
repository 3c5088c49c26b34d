#pragma once

// The pieces of a tourney board: the three guide properties, and white, which is never a target.
ENUM(ETourneyEleType, Property1, Property2, Property3, Property4)
ENUM(ETourneyEleStatus, None, Fixed)

// Pieces by type.
using TourneyEleCounts = OrderedMap<ETourneyEleType, int>;

// One saved cell of a board.
struct TourneyGridUserDataArgs {
  TourneyGridUserDataArgs() = default;
  // Without a type it stands for an empty cell, which is saved as a plain white piece.
  TourneyGridUserDataArgs(int x, int y, ETourneyEleType type = ETourneyEleType::Property4)
      : m_X(x), m_Y(y), m_EleType(type) {}
  TourneyGridUserDataArgs(int x, int y, const std::string& typeName)
      : TourneyGridUserDataArgs(x, y, ParseEnum<ETourneyEleType>(typeName).value_or(ETourneyEleType::Property1)) {}

  void SetSkillID(std::string skillId) { m_SkillID = std::move(skillId); }
  void SetEleStatus(ETourneyEleStatus status) { m_EleStatus = status; }

  int m_X = 0;
  int m_Y = 0;
  ETourneyEleType m_EleType = ETourneyEleType::Property1;
  ETourneyEleStatus m_EleStatus = ETourneyEleStatus::None;
  std::string m_SkillID;
  FIELDS(m_X, m_Y, m_EleType, m_EleStatus, m_SkillID)
};

// One side of the round being played: its board, its targets and how far it has come.
class TourneySideUserDataArgs {
 public:
  TourneySideUserDataArgs() = default;
  explicit TourneySideUserDataArgs(bool isEnemy) : m_IsEnemy(isEnemy) {}

  bool isEnemy() const { return m_IsEnemy; }
  int64_t actionPoint() const { return m_ActionPoint; }
  void SetActionPoint(int64_t points) { m_ActionPoint = points; }
  // Pieces still to drop before the next one with a skill.
  int spawnXEleAddSkill() const { return m_SpawnXEleAddSkill; }
  void SetSpawnXEleAddSkill(int count) { m_SpawnXEleAddSkill = std::max(count, 0); }

  const TourneyEleCounts& targetDic() const { return m_TargetDic; }
  // Forgets what has been cleared.
  void SetTarget(TourneyEleCounts targets);
  bool CheckIsTargetType(ETourneyEleType type) const { return m_TargetDic.contains(type); }
  // Only target types count, and only up to their targets.
  void AddEliminate(const TourneyEleCounts& cleared);
  int GetRemainTarget(ETourneyEleType type) const;
  TourneyEleCounts GetRemainTarget() const;
  // From 0 to exactly 1 when every target is met.
  float GetTargetProgress() const;

  const std::vector<TourneyGridUserDataArgs>& gridDataL() const { return m_GridDataL; }
  // The whole board, or one cell of it.
  void SetGridData(std::vector<TourneyGridUserDataArgs> board) { m_GridDataL = std::move(board); }
  void SetGridData(const TourneyGridUserDataArgs& cell);

 private:
  bool m_IsEnemy = false;
  int64_t m_ActionPoint = 0;
  int m_SpawnXEleAddSkill = 0;
  TourneyEleCounts m_TargetDic;
  TourneyEleCounts m_EliminateDic;
  std::vector<TourneyGridUserDataArgs> m_GridDataL;
  FIELDS(m_IsEnemy, m_ActionPoint, m_SpawnXEleAddSkill, m_TargetDic, m_EliminateDic, m_GridDataL)
};
