/*
 * Turns single pictures or whole subtrees grey and back. The base class keeps the flag and writes
 * it to the Drawable that Target() finds; the two subclasses pick the picture type.
 */
#include "ui/widgets/GrayCT.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

REGISTER(GrayCT)
REGISTER(UIGrayCT)
REGISTER(SRGrayCT)

namespace {

template <class Picture, class Switch>
void SetTreeGray(Switch& root, bool gray) {
  root.SetGray(gray);
  // Passing true takes in inactive children. Each picture gets a switch of its own, which applies
  // its flag again in OnEnabled.
  for (const Ref<Picture>& picture : root.node()->template GetComponentsInChildren<Picture>(true)) {
    picture->node()->template GetOrAddComponent<Switch>()->SetGray(gray);
  }
}

}  // namespace

void GrayCT::SetGray(bool gray) {
  // The flag changes only together with a picture, so without one isGray() keeps its old value.
  if (const Ref<Drawable> target = Target()) target->grey = m_IsGray = gray;
}

void UIGrayCT::Apply(const Ref<Node>& node, bool gray) {
  node->GetOrAddComponent<UIGrayCT>()->SetSelfAndChildrenGray(gray);
}

void UIGrayCT::SetSelfAndChildrenGray(bool gray) { SetTreeGray<Image>(*this, gray); }

Ref<Drawable> UIGrayCT::Target() const { return GetComponent<Graphic>(); }

void SRGrayCT::SetSelfAndChildrenGray(bool gray) { SetTreeGray<SpriteRenderer>(*this, gray); }

Ref<Drawable> SRGrayCT::Target() const { return GetComponent<SpriteRenderer>(); }
