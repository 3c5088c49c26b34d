#pragma once

#include "core/GameBase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "minigames/explore/model/ExploreBoard.h"

class ExploreGridAward;
class ExploreGrid;
class KVImage;
class KVText;
class UIButton;
class Window_ExploreGame;

// A look of obstacle, and what the guide says on bumping into it.
struct ExploreObstacleTypeInfo {
  Sprite m_Sp;
  std::string m_Lan;  // a language key
  FIELDS(m_Sp, m_Lan)
};

// A fog tile: hidden, then showing its property and cost, then cleared.
class ExploreFrag : public GameBase {
  COMPONENT(ExploreFrag, GameBase, m_Anim, m_NoneStatusColor, m_ShowPropertyStatusColor, m_PropertyFullColor,
            m_PropertyNotFullColor, m_ActionValueTxt, m_PropertyImg, m_PropertyTrans, m_Frags)

 public:
  void OnPauseToggle() override {}

  void Init(const Ref<ExploreGrid>& cell, ETGPropertyType property, int64_t cost);
  void SetFragStatus(EFragStatus status);
  void RefreshFragUI();
  // Clears the tile with its animation; at the end it is cleared and `onEnd` runs.
  void PlayRemoveFragAnim(Action<> onEnd);

  ETGPropertyType property() const { return m_Property; }
  int64_t propertyValue() const { return m_PropertyValue; }
  EFragStatus curFragStatus() const { return m_CurFragStatus; }
  Ref<ExploreGrid> exploreGrid() const { return m_ExploreGrid; }

  OptionalRef<Animator> m_Anim;
  Color m_NoneStatusColor, m_ShowPropertyStatusColor, m_PropertyFullColor, m_PropertyNotFullColor;
  Ref<KVText> m_ActionValueTxt;
  Ref<KVImage> m_PropertyImg;
  Ref<Node> m_PropertyTrans;
  std::vector<Ref<KVImage>> m_Frags;

 private:
  ETGPropertyType m_Property = ETGPropertyType::Property1;
  int64_t m_PropertyValue = 0;
  EFragStatus m_CurFragStatus = EFragStatus::None;
  Ref<ExploreGrid> m_ExploreGrid;
};

class ExploreObstacle : public GameBase {
  COMPONENT(ExploreObstacle, GameBase, m_ObstacleImg)

 public:
  void OnPauseToggle() override {}
  void Init(const Ref<ExploreGrid>& cell, int type, const ExploreObstacleTypeInfo& look);
  // The bump: a floating message and a sound.
  void TrrigerObstacle();

  Ref<ExploreGrid> exploreGrid() const { return m_ExploreGrid; }
  int obstacleTypeIndex = -1;
  ExploreObstacleTypeInfo obstacleType;
  Ref<KVImage> m_ObstacleImg;

 private:
  Ref<ExploreGrid> m_ExploreGrid;
};

// A cell of the grid: the ground the player taps, with what lies on it.
class ExploreGrid : public GameBase {
  COMPONENT(ExploreGrid, GameBase, m_UIBtn)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  void Init(ExploreIndex index, const Ref<Window_ExploreGame>& window);
  void SetGridAward(const Ref<ExploreGridAward>& award);
  void SetObstacle(const Ref<ExploreObstacle>& obstacle);
  void SetFrag(const Ref<ExploreFrag>& frag);
  void ForceClearGridAward();
  void ForceClearGridFrag();
  // The award shows only once the fog over it is gone.
  void RefreshAwardVisible();

  // Whether a tap may send the guide here; the message says why not.
  bool CheckCanToTheGrid(std::string& message);
  void OnUIBtnClick();
  // Pays and clears the tile on the way; false when it cannot be paid or is still hidden.
  bool TryRemoveFrag(Action<> onRemoved);
  void TrrigerAward();

  // Uncleared fog or an obstacle.
  bool isHaveObstacle() const;
  ExploreIndex indexV2() const { return m_IndexV2; }
  Ref<Window_ExploreGame> window() const { return m_Window; }
  OptionalRef<ExploreGridAward> award() const { return m_Award; }
  OptionalRef<ExploreObstacle> obstacle() const { return m_Obstacle; }
  OptionalRef<ExploreFrag> frag() const { return m_Frag; }
  // The cell as the rules see it.
  ExploreCellInfo Info() const;

  Ref<UIButton> m_UIBtn;
  OptionalRef<ExploreFrag> m_Frag;

 private:
  ExploreIndex m_IndexV2;
  Ref<Window_ExploreGame> m_Window;
  OptionalRef<ExploreGridAward> m_Award;
  OptionalRef<ExploreObstacle> m_Obstacle;
};
