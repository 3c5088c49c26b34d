/*
 * Shows one level of a facility as a sprite model, scaled and centred to fit a UI node. Both
 * SetEquipIdAndLv and the first frame lead to Rebuild, which looks up the level's config, replaces
 * the model under m_Content and hands over to FitModel. The fit is applied to m_Content, so the
 * model's own transform stays as its prefab has it.
 */
#include "minigames/quiz/UIEquip.h"

#include "data/GameDataMgr.h"
#include "engine/render/SpriteRenderer.h"
#include "hall/model/ViewEquipCfgs.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(UIEquip)

namespace {

constexpr float kLargestZoom = 1.6f;

// Widens `bounds` by the sprites at and below the node. It goes by local transforms, since a popup that is just opening
// may have no scale yet.
void AddSpriteBounds(const Node& node, const Affine& parentSpace, std::optional<Rect>& bounds) {
  // An inactive node leaves out its whole subtree, even children that are active themselves.
  if (!node.ActiveSelf()) return;
  const Affine space =
      parentSpace * Affine::From(Vector2(node.LocalPosition()), node.LocalRotation(), Vector2(node.LocalScale()));
  if (const auto renderer = node.GetComponent<SpriteRenderer>(); renderer && renderer->sprite) {
    const Rect own = space.Bounds(renderer->LocalBounds());
    bounds = bounds ? Rect{glm::min(bounds->min, own.min), glm::max(bounds->max, own.max)} : own;
  }
  for (const auto& child : node.ChildList()) AddSpriteBounds(*child, space, bounds);
}

}  // namespace

void UIEquip::SetEquipIdAndLv(std::string id, int64_t lv) {
  m_EquipId = std::move(id);
  m_EquipLv = lv;
  Rebuild();
}

void UIEquip::Rebuild() {
  if (m_EquipId.empty()) return;
  const auto facility = GameDataMgr::ViewEquipCfgs()->GetConfig(m_EquipId);
  const auto level = facility ? facility->GetTargetLvCfg(m_EquipLv) : nullptr;
  // An unknown id or level leaves the model that stands; the same level again skips the rebuild.
  if (!level || level == m_EquipLvCfg) return;
  m_EquipLvCfg = level;
  for (const Ref<Node>& old : m_Content->Children()) Discard(old);
  m_EquipPrefab = InstantiateFrom(ABNames::equip, level->ItemPrefab, m_Content);
  if (m_EquipPrefab) FitModel();
}

void UIEquip::FitModel() {
  std::optional<Rect> bounds;
  // Measuring starts in m_Content's space, so the zoom left there by an earlier fit does not
  // count.
  AddSpriteBounds(*m_EquipPrefab, {}, bounds);
  if (!bounds || bounds->IsEmpty()) return;
  // For a node of 4 by 3 world units and a model of 2 by 2 this gives 2 and 1.5, so the zoom is
  // 1.5. A model of 1 by 1 would get 3 and is held at kLargestZoom.
  const Vector2 room = node()->Size() / kUnitsPerWorldUnit / bounds->Size();
  const float zoom = std::min({room.x, room.y, kLargestZoom});
  m_Content->SetLocalScale(zoom);
  // The offset is scaled too: at zoom 1.5 a centre at (2, 1) has moved to (3, 1.5).
  m_Content->SetLocalPosition(-bounds->Center() * zoom);
}
