#pragma once

#include "core/GameBase.h"
#include "data/DataEvents.h"
#include "data/goods/GoodsItem.h"
#include "engine/render/Sprite.h"

class BaseGoodsObjCT;
class ClickAnyWhereClose;
class KVText;
struct InBagItemCfgsItem;
struct OnBagGoodsItemCountChangedArgs;

ENUM(GoodsShowAmountModel, None, OnlyShowAmount, ShowAmountAndCheckEnough, ShowCurAndNeed, ShowCurAndNeedAndCheckEnough)

// `<GoodsSlot>`: the icon and amount of one goods, with a tip that a tap opens. It follows the bag by itself.
//
//   m_Award->Init(goods).RefreshUI();
class GoodsTemplete : public GameBase {
  COMPONENT(GoodsTemplete, GameBase, m_KVTxt_GoodAmount, m_KVTxt_NameTxt, m_KVTxt_AffectTxt, m_KVTxt_GetTypeTxt,
            m_KVTxt_CurHaveTxt, m_Tran_Detaile, m_PrefabContent, m_DetailPrefabContent, m_IsShowTag, m_IsConstBg,
            m_ForceDefaultBgColor, m_ForceDefaultBorderColor, m_ShowModel, m_Border, m_Bg, m_EnoughColor,
            m_NotEnoughColor, m_DefaultBgColor, m_DefaultBorderColor, m_RTTag, m_RTTagTxt, m_ClickAnyWhereClose)

 public:
  // Keeps a copy of the goods, and forgets the corner tag and the tip's action. Draws nothing.
  GoodsTemplete& Init(const IGoods& newGoods);

  // What a feature says a goods of its own is for, in place of the goods' own text; empty when it has nothing to
  // say. The feature sets it when the program loads.
  static inline std::string (*describeSpecialUse)(const InBagItemCfgsItem& row) = nullptr;
  GoodsTemplete& RefreshUI();
  // Draws at once.
  GoodsTemplete& SetShowModel(GoodsShowAmountModel model);
  // The corner tag: a key or a finished text.
  GoodsTemplete& SetRTTagMsg(std::string msg);
  // A tap shows `tip` instead of the slot's own, and `refresh` fills it.
  GoodsTemplete& ChangeClickShowGameObject(const Ref<Node>& tip, Action<Ref<GoodsTemplete>> refresh);

  bool checkEnough() const;
  bool curAndNeed() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPauseToggle() override {}

  std::optional<GoodsItem> goods;
  Shared<InBagItemCfgsItem> cfg;
  Ref<BaseGoodsObjCT> iconObj, iconDetailObj;

  // How the icon is framed: by these, or as the goods' row says.
  bool m_IsShowTag = true, m_IsConstBg = true, m_ForceDefaultBgColor = true, m_ForceDefaultBorderColor = true;
  Sprite m_Border, m_Bg;
  Color m_DefaultBgColor = Color::FromBytes(164, 192, 194), m_DefaultBorderColor;

 private:
  void OnBagChanged(const OnBagGoodsItemCountChangedArgs& change);
  // False when the row's icon template is missing.
  bool DrawIcon(Ref<BaseGoodsObjCT>& icon, const Ref<Node>& parent);
  void DrawAmount();
  void RefreshDetail();

  Ref<KVText> m_KVTxt_GoodAmount, m_KVTxt_NameTxt, m_KVTxt_AffectTxt, m_KVTxt_GetTypeTxt, m_KVTxt_CurHaveTxt,
      m_RTTagTxt;
  Ref<Node> m_Tran_Detaile, m_PrefabContent, m_DetailPrefabContent, m_RTTag;
  Ref<ClickAnyWhereClose> m_ClickAnyWhereClose;
  GoodsShowAmountModel m_ShowModel = GoodsShowAmountModel::None;
  Color m_EnoughColor = Color::FromBytes(96, 200, 253), m_NotEnoughColor = Color::FromBytes(255, 97, 155);

  std::string m_RTTagMsg;
  Action<Ref<GoodsTemplete>> m_ClickShowTranRefreshAction;
};
