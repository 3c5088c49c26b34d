#pragma once

#include "data/goods/GoodsItem.h"
#include "ui/jumps/EJumpType.h"
#include "ui/screens/PopBase.h"

class GoodsTemplete;

// Says how much of one goods is missing, and leads to where it can be earned. Chain the setters and call RefreshUI.
class Pop_GoodsNotEnough : public PopBase {
  COMPONENT(Pop_GoodsNotEnough, PopBase, m_Slot, m_ImgTxt_Tip, m_Sources)

 public:
  static Ref<Pop_GoodsNotEnough> Open();

  Self& SetNeedGoods(GoodsItem goods);
  // Runs just before a jump.
  Self& SetOnJump(Action<> action);

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;

 private:
  // Where one goods comes from, and the button that leads there.
  struct Source {
    std::string goodsId;
    JumpKind jump;
    Ref<UIButton> button;
    FIELDS(goodsId, jump, button)
  };

  void Jump(const JumpKind& kind);

  Ref<GoodsTemplete> m_Slot;
  Ref<CustomImageText> m_ImgTxt_Tip;
  std::vector<Source> m_Sources;
  std::optional<GoodsItem> m_GoodsItem;
  Action<> m_OnJump;
};
