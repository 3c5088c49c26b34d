#pragma once

#include "data/DataEvents.h"
#include "engine/tween/Tween.h"

class FlyToUINeedCloneChildItem;
class Image;
class Text;
struct OnBagGoodsItemCountChangedArgs;

// A small counter of one goods, for screens that cover the HUD's own.
class TopGoodsItem : public Component {
  COMPONENT(TopGoodsItem, Component, m_GoodsId, m_Icon, m_Amount)

 public:
  void SetGoodsId(std::string goodsId);
  void UpdateUI();

  // Shows the effect at a world position and flies its icons into the counter. The callback runs whatever happens.
  void FlyCollectFx_Static(int64_t amount, Vector3 start, const std::string& goodsId, const std::string& templateName,
                           const std::string& clipName, Action<> callback = {});
  void AnimOverMoveToWithEff(float delay, const Ref<FlyToUINeedCloneChildItem>& effect, Action<> callback);

  void OnFirstFrame() override { UpdateUI(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 private:
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
  void FlyIcons(const Ref<FlyToUINeedCloneChildItem>& effect, const Action<>& callback);

  std::string m_GoodsId;
  Ref<Image> m_Icon;
  Ref<Text> m_Amount;
  std::vector<Tween> _seqL;
};
