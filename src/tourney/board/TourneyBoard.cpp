/*
 * Finds groups of joined pieces on a board, lets pieces fall, and decides what new pieces and the
 * enemy's move will be. Collect is the flood fill under Group and GroupIfPlaced; HasAnyGroup,
 * AllGroups and the spawning of pieces build on those two. Spawning reads the board but does not
 * write to it: it returns a record and changes only the side's countdown. The enemy's move is a
 * weighted draw from AllGroups.
 */
#include "tourney/board/TourneyBoard.h"

#include <charconv>

#include "core/Log.h"
#include "core/RandomPicks.h"
#include "core/math/GridFall.h"
#include "data/GameSettings.h"
#include "tourney/model/TourneyTAStoreCfgs.h"
#include "tourney/model/TourneyTuning.h"

namespace {

constexpr char kBoardTag[] = "Tourney";

bool Has(const TourneyBoard::Cells& cells, TourneyCellPos pos) {
  return std::find(cells.begin(), cells.end(), pos) != cells.end();
}

// Reads the number at the start of the text, so "3x" gives 3. Text that does not start with a
// number, or one too large for an int, gives 0.
int ToInt(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() ? value : 0;
}

struct WeightedType {
  ETourneyEleType type;
  int weight;
  int GetWeight() const { return weight; }
};

std::vector<WeightedType> TypesOf(const Shared<TourneyTAStoreCfgsItem>& venue) {
  std::vector<WeightedType> types;
  if (venue) {
    for (const auto& row : venue->EliminateEle) {
      // A row whose type name is unknown is skipped and does not take part in the draw.
      if (const auto type = ParseEnum<ETourneyEleType>(row->EleType)) types.push_back({*type, row->GetWeight()});
    }
  }
  // The result must not be empty, because SpawnTourneyPiece indexes into it and divides by its
  // size.
  if (types.empty()) {
    Log::e(kBoardTag, "The tourney venue " + (venue ? venue->ID : std::string("(unknown)")) + " lists no pieces");
    for (const auto type : {ETourneyEleType::Property1, ETourneyEleType::Property2, ETourneyEleType::Property3,
                            ETourneyEleType::Property4}) {
      types.push_back({type, 1});
    }
  }
  return types;
}

}  // namespace

const TourneyBoard::Cells& TourneyBoard::AllCells() {
  // Built on the first call and shared from then on, which is why callers get a const reference.
  static const Cells cells = [] {
    Cells all;
    for (int y = kHeight - 1; y >= 0; --y) {
      for (int x = 0; x < kWidth; ++x) all.push_back({x, y});
    }
    return all;
  }();
  return cells;
}

TourneyBoard::Cells TourneyBoard::Neighbours(TourneyCellPos pos) {
  Cells around;
  for (const TourneyCellPos next :
       {TourneyCellPos{pos.x + 1, pos.y}, {pos.x - 1, pos.y}, {pos.x, pos.y + 1}, {pos.x, pos.y - 1}}) {
    if (Contains(next)) around.push_back(next);
  }
  return around;
}

// Storage runs from the bottom row up, unlike the order of AllCells: (2, 1) is 1 * 7 + 2 = 9. A
// column outside the board can land in a neighbouring row, (7, 0) on the slot of (0, 1), so
// positions have to pass Contains first.
size_t TourneyBoard::Index(TourneyCellPos pos) { return static_cast<size_t>(pos.y * kWidth + pos.x); }

void TourneyBoard::Place(const TourneyGridUserDataArgs& record) {
  // A record that lies outside the board is dropped without a message.
  if (!Contains({record.m_X, record.m_Y})) return;
  Set({record.m_X, record.m_Y}, TourneyPiece{record.m_EleType, record.m_EleStatus, record.m_SkillID});
}

std::vector<TourneyGridUserDataArgs> TourneyBoard::ToRecords() const {
  std::vector<TourneyGridUserDataArgs> records;
  for (const TourneyCellPos pos : AllCells()) {
    TourneyGridUserDataArgs record(pos.x, pos.y);
    if (const auto& piece = At(pos)) {
      record.m_EleType = piece->type;
      record.m_EleStatus = piece->status;
      record.m_SkillID = piece->skillID;
    }
    records.push_back(record);
  }
  return records;
}

// The content of `from` is never read, which lets GroupIfPlaced start from an empty cell. Since
// `checked` cells are not entered again, the recursion ends after at most 28 cells.
void TourneyBoard::Collect(TourneyCellPos from, ETourneyEleType type, Cells& checked, Cells& group) const {
  if (!Has(checked, from)) checked.push_back(from);
  if (!Has(group, from)) group.push_back(from);
  for (const TourneyCellPos next : Neighbours(from)) {
    if (Has(checked, next)) continue;
    const auto& piece = At(next);
    if (piece && piece->type == type && piece->isCanEliminate()) {
      Collect(next, type, checked, group);
    } else {
      // Cells that do not match are marked too, so the same `checked` list cannot serve a search
      // for another type.
      checked.push_back(next);
    }
  }
}

TourneyBoard::Cells TourneyBoard::Group(TourneyCellPos start, Cells& checked) const {
  Cells group;
  const auto& piece = At(start);
  // An empty start yields a group of one, which is below the three that the callers ask for.
  if (!piece) {
    if (!Has(checked, start)) checked.push_back(start);
    return {start};
  }
  Collect(start, piece->type, checked, group);
  return group;
}

TourneyBoard::Cells TourneyBoard::GroupIfPlaced(TourneyCellPos at, ETourneyEleType type, Cells& checked) const {
  Cells group;
  Collect(at, type, checked, group);
  return group;
}

bool TourneyBoard::HasAnyGroup() const {
  for (const TourneyCellPos pos : AllCells()) {
    if (!At(pos)) continue;
    // Each start needs its own list; a shared one would hide cells that an earlier search had
    // rejected for its own type.
    Cells checked;
    if (Group(pos, checked).size() > 2) return true;
  }
  return false;
}

std::vector<TourneyBoard::Cells> TourneyBoard::AllGroups() const {
  std::vector<Cells> groups;
  for (const TourneyCellPos pos : AllCells()) {
    if (!At(pos)) continue;
    Cells checked;
    Cells group = Group(pos, checked);
    if (group.size() > 2) groups.push_back(std::move(group));
  }
  return groups;
}

TourneyBoard::Cells TourneyBoard::Fall() {
  Cells received;
  DropGridPieces(
      kWidth, kHeight,
      [this](int x, int y) {
        return At({x, y}).has_value();
      },
      [this, &received](int x, int from, int to) {
        // The piece is copied first and its old cell emptied afterwards, so this needs `from` and
        // `to` to differ; with equal rows the piece would be lost.
        Set({x, to}, At({x, from}));
        Set({x, from}, std::nullopt);
        received.push_back({x, to});
      });
  return received;
}

TourneyBoard::Cells TourneyBoard::EmptyCells() const {
  Cells empty;
  for (const TourneyCellPos pos : AllCells()) {
    if (!At(pos)) empty.push_back(pos);
  }
  return empty;
}

std::vector<std::string> TourneyBoard::SkillIDs() const {
  std::vector<std::string> skills;
  for (const TourneyCellPos pos : AllCells()) {
    if (const auto& piece = At(pos); piece && !piece->skillID.empty()) skills.push_back(piece->skillID);
  }
  return skills;
}

TourneySpawnRules TourneySpawnRules::FromSettings() {
  const auto settings = Tuning<TourneyTuning>();
  TourneySpawnRules rules;
  const auto& range = settings->TourneySkillElemSpawnNeedEliminate;
  // With fewer than two entries both bounds stay 0.
  if (range.size() >= 2) {
    rules.countdownLow = ToInt(range[0]);
    rules.countdownHigh = ToInt(range[1]);
  }
  rules.skillLimit = static_cast<int>(settings->TourneySkillElemLimit);
  rules.connectLimit = settings->TourneySpawnEleConnectLimit;
  return rules;
}

// The caller has to place each returned record before asking for the next, or the group sizes and
// the skills on the board will not include it.
TourneyGridUserDataArgs SpawnTourneyPiece(const TourneyBoard& board, const Shared<TourneyTAStoreCfgsItem>& venue,
                                          TourneyCellPos at, TourneySideUserDataArgs& side,
                                          const TourneySpawnRules& rules) {
  const std::vector<WeightedType> types = TypesOf(venue);
  const size_t drawn = PickIndexByWeight(WeightsOf(types));
  ETourneyEleType type = types[drawn].type;
  // Starts at the drawn type and goes round the list: with four types and index 2 drawn, the order
  // is 2, 3, 0, 1. If each type would exceed the limit, the drawn one is kept.
  for (size_t step = 0; step < types.size(); ++step) {
    const ETourneyEleType candidate = types[(drawn + step) % types.size()].type;
    TourneyBoard::Cells checked;
    // The size counts the new piece itself, so a limit of 2 keeps it from completing a group of
    // three.
    if (static_cast<int64_t>(board.GroupIfPlaced(at, candidate, checked).size()) <= rules.connectLimit) {
      type = candidate;
      break;
    }
  }
  TourneyGridUserDataArgs record(at.x, at.y, type);

  // From a countdown of 3, the next two pieces are plain and the third reaches 0 and may carry a
  // skill.
  side.SetSpawnXEleAddSkill(side.spawnXEleAddSkill() - 1);
  if (side.spawnXEleAddSkill() > 0) return record;
  // The two settings may come in either order.
  const int low = std::min(rules.countdownLow, rules.countdownHigh);
  const int high = std::max(rules.countdownLow, rules.countdownHigh);
  // The countdown restarts before the limit is checked, so a turn that falls on a full board is
  // used up and not saved for later.
  side.SetSpawnXEleAddSkill(Random::Range(low, high + 1));
  const std::vector<std::string> onBoard = board.SkillIDs();
  if (std::ssize(onBoard) >= rules.skillLimit) return record;
  record.SetSkillID(DrawTourneyPieceSkill(venue, onBoard));
  return record;
}

std::string DrawTourneyPieceSkill(const Shared<TourneyTAStoreCfgsItem>& venue,
                                  const std::vector<std::string>& onBoard) {
  if (!venue) return "";
  std::vector<Shared<SkillElePoolCfgs>> pool;
  for (const auto& entry : venue->SkillElePool) {
    // Skills already on the board are left out, so a draw cannot repeat one of them.
    if (!entry->SkillID.empty() && std::find(onBoard.begin(), onBoard.end(), entry->SkillID) == onBoard.end()) {
      pool.push_back(entry);
    }
  }
  const auto pick = _GetRandElementByWeight(pool);
  return pick ? pick->SkillID : "";
}

TourneyBoard::Cells ChooseTourneyEnemyGroup(const TourneyBoard& board, const TourneySideUserDataArgs& enemy) {
  const std::vector<TourneyBoard::Cells> groups = board.AllGroups();
  if (groups.empty()) return {};
  std::vector<int> weights;
  for (const auto& group : groups) {
    // The front is the cell the search started from, and AllGroups starts only from cells that
    // hold a piece.
    const ETourneyEleType type = board.At(group.front())->type;
    const int remaining = enemy.CheckIsTargetType(type) ? enemy.GetRemainTarget(type) : 0;
    // A group of three whose type is still needed twice weighs 200 + 30 + 10 = 240, an unneeded
    // one 40. A group is listed once for each piece that starts it, so four free pieces of an
    // unneeded type weigh 50 four times, 200 in all.
    weights.push_back(remaining * 100 + static_cast<int>(group.size()) * 10 + 10);
  }
  return groups.at(PickIndexByWeight(weights));
}
