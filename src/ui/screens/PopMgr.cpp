/*
 * Opens popups in front of their siblings and keeps one shared mask in step with them. OpenByName
 * finds or creates the popup, shows and announces it, then calls MaskVisible, which OnScreenGone
 * also calls after a popup is hidden or recycled.
 */
#include "ui/screens/PopMgr.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/UIMgr.h"
#include "ui/screens/PopCover.h"

REGISTER(PopMgr)

PopMgr::PopMgr() : ScreenMgr(PopBase::StaticClass(), "弹窗") {}

void PopMgr::Init() {
  SetPopMaskActive(false);
  ScreenMgr::Init();
}

Ref<UIBase> PopMgr::OpenByName(const std::string& name, const OpenData& data, bool isPlayInAnim,
                               const std::string& abName, const Ref<Node>& content) {
  const Ref<Node> parent = content ? content : UIMgr::Instance()->m_PopContent;
  const auto pop = m_Screens.FindOrCreate(name, abName, parent, data).As<PopBase>();
  if (pop) {
    // PopBase::OnOpen reads this flag, so it is set before the popup is shown.
    pop->isShowPlayInAnim = isPlayInAnim;
    pop->node()->SetAsLastSibling();
    LiveScreens::Show(pop, data);
    LiveScreens::Announce(pop, true);
  }
  MaskVisible();
  if (pop && !pop->isShowMask) _PopMask()->alpha = 0;
  return pop;
}

void PopMgr::CloseAll(const std::vector<std::string>& exclude) {
  for (const Ref<UIBase>& pop : m_Screens.All()) {
    // One popup's Close may already have closed the next.
    if (pop && m_Screens.Find(pop->uiName) == pop && std::ranges::count(exclude, pop->uiName) == 0) pop->Close();
  }
}

void PopMgr::MaskVisible() {
  const Ref<CanvasGroup> mask = _PopMask();
  if (!mask) return;
  const auto top = m_Screens.PlaceMask(mask->node(), UIMgr::Instance()->m_PopContent).As<PopBase>();
  SetPopMaskActive(static_cast<bool>(top));
  // Alpha 0 leaves the mask active and still catching taps. A popup with isShowMask off gets that
  // only once it is active and enabled.
  if (top) mask->alpha = top->isShowMask || !top->IsActiveAndEnabled() ? 1 : 0;
  // The tutorial is not heeded here: PopCover weighs it afresh in each Modify, so the component
  // must already be there when the tutorial moves on.
  for (const Ref<Node>& child : UIMgr::Instance()->m_PopContent->Children()) {
    if (child->GetComponent<PopBase>() && PopCover::IsUnderTheDim(child, false)) child->GetOrAddComponent<PopCover>();
  }
}

void PopMgr::SetPopMaskActive(bool active) {
  const Ref<CanvasGroup> mask = _PopMask();
  mask->blocksRaycasts = active;
  mask->SetActive(active);
  if (!active) mask->alpha = 1;
}

Ref<CanvasGroup> PopMgr::_PopMask() const { return UIMgr::Instance() ? UIMgr::Instance()->popMask : nullptr; }
