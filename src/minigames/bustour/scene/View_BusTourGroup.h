#pragma once

#include "core/GameBase.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "minigames/bustour/model/InBusTourGroupStationDataArgs.h"
#include "ui/UIMgr.h"
#include "ui/views/EndlessSceneMove.h"
#include "ui/views/ViewBase.h"

class Animator;
class CharacterBoneNode;
class Cus_Bubbles;
class SpriteRenderer;
class View_BusTourGroup;
class WorldText;

ENUM(ESlotViewBusTourGroup, Far, Middel, Clear, ThemeMask, Character, Station)

// A place of the ride scene.
class Slot_ViewBusTourGroup : public Slot_Base {
  COMPONENT(Slot_ViewBusTourGroup, Slot_Base, m_SlotType)

 public:
  std::string slotTypeStr() const override { return EnumName(m_SlotType); }
  int slotType() const { return static_cast<int>(m_SlotType); }
  void Init() override {}

  ESlotViewBusTourGroup m_SlotType = ESlotViewBusTourGroup::Far;
  // The view it belongs to; found above it when not set.
  OptionalRef<View_BusTourGroup> m_ViewBusTourGroup;
};

// The sky behind the scenery.
class Slot_ViewBusTourGroupThemeMask : public Slot_ViewBusTourGroup {
  COMPONENT(Slot_ViewBusTourGroupThemeMask, Slot_ViewBusTourGroup)
};

// The guide and the customers walking along with the bus, their chat bubbles and the power left at the end.
class Slot_ViewBusTourGroupCharacter : public Slot_ViewBusTourGroup {
  COMPONENT(Slot_ViewBusTourGroupCharacter, Slot_ViewBusTourGroup, m_CharacterContentL, m_TGBubble, m_CusBubble,
            m_RemainEnergyConvert, m_Txt_RemainEnergy, m_KVImg_Bus)

 public:
  void OnEnabled() override;
  void LoadCharacter();
  void ChangeRoleAnimSpeed(float speed);

  void ShowCusOutStationChat();
  void ShowTGOutStationChat();
  void ShowCusInStationChat();
  void ShowTGInStationChat();
  void ShowCusElimateChat();
  void ShowTGElimateChat();

  void ShowRemainEnergyConvertAnim();
  void HideRemainEnergyConvertAnim();
  void TryGetStartTGDebris();

  std::vector<Ref<Node>> m_CharacterContentL;
  std::vector<Ref<CharacterBoneNode>> m_CharacterBoneNodeL;
  Ref<Cus_Bubbles> m_TGBubble, m_CusBubble;
  Ref<Node> m_RemainEnergyConvert;
  Ref<WorldText> m_Txt_RemainEnergy;
  Ref<SpriteRenderer> m_KVImg_Bus;

 private:
  // A line drawn from the pool, shown in the bubble when the roll is below the chance; no chance always shows.
  void Chat(const Ref<Cus_Bubbles>& bubble, const std::vector<std::string>& pool, std::optional<int64_t> percent,
            bool needsIdle);
  std::vector<std::string> OutStationPool(bool forGuide) const;
  Routine IKeepWalking();
};

// The building of the station the bus stops at.
class Slot_ViewBusTourGroupStation : public Slot_ViewBusTourGroup {
  COMPONENT(Slot_ViewBusTourGroupStation, Slot_ViewBusTourGroup, m_StationContent)

 public:
  void LoadStartStation();
  void LoadEndStation();
  void LoadSpotStation(const std::string& routeId);
  void LoadServiceStation(const std::string& serviceId);
  void LoadStation(const Shared<InBusTourGroupStationDataArgs>& station);

  Ref<Node> m_StationContent;
  OptionalRef<Node> m_StationIns;

 private:
  Ref<Node> Replace(const std::string& templateName);
};

// The ride's scroller.
class BusTourGroupSceneMove : public EndlessSceneMove {
  COMPONENT(BusTourGroupSceneMove, EndlessSceneMove)
};

// One layer of scenery: two copies of the theme's picture that scroll past for ever.
class Slot_ViewBusTourGroupTheme : public Slot_ViewBusTourGroup {
  COMPONENT(Slot_ViewBusTourGroupTheme, Slot_ViewBusTourGroup, m_BusTourGroupSceneMove)

 public:
  void Init() override;
  // True when it has swapped the layer's scenery for another.
  bool ChangeTheme(const std::string& themeId);

  Ref<BusTourGroupSceneMove> m_BusTourGroupSceneMove;
  std::vector<Ref<Node>> m_ThemeInsTranL;
  std::string m_ShownTemplate;
};

// The start and end buildings show the agency's bus; the spot's (BusTourGroupSpotStation) shows its place.
class BusTourGroupStartStation : public GameBase {
  COMPONENT(BusTourGroupStartStation, GameBase, m_SpotIcon)

 public:
  void OnPauseToggle() override {}
  void OnEnabled() override;
  Ref<SpriteRenderer> m_SpotIcon;
};

class BusTourGroupEndStation : public BusTourGroupStartStation {
  COMPONENT(BusTourGroupEndStation, BusTourGroupStartStation)
};

// The ride behind the trip window: the road, the scenery of the stations' themes, the bus and its riders.
class View_BusTourGroup : public ViewBase {
  COMPONENT(View_BusTourGroup, ViewBase, m_Anim, screenFXAsset, m_ThemeId)
  METHODS(OnSceneMove, OnArriveEndAnimStart, OnArriveEndAnimEnd, ShowScreenFX, HideScreenFX, ChangeRoleAnimSpeed,
          ShowRemainEnergyConvertAnim, HideRemainEnergyConvertAnim, ShowCusOutStationChat, ShowTGOutStationChat,
          ShowCusInStationChat, ShowTGInStationChat, TryGetStartTGDebris)

 public:
  using Station = Shared<InBusTourGroupStationDataArgs>;

  // Opens the ride for the trip under way and gives it the focus, which opens the trip window.
  static Ref<View_BusTourGroup> OpenRide();

  void OnOpen() override;
  void EntryStartGo();
  void EntryCharacterWalk(const std::string& themeId);
  void EntryEnterStation(const std::string& themeId, const Station& station, bool isImmediatelyChangeTheme);
  void EntryOutStation(const std::string& themeId, const Station& station);
  void EntryArriveEnd(bool isImmediate);
  void ChangeTheme();
  void LoadCharacter();
  void SetThemeID(const std::string& id) { m_ThemeId = id; }
  const std::string& themeId() const { return m_ThemeId; }
  // The bus has pulled in at the end of the line and its power left is spent.
  bool arrived() const { return m_Arrived; }

  // The animations' events.
  void OnSceneMove(float moveSpeed);
  void OnArriveEndAnimStart(float moveSpeed);
  void OnArriveEndAnimEnd();
  // The speed-up look while the bus pulls away.
  void ShowScreenFX();
  void HideScreenFX();
  void ChangeRoleAnimSpeed(float speed);
  void ShowRemainEnergyConvertAnim();
  void HideRemainEnergyConvertAnim();
  void ShowCusOutStationChat();
  void ShowTGOutStationChat();
  void ShowCusInStationChat();
  void ShowTGInStationChat();
  void TryGetStartTGDebris();

  Ref<Animator> m_Anim;
  GameAccelScreenFXAsset screenFXAsset;
  std::string m_ThemeId;

 private:
  template <class T>
  Ref<T> Slot(ESlotViewBusTourGroup kind) const {
    return FindSlot<T>(kind);
  }
  std::string FirstOrLastTheme(bool last) const;
  bool m_Arrived = false;
  void PlayState(const std::string& state);
};

// Where the camera stands for the ride. Focusing it opens the trip window; leaving it closes both.
class SceneNode_BusTourGroup : public BaseSceneNode {
  COMPONENT(SceneNode_BusTourGroup, BaseSceneNode)

 public:
  EGameView viewType() const override { return EGameView::View_BusTourGroup; }
  void OnFocus() override;
  void LoseFocust() override;
};
