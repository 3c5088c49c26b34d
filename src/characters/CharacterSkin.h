#pragma once

#include "core/GameBase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "hall/model/CostumeCfgs.h"

// One body part of a figure.
struct SkinSlotInfo {
  static constexpr const char* kBare = "None";

  virtual ~SkinSlotInfo() = default;
  void ResetCurResName() { curResName = kBare; }

  // The sprite it shows; empty when it was set to none.
  std::string curResName = kBare;
  std::string name;
  ESkinSlotType type = ESkinSlotType::Hair;
  FIELDS(curResName, name, type)
};

template <class Display>
struct SkinSlotInfoOf : SkinSlotInfo {
  std::vector<Ref<Display>> sprite;
  DERIVED_FIELDS(SkinSlotInfo, sprite)
};
using SkinSlotInfoScene = SkinSlotInfoOf<SpriteRenderer>;
using SkinSlotInfoUI = SkinSlotInfoOf<Image>;

// Keeps the costume sprites that figures share.
class ISkinSpriteCache {
 public:
  virtual ~ISkinSpriteCache() = default;
  // Empty when it is not cached.
  virtual Sprite GetSkinSprite(const std::string& resName) = 0;
  virtual void SetSkinSprite(const std::string& resName, const Sprite& sprite) = 0;
};

// The costume of a cut-out figure: which sprite each body part shows. Its node is the figure's scaling root.
class CharacterSkin : public GameBase {
  COMPONENT(CharacterSkin, GameBase)

 public:
  // The customer factory puts itself here for as long as it exists.
  static inline Ref<ISkinSpriteCache> spriteCache;

  // Only the slots that the costumes or changes name are changed.
  void ChangeSkin(const std::vector<std::string>& costumeIds);
  void ChangeSkin(const std::vector<::ChangeSkinInfo>& changes);
  void ChangeSkin(const ::ChangeSkinInfo& change) { ChangeSkin(std::vector{change}); }
  // One change, without refreshing the other slots.
  void ChangeSkinInfo(const ::ChangeSkinInfo& change);
  void ClearInvalidSkinInfo();

  // False for a slot of the other kind, or one that is there already.
  virtual bool AddSlotInfo(const Shared<SkinSlotInfo>& slot) = 0;
  // Forgets displays that are gone, and slots without a display.
  virtual void ClearSkinSlotInfo() = 0;
  virtual void ClearSlot() = 0;
  virtual void RefreshSlot() = 0;
  virtual void SetSkin(const Shared<SkinSlotInfo>& slot, const Sprite& sprite) = 0;
  // Null when there is none. The type is matched without regard to case.
  virtual Shared<SkinSlotInfo> GetSlotInfoByType(const std::string& type) const = 0;
  virtual Shared<SkinSlotInfo> GetSlotInfoByName(const std::string& name) const = 0;
  // Bares the figure.
  virtual void ClearAllSkinInfo() = 0;

  void OnPauseToggle() override {}
};

// A costume drawn with one kind of display.
template <class Display>
class CharacterSkinOf : public CharacterSkin {
 public:
  using Slot = SkinSlotInfoOf<Display>;
  DERIVED_FIELDS(CharacterSkin, m_SlotInfoL)

  const std::vector<Shared<Slot>>& GetSlotInfo() const { return m_SlotInfoL; }

  bool AddSlotInfo(const Shared<SkinSlotInfo>& slot) override;
  void ClearSkinSlotInfo() override;
  void ClearSlot() override;
  void RefreshSlot() override;
  void SetSkin(const Shared<SkinSlotInfo>& slot, const Sprite& sprite) override;
  Shared<SkinSlotInfo> GetSlotInfoByType(const std::string& type) const override;
  Shared<SkinSlotInfo> GetSlotInfoByName(const std::string& name) const override;
  void ClearAllSkinInfo() override;

 private:
  std::vector<Shared<Slot>> m_SlotInfoL;
};
extern template class CharacterSkinOf<SpriteRenderer>;
extern template class CharacterSkinOf<Image>;

class CharacterSkinScene : public CharacterSkinOf<SpriteRenderer> {
  COMPONENT(CharacterSkinScene, CharacterSkinOf<SpriteRenderer>)
};

class CharacterSkinUI : public CharacterSkinOf<Image> {
  COMPONENT(CharacterSkinUI, CharacterSkinOf<Image>)
};
