/*
 * Keeps everything a caller can set for an offer in one Setup value, apart from the widgets that
 * display it. The setters write into it and return the popup, so that calls can be chained; the
 * short ones stand here and go through Set. None of them draws. RefreshUI reads the setup and
 * leaves the tips, the lists and the buttons to the three Draw methods.
 */
#pragma once

#include "core/AssetBundleMgr.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"
#include "store/model/StoreDialogs.h"
#include "ui/screens/PopBase.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/UIButton.h"

class ConditionList;
class GoodsItemsGroup;
class PriceBtnTpl;

// One offer: watch an ad, pay, or just take it (see `SingleOffer`, through which the other features open it).
class Pop_CommonSingleAD : public PopBase, public SingleOffer {
  COMPONENT(Pop_CommonSingleAD, PopBase, m_KVTxt_Title, m_Tran_Illustrations, m_KVImg_Illustrations, m_KVImg_BgMask,
            m_ImgTxt_Tip, m_ImgTxt_TipOutline, m_Properties, m_Goods, m_Conditions, m_Tran_Buttons, m_UIBtn_ADGet,
            m_KVTxt_AdGet, m_Tran_ADTag, m_KVImg_ADTag, m_KVTxt_ADTag, m_UIBtn_Get, m_KVTxt_Get, m_PriceBtn,
            m_UIBtn_DownTxt, m_KVTxt_DownTxt, m_UIBtn_Close, m_TipColor, m_TipOutlineColor)

 public:
  static Ref<Pop_CommonSingleAD> Open();

  Self& SetTitle(std::string key) override { return Set(m_Setup.title, std::move(key)); }
  Self& SetTip(std::string key, const TipStyle& style = {}) override {
    // The braces build a Tip: a braced list has no type of its own, so T comes from the field
    // alone.
    return Set(m_Setup.tip, {std::move(key), style});
  }
  Self& SetTipOutline(std::string key, const TipStyle& style = {}) override {
    return Set(m_Setup.tipOutline, {std::move(key), style});
  }
  Self& SetIllustrationsSprite(const BundleName& bundle, const std::string& spriteName) override;
  // From 0, clear, to 255, opaque.
  Self& SetMaskAlpha(int alpha) override { return Set(m_Setup.maskAlpha, alpha); }
  Self& SetPropertyInfo(std::vector<PropertyChangeInfo> rows) override {
    return Set(m_Setup.properties, std::move(rows));
  }
  // Each entry carries an m_OnInit, which gets the slot after it is filled and before its last
  // refresh.
  Self& SetGoodsInfo(std::vector<ShowGoods> goods) override { return Set(m_Setup.goods, std::move(goods)); }
  Self& SetGoodsInfo(const std::vector<GoodsItem>& goods) override;
  Self& SetCondsInfo(std::vector<Condition> conditions) override {
    return Set(m_Setup.conditions, std::move(conditions));
  }

  // The label also switches the button on; the answer alone does not show it.
  Self& SetAdBtnTxt(std::string key) override { return Set(m_Setup.adBtnTxt, std::move(key)); }
  Self& SetAdClickCallBack(Answer answer) override { return Set(m_Setup.onAdBtnClick, std::move(answer)); }
  Self& SetADBtnStandByEffect(UIStandby effect) override { return Set(m_Setup.adBtnStandBy, effect); }
  Self& SetADBtnTagIcon(const BundleName& bundle, const std::string& spriteName) override;
  // A finished text and not a key, so the caller translates it if needed.
  Self& SetADBtnTagTxt(std::string text) override { return Set(m_Setup.adBtnTagTxt, std::move(text)); }
  // As with the ad button, an empty key hides the button.
  Self& SetGetBtnTxt(std::string key) override { return Set(m_Setup.getBtnTxt, std::move(key)); }
  Self& SetGetClickCallBack(Answer answer) override { return Set(m_Setup.onGetBtnClick, std::move(answer)); }
  // Takes price, label and answer in one call, so the button cannot appear without a price.
  Self& SetVerConsumeBtn(GoodsItem price, std::string key, Answer answer) override;
  Self& SetSingleYellowBtn(std::string key, Answer answer) override;
  // Shown when the answer is set, even if the label is empty.
  Self& SetDownTxtBtn(std::string key, Answer answer) override;

  Self& SetHideCloseBtn(bool hidden) override { return Set(m_Setup.hideCloseBtn, hidden); }
  // Only for a tap on the close button, and before the popup closes.
  Self& SteCloseBtnClickCallBack(Answer answer) override { return Set(m_Setup.onCloseBtnClick, std::move(answer)); }
  // Called from OnClosed, after the base class has done its part.
  Self& SetOnCloseCallBack(Answer answer) override { return Set(m_Setup.onClose, std::move(answer)); }

  // The widget itself, for what the setters do not cover. A sprite put on it directly lasts until
  // the next RefreshUI, which sets the one from the setup.
  const Ref<KVImage>& illustration() const override { return m_KVImg_Illustrations; }

  void Init(const OpenData& data) override;
  void OnOpen(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // Without the base's name this would call itself again and again.
  void Close() override { PopBase::Close(); }
  void OnClosed() override;

  Ref<UIButton> m_UIBtn_ADGet, m_UIBtn_Get, m_UIBtn_DownTxt, m_UIBtn_Close;
  Ref<PriceBtnTpl> m_PriceBtn;

 private:
  // On the scale to 255: 120 / 255 is about 0.47, a little under half opaque.
  static constexpr int kDefaultMaskAlpha = 120;

  struct Tip {
    std::string text;
    TipStyle style;
  };

  // The state of one opening. OnOpen assigns a fresh one, so a field added here is reset without
  // further code, while one added to the class beside it would carry over to the next offer. The
  // defaults show no title, tips, lists or offer buttons, only the close button.
  struct Setup {
    std::string title, adBtnTxt, adBtnTagTxt, getBtnTxt, verConsumeBtnDesTxt, downTxtBtnTxt;
    Tip tip, tipOutline;
    Sprite illustrationsSprite, adBtnTagSprite;
    std::vector<PropertyChangeInfo> properties;
    std::vector<ShowGoods> goods;
    std::vector<Condition> conditions;
    // Empty until SetVerConsumeBtn fills it; read only when onVerConsumGetClick is set.
    std::optional<GoodsItem> price;
    Answer onClose, onAdBtnClick, onGetBtnClick, onVerConsumGetClick, onCloseBtnClick, onDownTxtBtnClick;
    UIStandby adBtnStandBy = UIStandby::None;
    int maskAlpha = kDefaultMaskAlpha;
    bool hideCloseBtn = false;
  };

  // The value is taken by copy and moved in, so a setter that moves its argument causes no further
  // copy.
  template <class T>
  Self& Set(T& field, T value) {
    field = std::move(value);
    return *this;
  }
  // Serves both tips; they differ only in the usual style passed in.
  static void DrawTip(CustomImageText& view, const Tip& tip, const TipStyle& usual);
  void DrawLists();
  void DrawButtons();

  Ref<Node> m_Tran_Illustrations, m_Tran_Buttons, m_Tran_ADTag;
  Ref<KVText> m_KVTxt_Title, m_KVTxt_AdGet, m_KVTxt_ADTag, m_KVTxt_Get, m_KVTxt_DownTxt;
  Ref<KVImage> m_KVImg_Illustrations, m_KVImg_BgMask, m_KVImg_ADTag;
  Ref<CustomImageText> m_ImgTxt_Tip, m_ImgTxt_TipOutline;
  Ref<PropertyChangeList> m_Properties;
  Ref<GoodsItemsGroup> m_Goods;
  Ref<ConditionList> m_Conditions;
  // The colours for tips whose style names none.
  Color m_TipColor, m_TipOutlineColor;
  Setup m_Setup;
};
