#pragma once

#include "engine/ui/TableView.h"
#include "ui/screens/ScreenPart.h"

class CustomImageText;
class KVImage;
class KVText;
class UIButton;

// A cell of a TableView. Cells are reused, so the list's fill callback sets everything that a cell shows.
class SolBase : public TableViewCell, public ScreenPart {
  COMPONENT(SolBase, TableViewCell)

 public:
  std::string templeteName() const override { return "SolCellUI"; }
};
