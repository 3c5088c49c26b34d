#pragma once

#include <optional>

#include "minigames/bustour/model/BusTourGroupEliminateDataArgs.h"

struct TAStoreCfgsItem;
class InBusTourGroupStationDataArgs;

// A cell of a station's board: column x from the left, row y from the bottom.
struct BusTourCellPos {
  int x = 0;
  int y = 0;
  auto operator<=>(const BusTourCellPos&) const = default;
};

struct BusTourPiece {
  EEliminate type = EEliminate::Property1;
  std::vector<std::string> extra;  // for goods: id and amount
};

// The rules of a station's board apart from what is shown: groups, the cross, falling and refilling. Its cell order is
// the screen's: each column from the left, and in it the top row first.
class BusTourBoard {
 public:
  using Cells = std::vector<BusTourCellPos>;
  static constexpr int kSmallestGroup = 3;

  BusTourBoard(int columns, int rows);
  // The saved cells on a board of the store's size; cells outside it are left out.
  static BusTourBoard FromSaved(int columns, int rows, const BusTourGroupEliminateDataArgs::Cells& saved);

  int columns() const { return m_Columns; }
  int rows() const { return m_Rows; }
  bool Contains(BusTourCellPos pos) const;
  const Cells& CellOrder() const { return m_Order; }
  const std::optional<BusTourPiece>& At(BusTourCellPos pos) const { return m_Pieces.at(Index(pos)); }
  void Set(BusTourCellPos pos, std::optional<BusTourPiece> piece) { m_Pieces.at(Index(pos)) = std::move(piece); }

  // The start and every piece of its kind joined to it, looking right, left, up and down in turn.
  Cells Group(BusTourCellPos start) const;
  // The start's row and column, in cell order.
  Cells Cross(BusTourCellPos start) const;
  // What a tap there clears; empty when that clears nothing.
  Cells Clearable(BusTourCellPos at) const;
  // Some piece is a cross, or is in a group of three or more.
  bool HasAnyMove() const;
  // Every piece drops to the lowest empty cell below it, column by column from the bottom; the moves, from and to.
  std::vector<std::pair<BusTourCellPos, BusTourCellPos>> Fall();
  Cells Empty() const;
  // The saved form of the cells that hold a piece, in cell order.
  BusTourGroupEliminateDataArgs::Cells ToSaved() const;

 private:
  size_t Index(BusTourCellPos pos) const;
  void Collect(BusTourCellPos from, EEliminate type, Cells& visited, Cells& group) const;

  int m_Columns = 0;
  int m_Rows = 0;
  Cells m_Order;
  std::vector<std::optional<BusTourPiece>> m_Pieces;
};

// The store's board size, [columns, rows]; 0 where the table gives no number.
BusTourCellPos BusTourBoardSize(const TAStoreCfgsItem& store);
// A new piece drawn by weight from what the store's boards drop.
BusTourPiece DrawBusTourPiece(const TAStoreCfgsItem& store);
// Lets the pieces fall, fills the gaps from the store and saves the board; the moves and the cells that got new pieces.
struct BusTourRefill {
  std::vector<std::pair<BusTourCellPos, BusTourCellPos>> moves;
  BusTourBoard::Cells added;
};
BusTourRefill RefillBusTourBoard(BusTourBoard& board, const TAStoreCfgsItem& store,
                                 const Shared<BusTourGroupEliminateDataArgs>& saved);
// When the station's board offers no move, gives it a new one, saved, and says so. Targets and counts stay.
bool ReshuffleStuckBusTourBoard(const Shared<InBusTourGroupStationDataArgs>& station, const std::string& storeId);
