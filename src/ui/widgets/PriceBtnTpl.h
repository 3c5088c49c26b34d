#pragma once

#include "core/ExtendMethods.h"
#include "core/GameBase.h"
#include "data/goods/GoodsItem.h"

class CustomImageText;
class KVImage;
class KVText;

// Says which goods is short of a price, and by how much. It hides itself when the bag can pay.
class NotEnoughTxt : public Component {
  COMPONENT(NotEnoughTxt, Component, imgTxt)

 public:
  void SetTxt(std::string goodsId, int64_t price);
  void Refresh();

 private:
  // Empty when there is nothing to say.
  std::string DescribeShortfall() const;

  OptionalRef<CustomImageText> imgTxt;
  std::string itemId;
  int64_t amount = 0;
};

// `<PriceButton>`: a label and a price. It neither pays nor follows the bag: draw it again when either changes.
//
//   m_Buy->Init("Pop_Shop_Buy", GoodsItem(GoodsID::ID_Money, price)).RefreshUI();
class PriceBtnTpl : public GameBase {
  COMPONENT(PriceBtnTpl, GameBase, m_IsShowGryMask, m_Btn, m_BtnTxt, m_PriceTxt, m_PriceIcon, m_PriceTran,
            m_NotEnoughTxt, m_Enough, m_NotEnough, m_GryMask)

 public:
  // The label is a key or a finished text. Either part may be empty.
  PriceBtnTpl& Init(std::string btnTxtStr, std::optional<GoodsItem> goodsItem);
  void RefreshUI();
  void SetOnClick(const Action<>& action, const std::string& soundName = kClickSound);
  // Only a look: the button still takes taps. These draw at once.
  void SetGryMask(bool shown);
  void ShowGryMask() { SetGryMask(true); }
  void HideGryMask() { SetGryMask(false); }
  bool isShowGryMask() const { return m_IsShowGryMask; }

  void OnPauseToggle() override {}

  Ref<UIButton> m_Btn;

 private:
  Ref<KVText> m_BtnTxt, m_PriceTxt;
  Ref<KVImage> m_PriceIcon, m_GryMask;
  Ref<Node> m_PriceTran;
  Ref<NotEnoughTxt> m_NotEnoughTxt;
  Color m_Enough, m_NotEnough;
  bool m_IsShowGryMask = false;

  std::string m_BtnTxtStr;
  std::optional<GoodsItem> m_GoodsItem;
};
