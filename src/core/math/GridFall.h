#pragma once

#include <optional>

// Lets the pieces of a grid drop, as in the match games: column by column from the left and in each from the bottom
// row up, a piece moves to the lowest empty cell below it. `occupied(x, y)` tells whether a cell holds a piece;
// `move(x, fromY, toY)` moves one, which the next look at `occupied` must see.
template <class Occupied, class Move>
void DropGridPieces(int columns, int rows, Occupied occupied, Move move) {
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!occupied(x, y)) continue;
      std::optional<int> lowest;
      for (int below = y - 1; below >= 0; --below) {
        if (!occupied(x, below)) lowest = below;
      }
      if (lowest) move(x, y, *lowest);
    }
  }
}
