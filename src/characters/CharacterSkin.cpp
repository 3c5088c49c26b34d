/*
 * Dresses a figure by putting sprites into typed slots, each of which drives one or more displays.
 * Costume ids become a list of changes, each change finds its slot, and the sprite comes from the
 * shared cache or from an asynchronous load that ends in SetSkin. The slot's curResName records
 * what is worn and decides whether a change is needed and whether the displays show.
 */
#include "characters/CharacterSkin.h"

#include "core/AssetBundleMgr.h"
#include "core/Log.h"
#include "data/GameDataMgr.h"

REGISTER(CharacterSkin)
REGISTER(CharacterSkinScene)
REGISTER(CharacterSkinUI)

namespace {

constexpr std::string_view kLogTag = "CharacterSkin";

}  // namespace

void CharacterSkin::ChangeSkin(const std::vector<std::string>& costumeIds) {
  ChangeSkin(GameDataMgr::CostumeCfgs()->GetChangeSkinInfo(costumeIds));
}

void CharacterSkin::ChangeSkin(const std::vector<::ChangeSkinInfo>& changes) {
  if (changes.empty()) return;
  for (const auto& change : changes) ChangeSkinInfo(change);
  // Loads may still be under way here; SetSkin sets the visibility again when their sprites
  // arrive.
  RefreshSlot();
}

void CharacterSkin::ChangeSkinInfo(const ::ChangeSkinInfo& change) {
  const Shared<SkinSlotInfo> slot = GetSlotInfoByType(change.type);
  if (!slot) return Log::e(kLogTag, "没有类型为:" + change.type + "的插槽");
  const std::string& resName = change.resName;
  // An empty resource name takes the piece off: the displays are hidden and lose their sprite.
  if (resName.empty()) return SetSkin(slot, {});
  // curResName comes from the sprite's own name, so this shortcut works only where that equals the
  // resource name.
  if (slot->curResName == resName) return;
  if (const Sprite cached = spriteCache ? spriteCache->GetSkinSprite(resName) : Sprite()) return SetSkin(slot, cached);

  AssetBundleMgr::Instance()->LoadSpriteAsync(change.abName, resName, [skin = Ref(this), slot, resName](Sprite sprite) {
    // The figure may be gone when the sprite arrives; the sprite is still cached for others, and
    // only the dressing is skipped.
    if (spriteCache) spriteCache->SetSkinSprite(resName, sprite);
    if (skin) skin->SetSkin(slot, sprite);
  });
}

void CharacterSkin::ClearInvalidSkinInfo() {
  // Must come first: a slot whose displays are all null becomes empty here, and only then does
  // ClearSlot drop it.
  ClearSkinSlotInfo();
  ClearSlot();
}

template <class Display>
bool CharacterSkinOf<Display>::AddSlotInfo(const Shared<SkinSlotInfo>& slot) {
  const Shared<Slot> own = slot.As<Slot>();
  // Refuses a slot made for another kind of display, and one that is already listed.
  if (!own || std::find(m_SlotInfoL.begin(), m_SlotInfoL.end(), own) != m_SlotInfoL.end()) return false;
  m_SlotInfoL.push_back(own);
  return true;
}

template <class Display>
void CharacterSkinOf<Display>::ClearSkinSlotInfo() {
  for (const auto& slot : m_SlotInfoL) std::erase(slot->sprite, nullptr);
}

template <class Display>
void CharacterSkinOf<Display>::ClearSlot() {
  std::erase_if(m_SlotInfoL, [](const Shared<Slot>& slot) { return !slot || slot->sprite.empty(); });
}

template <class Display>
void CharacterSkinOf<Display>::RefreshSlot() {
  for (const auto& slot : m_SlotInfoL) {
    for (const Ref<Display>& display : slot->sprite) {
      // An image without a sprite would show as a plain box.
      if (display) display->SetActive(slot->curResName != SkinSlotInfo::kBare && display->sprite);
    }
  }
}

template <class Display>
void CharacterSkinOf<Display>::SetSkin(const Shared<SkinSlotInfo>& slot, const Sprite& sprite) {
  const Shared<Slot> own = slot.As<Slot>();
  if (!own) return Log::e(kLogTag, "想要设置的皮肤信息为空");
  for (const Ref<Display>& display : own->sprite) {
    if (!display) continue;
    display->SetActive(static_cast<bool>(sprite));
    display->sprite = sprite;
  }
  own->curResName = sprite.Name();
}

template <class Display>
Shared<SkinSlotInfo> CharacterSkinOf<Display>::GetSlotInfoByType(const std::string& type) const {
  // A text that names no slot type gives an empty value, which matches no slot, so the result is
  // null.
  const std::optional<ESkinSlotType> wanted = ParseEnum<ESkinSlotType>(type, true);
  for (const auto& slot : m_SlotInfoL) {
    if (slot->type == wanted) return slot;
  }
  return nullptr;
}

template <class Display>
Shared<SkinSlotInfo> CharacterSkinOf<Display>::GetSlotInfoByName(const std::string& name) const {
  for (const auto& slot : m_SlotInfoL) {
    if (slot->name == name) return slot;
  }
  return nullptr;
}

template <class Display>
void CharacterSkinOf<Display>::ClearAllSkinInfo() {
  // Only the names are reset; the displays keep their sprites, and RefreshSlot decides what still
  // shows.
  for (const auto& slot : m_SlotInfoL) slot->ResetCurResName();
  RefreshSlot();
}

// The member bodies are in this source file, so a further display type needs its own line here to
// link.
template class CharacterSkinOf<SpriteRenderer>;
template class CharacterSkinOf<Image>;
