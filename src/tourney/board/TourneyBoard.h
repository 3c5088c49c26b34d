#pragma once

#include "tourney/model/TourneySideUserDataArgs.h"

struct TourneyTAStoreCfgsItem;

// A cell of a board: column x from the left, row y from the bottom.
struct TourneyCellPos {
  int x = 0;
  int y = 0;
  auto operator<=>(const TourneyCellPos&) const = default;
};

struct TourneyPiece {
  ETourneyEleType type = ETourneyEleType::Property1;
  ETourneyEleStatus status = ETourneyEleStatus::None;
  std::string skillID;

  bool isCanEliminate() const { return status == ETourneyEleStatus::None; }
};

// The rules of one side's 7 x 4 board, apart from what is shown: groups, falling, and drawing new pieces. Board order
// is the top row first, each row from the left.
class TourneyBoard {
 public:
  static constexpr int kWidth = 7;
  static constexpr int kHeight = 4;
  using Cells = std::vector<TourneyCellPos>;

  static const Cells& AllCells();
  static bool Contains(TourneyCellPos pos) { return pos.x >= 0 && pos.x < kWidth && pos.y >= 0 && pos.y < kHeight; }
  // Right, left, up, down; only those on the board.
  static Cells Neighbours(TourneyCellPos pos);

  const std::optional<TourneyPiece>& At(TourneyCellPos pos) const { return m_Cells.at(Index(pos)); }
  void Set(TourneyCellPos pos, std::optional<TourneyPiece> piece) { m_Cells.at(Index(pos)) = std::move(piece); }
  void Place(const TourneyGridUserDataArgs& record);
  // The saved form; an empty cell is written as a plain white piece.
  std::vector<TourneyGridUserDataArgs> ToRecords() const;

  // The start cell and every cell of its type joined to it through pieces that can join, depth first. The start's own
  // status is not looked at. Cells looked at are added to `checked`.
  Cells Group(TourneyCellPos start, Cells& checked) const;
  // The group a piece of that type would make at `at`, counting itself.
  Cells GroupIfPlaced(TourneyCellPos at, ETourneyEleType type, Cells& checked) const;
  bool HasAnyGroup() const;
  // Each group of three or more once for each of its pieces, in board order of the piece it starts from.
  std::vector<Cells> AllGroups() const;
  // Lets every piece drop to the lowest free cell below it; the cells that received a piece, in the order of the moves.
  Cells Fall();
  Cells EmptyCells() const;
  // The skills of the pieces that carry one, in board order, repeats kept.
  std::vector<std::string> SkillIDs() const;

 private:
  static size_t Index(TourneyCellPos pos);
  void Collect(TourneyCellPos from, ETourneyEleType type, Cells& checked, Cells& group) const;

  std::array<std::optional<TourneyPiece>, kWidth * kHeight> m_Cells;
};

// What a new piece may be, read from the settings.
struct TourneySpawnRules {
  int countdownLow = 0;
  int countdownHigh = 0;  // inclusive
  int skillLimit = 0;
  int64_t connectLimit = 0;

  static TourneySpawnRules FromSettings();
};

// Draws the piece for a cell that is about to be filled, and counts down the side's next skill piece. A venue that is
// missing or has no pieces listed draws the four types alike, without skills.
TourneyGridUserDataArgs SpawnTourneyPiece(const TourneyBoard& board, const Shared<TourneyTAStoreCfgsItem>& venue,
                                          TourneyCellPos at, TourneySideUserDataArgs& side,
                                          const TourneySpawnRules& rules);
// A skill from the venue's pool that is not on the board yet; empty when there is none.
std::string DrawTourneyPieceSkill(const Shared<TourneyTAStoreCfgsItem>& venue, const std::vector<std::string>& onBoard);

// The enemy's pick among the groups of its board, favouring big groups of the types it still needs.
TourneyBoard::Cells ChooseTourneyEnemyGroup(const TourneyBoard& board, const TourneySideUserDataArgs& enemy);
