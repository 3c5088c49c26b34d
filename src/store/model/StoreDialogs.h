#pragma once

#include "core/AssetBundleMgr.h"
#include "data/conditions/Condition.h"
#include "data/goods/GoodsItem.h"
#include "ui/screens/OpenData.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/UIButton.h"

class GoodsTemplete;
class KVImage;

// The single offer as every feature sees it: watch an ad, pay, or just take it. Only what has been set is shown, and
// only the close button closes it by itself. The setters take keys or finished texts and draw nothing:
//
//   StoreDialogs::OpenSingleOffer()->SetTitle(key).SetTip(key).SetAdBtnTxt(key).SetAdClickCallBack(onAd).RefreshUI();
//
// The store's popup implements it; each answer is given the popup.
class SingleOffer {
 public:
  using Answer = Action<Ref<SingleOffer>>;

  // What is left out stays the popup's own: `SetTip(key, {.textSize = 30})`.
  struct TipStyle {
    std::optional<int> textSize;
    std::optional<Vector2> iconSize;
    std::optional<Color> color;
  };

  // Goods whose slot the caller adjusts before it is drawn.
  struct ShowGoods {
    explicit ShowGoods(GoodsItem goods) : m_GoodsItem(std::move(goods)) {}
    ShowGoods& SetOnInit(Action<Ref<GoodsTemplete>> action) {
      m_OnInit = std::move(action);
      return *this;
    }

    GoodsItem m_GoodsItem;
    Action<Ref<GoodsTemplete>> m_OnInit;
  };

  virtual ~SingleOffer() = default;

  // An answer that does nothing but close the popup.
  static void Dismiss(Ref<SingleOffer> popup) { popup->Close(); }

  virtual SingleOffer& SetTitle(std::string key) = 0;
  virtual SingleOffer& SetTip(std::string key, const TipStyle& style = {}) = 0;
  virtual SingleOffer& SetTipOutline(std::string key, const TipStyle& style = {}) = 0;
  virtual SingleOffer& SetIllustrationsSprite(const BundleName& bundle, const std::string& spriteName) = 0;
  // The alpha, 0 to 255, of the plate behind the illustration.
  virtual SingleOffer& SetMaskAlpha(int alpha) = 0;
  virtual SingleOffer& SetPropertyInfo(std::vector<PropertyChangeInfo> rows) = 0;
  virtual SingleOffer& SetGoodsInfo(std::vector<ShowGoods> goods) = 0;
  virtual SingleOffer& SetGoodsInfo(const std::vector<GoodsItem>& goods) = 0;
  virtual SingleOffer& SetCondsInfo(std::vector<Condition> conditions) = 0;

  // The ad and get buttons show when they have a label, the other two when they have an answer.
  virtual SingleOffer& SetAdBtnTxt(std::string key) = 0;
  virtual SingleOffer& SetAdClickCallBack(Answer answer) = 0;
  virtual SingleOffer& SetADBtnStandByEffect(UIStandby effect) = 0;
  virtual SingleOffer& SetADBtnTagIcon(const BundleName& bundle, const std::string& spriteName) = 0;
  virtual SingleOffer& SetADBtnTagTxt(std::string text) = 0;
  virtual SingleOffer& SetGetBtnTxt(std::string key) = 0;
  virtual SingleOffer& SetGetClickCallBack(Answer answer) = 0;
  virtual SingleOffer& SetVerConsumeBtn(GoodsItem price, std::string key, Answer answer) = 0;
  virtual SingleOffer& SetSingleYellowBtn(std::string key, Answer answer) = 0;
  virtual SingleOffer& SetDownTxtBtn(std::string key, Answer answer) = 0;

  virtual SingleOffer& SetHideCloseBtn(bool hidden) = 0;
  virtual SingleOffer& SteCloseBtnClickCallBack(Answer answer) = 0;
  virtual SingleOffer& SetOnCloseCallBack(Answer answer) = 0;

  // Where a reward flies off from.
  virtual const Ref<KVImage>& illustration() const = 0;

  virtual void RefreshUI(const OpenData& data = {}) = 0;
  virtual void Close() = 0;
};

// A choice of one goods among several, as every feature sees it. Chain the setters and call RefreshUI; the answers read
// `curSelect` and close the popup. The store's popup implements it.
class AwardChoice {
 public:
  using Answer = Action<Ref<AwardChoice>>;

  virtual ~AwardChoice() = default;

  virtual AwardChoice& SetDes(std::string key) = 0;
  // The first is chosen to begin with.
  virtual AwardChoice& SetWaiteChooseGoods(std::vector<GoodsItem> goods) = 0;
  virtual AwardChoice& SetAdBtn(std::string key, Answer answer) = 0;
  virtual AwardChoice& SetCancelBtn(std::string key, Answer answer) = 0;
  // However it was closed.
  virtual AwardChoice& SetOnCloseCallBack(Action<> callback) = 0;
  virtual std::optional<GoodsItem> curSelect() const = 0;

  virtual void RefreshUI(const OpenData& data = {}) = 0;
  virtual void Close() = 0;
};

// What the pool of a draw shows.
struct Pop_GoodsPoolOpenArgs {
  struct GridSize {
    int x = 4, y = 2;
  };

  std::string m_TitleStr;  // A finished text.
  std::vector<std::string> m_Ids;
  GridSize m_MinGrildCount;  // The columns, and the rows that are drawn even when empty.
  int m_MaxRowCount = 4;     // The rows in sight.
  float m_ExtraHeight = 0;
};

// The store's dialogs that the other features open. The store fills these in when the program loads; until then none
// opens.
struct StoreDialogs {
  static inline Ref<SingleOffer> (*openSingleOffer)() = nullptr;
  // Says how much of one goods is missing and leads to where it is earned; `onJump` runs just before a jump.
  static inline void (*openGoodsNotEnough)(GoodsItem need, Action<> onJump) = nullptr;
  static inline Ref<AwardChoice> (*openAwardChoice)() = nullptr;
  // Shows every goods that a draw can give.
  static inline void (*openGoodsPool)(Pop_GoodsPoolOpenArgs args) = nullptr;
  // The street's lottery machine.
  static inline void (*openLottery)() = nullptr;

  static Ref<SingleOffer> OpenSingleOffer() { return openSingleOffer ? openSingleOffer() : nullptr; }
  static Ref<AwardChoice> OpenAwardChoice() { return openAwardChoice ? openAwardChoice() : nullptr; }
  static void OpenGoodsPool(Pop_GoodsPoolOpenArgs args) {
    if (openGoodsPool) openGoodsPool(std::move(args));
  }
  static void OpenLottery() {
    if (openLottery) openLottery();
  }
  static void OpenGoodsNotEnough(GoodsItem need, Action<> onJump = {}) {
    if (openGoodsNotEnough) openGoodsNotEnough(std::move(need), std::move(onJump));
  }
};
