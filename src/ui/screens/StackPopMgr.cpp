/*
 * Runs a second layer of popups that by default share m_PopContent with PopMgr's but have their
 * own stackPopMask. Opening puts the popup last among its siblings, shows and announces it, then
 * places the mask; hiding or recycling places it again through OnScreenGone. UIMgr must exist
 * before Init, which switches the mask off.
 */
#include "ui/screens/StackPopMgr.h"

#include "ui/UIMgr.h"
#include "ui/widgets/UIButton.h"

REGISTER(StackPopBase)
REGISTER(StackPopMgr)

void StackPopBase::Close() { StackPopMgr::Instance()->CloseAndRecycle(uiName); }

StackPopMgr::StackPopMgr() : ScreenMgr(StackPopBase::StaticClass(), "弹窗") {}

void StackPopMgr::Init() {
  SetPopMaskActive(false);
  ScreenMgr::Init();
}

Ref<UIBase> StackPopMgr::OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim,
                                    const std::string& abName, const Ref<Node>& content) {
  const auto pop = m_Screens.FindOrCreate(name, abName, content ? content : UIMgr::Instance()->m_PopContent, data);
  if (pop) {
    pop->isShowPlayInAnim = isPlayInAnim;
    pop->node()->SetAsLastSibling();
    LiveScreens::Show(pop, data);
    LiveScreens::Announce(pop, true);
  }
  // Runs even if no popup could be made, so the mask still matches the popups that are there.
  MaskVisible();
  return pop;
}

void StackPopMgr::CloseAll() {
  for (const Ref<UIBase>& pop : m_Screens.All()) {
    if (pop) pop->Close();
  }
}

void StackPopMgr::MaskVisible() {
  const Ref<UIMgr> root = UIMgr::Instance();
  SetPopMaskActive(static_cast<bool>(m_Screens.PlaceMask(root->stackPopMask->node(), root->m_PopContent)));
}

void StackPopMgr::SetPopMaskActive(bool active) { UIMgr::Instance()->stackPopMask->SetActive(active); }
