/*
 * Places scene elements in a row from their measured sizes. Layout and element find each other
 * from both sides: an enabled layout collects its children, and an enabled element looks for a
 * layout on its parent. Elements compare their size and position in each FrameTick and flag the
 * layout, which then rearranges them all in LateFrameTick.
 */
#include "worldmap/scene/InSceneLayout.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

REGISTER(InSceneLayout)
REGISTER(InSceneHORLayout)
REGISTER(SceneLayoutElement)
REGISTER(SceneLayoutElement_SpriteRender)
REGISTER(SceneLayoutElement_MeshText)

// Layout

void InSceneLayout::OnEnabled() {
  for (const Ref<Node>& child : node()->Children()) {
    if (const auto element = child->GetComponent<SceneLayoutElement>()) {
      element->SetInSceneLayout(this);
      AddLayoutElement(element, false);
    }
  }
  SetIsChangeFlag();
}

void InSceneLayout::OnDisabled() {
  // Walks a copy, because RemoveLayoutElement erases from the list itself.
  for (const auto& element : std::vector(m_LayoutElementL)) {
    if (element) element->SetInSceneLayout(nullptr);
    RemoveLayoutElement(element, false);
  }
  SetIsChangeFlag();
}

void InSceneLayout::AddLayoutElement(const Ref<SceneLayoutElement>& element, bool trigger) {
  // Layout and element may both add the same element; a second entry would count its width twice.
  if (std::ranges::find(m_LayoutElementL, element) != m_LayoutElementL.end()) return;
  m_LayoutElementL.push_back(element);
  if (trigger) SetIsChangeFlag();
}

void InSceneLayout::RemoveLayoutElement(const Ref<SceneLayoutElement>& element, bool trigger) {
  if (std::erase(m_LayoutElementL, element) > 0 && trigger) SetIsChangeFlag();
}

void InSceneLayout::LateFrameTick() {
  if (!m_IsChange) return;
  OnChange();
  // Cleared after OnChange, so a flag raised during it is dropped. Elements that were moved notice
  // it in their next FrameTick and cause one more pass; that yields the same positions and the
  // layout settles.
  m_IsChange = false;
}

void InSceneHORLayout::FrameTick() {
  // m_Space is a public field that can be written directly, so a change is found by comparison.
  if (m_Space == m_StoreSpace) return;
  m_StoreSpace = m_Space;
  SetIsChangeFlag();
}

// Centred on the node: an element without width takes no room, and sits where the next one begins.
void InSceneHORLayout::OnChange() {
  // Empty references go first, since the sort and the measuring dereference every entry.
  std::erase_if(m_LayoutElementL, [](const auto& element) { return !element; });
  std::ranges::stable_sort(m_LayoutElementL, {}, [](const auto& element) { return element->node()->SiblingIndex(); });
  float total = 0;
  int widths = 0;
  for (const auto& element : m_LayoutElementL) {
    const float width = element->GetPerfectWidth();
    total += width;
    if (width > 0) ++widths;
  }
  if (widths > 0) total += m_Space * static_cast<float>(widths - 1);
  // `left` is the distance from the centre to the next element's left edge, and turns negative
  // past the centre. Widths 40, 0 and 20 with a gap of 10 total 70, so it starts at 35. The
  // elements land at -15, 15 and 25: the first ends at 5, the last begins at 15, and the empty one
  // sits on that edge.
  float left = total / 2;
  for (const auto& element : m_LayoutElementL) {
    const float width = element->GetPerfectWidth();
    element->node()->SetLocalPosition(Vector3(width / 2 - left, 0, 0));
    if (width > 0) left -= width + m_Space;
  }
}

// Element

void SceneLayoutElement::OnEnabled() {
  if (const auto parent = node()->Parent()) m_InSceneLayout = parent->GetComponent<InSceneLayout>();
  if (m_InSceneLayout) m_InSceneLayout->AddLayoutElement(this, true);
}

void SceneLayoutElement::OnDisabled() {
  if (m_InSceneLayout) m_InSceneLayout->RemoveLayoutElement(this, true);
  m_InSceneLayout = nullptr;
}

void SceneLayoutElement::FrameTick() {
  if (CheckHaveChange() && m_InSceneLayout) m_InSceneLayout->SetIsChangeFlag();
}

bool SceneLayoutElement::CheckHaveChange() {
  bool changed = false;
  const auto keep = [&changed](auto& stored, auto now) {
    if (stored == now) return;
    stored = now;
    changed = true;
  };
  // All three are compared every time, without stopping at the first difference. Otherwise a
  // remaining difference would flag the layout again in a later frame.
  keep(m_StorePerfectWidth, GetPerfectWidth());
  keep(m_StorePerfectHeight, GetPerfectHeight());
  keep(m_StoreLocalPos, node()->LocalPosition());
  return changed;
}

// Without one set, the sprite or text of the element's own node.
Vector2 SceneLayoutElement_SpriteRender::Size() const {
  const Ref<SpriteRenderer> sprite = m_Sp ? m_Sp.Get() : GetComponent<SpriteRenderer>();
  // A missing renderer or sprite measures zero, so the row gives it neither room nor gap.
  return sprite && sprite->sprite ? sprite->sprite.Size() / kUnitsPerWorldUnit : Vector2();
}

Vector2 SceneLayoutElement_MeshText::Size() const {
  const Ref<WorldText> text = m_Text ? m_Text.Get() : GetComponent<WorldText>();
  // The height is the one the text prefers at its node's present width.
  return text ? Vector2(text->PreferredWidth(), text->PreferredHeight(text->node()->Size().x)) : Vector2();
}
