/*
 * Draws unlock rows, one cell per row copied from a pattern, with images and texts taken from the
 * row's config.
 */
#include "progression/screens/Sol_TravelLvUnlockCell.h"

#include "core/ExtendMethods.h"
#include "hall/model/TravelAgencyLvCfgs.h"
#include "ui/Widgets.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_TravelLvUnlockCell)

void Sol_TravelLvUnlockCell::ShowAll(const Ref<Sol_TravelLvUnlockCell>& pattern, Cells& cells,
                                     const std::vector<Shared<TravelAgencyLvUnlockCfg>>& rows) {
  ShowCopies(pattern, cells, rows.size());
  for (size_t i = 0; i < rows.size(); ++i) cells[i]->Init(*rows[i]);
}

void Sol_TravelLvUnlockCell::Init(const TravelAgencyLvUnlockCfg& unlockItem) {
  // The description and title labels are optional, so a missing one is skipped. An empty key
  // blanks the label, because a reused cell may still hold its last row's text.
  const auto show = [](const Ref<KVText>& label, const std::string& key) {
    if (label) label->SetText(key.empty() ? "" : _ToLanguage(key));
  };
  LoadSpriteAsync(m_KVImg_Bg, ABNames::ui, unlockItem.BgRes);
  LoadSpriteAsync(m_KVImg_Icon, ABNames::ui, unlockItem.IconRes);
  show(m_KVTxt_Tag, unlockItem.TagTxtID);
  show(m_KVTxt_Des, unlockItem.DesID);
  show(m_TitleText, unlockItem.Title);
  m_KVImg_New->SetActive(unlockItem.IsShowNew == 1);
}
