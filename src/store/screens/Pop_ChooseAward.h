/*
 * Splits the choice between a dialog, which holds the goods, the chosen index and the callbacks,
 * and its cards, which show one goods each and report a tap. A card knows nothing of its place in
 * the list; the dialog binds that into the action it passes to Show.
 */
#pragma once

#include "data/goods/GoodsItem.h"
#include "store/model/StoreDialogs.h"
#include "ui/screens/PopBase.h"

class GoodsTemplete;

// One of the goods to choose from.
class Sol_ChooseAwardCard : public Component {
  COMPONENT(Sol_ChooseAwardCard, Component, m_Goods, m_KVTxt_Name, m_KVTxt_Amount, m_Tran_Highlight, m_UIBtn_Choose)

 public:
  void Show(const GoodsItem& goods, bool isChosen, const Action<>& onChoose);

 private:
  void Choose() { m_OnChoose(); }

  Ref<GoodsTemplete> m_Goods;
  Ref<KVText> m_KVTxt_Name, m_KVTxt_Amount;
  Ref<Node> m_Tran_Highlight;
  Ref<UIButton> m_UIBtn_Choose;
  Action<> m_OnChoose;
};

// Lets the player pick one goods of several (see `AwardChoice`, through which the other features open it).
class Pop_ChooseAward : public PopBase, public AwardChoice {
  COMPONENT(Pop_ChooseAward, PopBase, m_KVTxt_Des, m_CardPattern, m_UIBtn_AD, m_KVTxt_AD, m_UIBtn_Cancel,
            m_KVTxt_Cancel)

 public:
  static Ref<Pop_ChooseAward> Open();

  Self& InitData();
  Self& SetDes(std::string key) override;
  // Also moves the choice back to the first goods.
  Self& SetWaiteChooseGoods(std::vector<GoodsItem> goods) override;
  Self& SetAdBtn(std::string key, Answer answer) override;
  Self& SetCancelBtn(std::string key, Answer answer) override;
  Self& SetOnCloseCallBack(Action<> callback) override;
  // By its place in the list. Draws at once.
  void SetCurChoose(size_t index);
  // Empty when the index lies outside the list, as it does for an empty list.
  std::optional<GoodsItem> curSelect() const override;

  void Init(const OpenData& data) override;
  void RefreshUI(const OpenData& data = {}) override;
  // The base is named because a plain Close() here would call itself without end.
  void Close() override { PopBase::Close(); }
  void OnClosed() override;

 private:
  Ref<KVText> m_KVTxt_Des, m_KVTxt_AD, m_KVTxt_Cancel;
  Ref<UIButton> m_UIBtn_AD, m_UIBtn_Cancel;
  Ref<Sol_ChooseAwardCard> m_CardPattern;
  // Filled from m_CardPattern; the card at an index shows the goods at that index.
  std::vector<Ref<Sol_ChooseAwardCard>> m_Cards;

  std::string m_Des, m_AdBtnTxt, m_CancelBtnTxt;
  std::vector<GoodsItem> m_Goods;
  // An index into m_Goods. SetCurChoose does not check it; curSelect does.
  size_t m_CurSelect = 0;
  Answer m_OnAdBtnClick, m_OnCancelClick;
  Action<> m_OnClose;
};
