#pragma once

#include "engine/ui/Text.h"

// The text of the game's templates: `<Label>`.
class KVText : public Text {
  COMPONENT(KVText, Text)

 public:
  int VisibleLines() const { return LineCount(); }
};

// A text that shrinks to fit its rectangle.
class KVShrinkText : public KVText {
  COMPONENT(KVShrinkText, KVText)

 public:
  KVShrinkText() { bestFit = true; }
};
