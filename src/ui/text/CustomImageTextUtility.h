#pragma once

#include <string>
#include <vector>

class Text;

// Cuts a text with icon tags into lines and pieces.
class CustomImageTextUtility {
 public:
  struct Piece {
    bool isIcon;
    std::string value;  // The text, or the sprite's name.
  };

  // At line feeds, carriage returns and a written "\n". Empty lines are kept.
  static std::vector<std::string> SplitHardLines(const std::string& text);
  // Fills lines up to, but never exactly, the width. Icons, colour runs and Latin words are not broken.
  static std::vector<std::string> SplitLines(const Text& style, float width, const std::string& text, float iconWidth);
  // An empty row is one empty text.
  static std::vector<Piece> SplitPieces(const std::string& row);
  static float GetTextFlexibleWidth(const Text& style, const std::string& text);
};
