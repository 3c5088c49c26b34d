/*
 * Requests the book's icon on each refresh, then runs the base refresh.
 */
#include "tourguides/hud/FBtn_TGExpBook.h"

#include "data/goods/Bag.h"
#include "ui/Widgets.h"

REGISTER(FBtn_TGExpBook)

void FBtn_TGExpBook::Refresh() {
  LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, Bag::TGExpBook()->IconRes());
  Base::Refresh();
}
