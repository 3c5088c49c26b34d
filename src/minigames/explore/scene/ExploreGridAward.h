#pragma once

#include "core/GameBase.h"
#include "data/goods/GoodsItem.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "minigames/explore/model/ExploreBoard.h"
#include "ui/widgets/KVImage.h"

class Animator;
class ExploreGrid;
class KVImage;
class KVText;
class Window_ExploreGame;

// Something that lies on a cell and is taken when the guide gets there.
class ExploreGridAward : public GameBase {
  COMPONENT(ExploreGridAward, GameBase)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;

  virtual ExploreGridAwardType exploreGridAwardType() const = 0;
  virtual const std::vector<EExploreAwardTag>& awardTags() const = 0;
  // Takes the award; `end` runs once it is all done (only the final award has one).
  virtual void TrrigerAward(Action<> end) = 0;

  void SetIsFinalAward(bool isFinal) { m_IsFinalAward = isFinal; }
  void SetExploreGrid(const Ref<ExploreGrid>& cell) { exploreGrid = cell; }
  bool isFinalAward() const { return m_IsFinalAward; }
  // What it is, as the rules see it.
  ExploreAwardInfo Info() const;
  // Moves into the target in half a second and is destroyed there.
  void FlyToTarget(const Ref<Node>& target, Action<> done = {});

  OptionalRef<ExploreGrid> exploreGrid;
  Ref<Window_ExploreGame> m_Window;

 protected:
  // Jumps up in place with that clip, then flies to the bag.
  void PopAndFlyToBag(const OptionalRef<Animator>& animator, const std::string& clip, Action<> end);
  std::vector<Tween> m_Tweens;
  bool m_IsFinalAward = false;
  ExploreAwardInfo m_Info;
};

// Goods, or a guide's fragments, which go into the game's bag and are handed out at the end.
class ExploreNormalGoodsCell : public ExploreGridAward {
  COMPONENT(ExploreNormalGoodsCell, ExploreGridAward, m_Anim, m_Icon, m_Amount, m_Bg)

 public:
  void Init(const Ref<Window_ExploreGame>& window, const Shared<ExploreGoodsAward>& row,
            std::vector<EExploreAwardTag> tags);
  ExploreGridAwardType exploreGridAwardType() const override { return m_Info.type; }
  const std::vector<EExploreAwardTag>& awardTags() const override { return m_AwardTags; }
  void TrrigerAward(Action<> end) override;

  GoodsItem m_GoodsItem;
  std::vector<EExploreAwardTag> m_AwardTags;
  OptionalRef<Animator> m_Anim;
  Ref<KVImage> m_Icon;
  Ref<KVText> m_Amount;
  OptionalRef<KVImage> m_Bg;
};

// A guide's fragments look like goods, on a card of the guide's rarity.
class ExploreTGDebrisCell : public ExploreNormalGoodsCell {
  COMPONENT(ExploreTGDebrisCell, ExploreNormalGoodsCell)
};

ENUM(ExploreSpotOrServiceCellType, Spot, Service)

// A spot to find or a service to level: the final award of most games.
class ExploreSpotOrServiceCell : public ExploreGridAward {
  COMPONENT(ExploreSpotOrServiceCell, ExploreGridAward, m_RouteImg, m_RouteTran, m_OtherTran, m_ServiceImg)

 public:
  void Init(const Ref<Window_ExploreGame>& window, const ExploreAwardInfo& info);
  ExploreGridAwardType exploreGridAwardType() const override { return ExploreGridAwardType::SpotOrService; }
  const std::vector<EExploreAwardTag>& awardTags() const override { return m_Info.tags; }
  void TrrigerAward(Action<> end) override;

  ExploreSpotOrServiceCellType cellType = ExploreSpotOrServiceCellType::Spot;
  Shared<TravelRouteCfgsItem> routeCfg;
  Shared<SpotServiceCfgsItem> serviceCfg;
  Ref<KVImage> m_RouteImg, m_ServiceImg;
  Ref<Node> m_RouteTran, m_OtherTran;
};

// Carries gained points from the map to the pool icons.
class ExploreFlyActionToUI : public GameBase {
  COMPONENT(ExploreFlyActionToUI, GameBase)

 public:
  void OnPauseToggle() override {}
  void OnDestroyed() override;
  void FlyActionPointToUI(int64_t amount, Vector3 start, const std::vector<Ref<Node>>& targets,
                          const std::vector<ETGPropertyType>& properties, const std::string& clip,
                          Action<> callback = {});

  std::vector<Sequence> seqL;
};
