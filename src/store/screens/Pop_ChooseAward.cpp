/*
 * Draws one card for each goods on offer and keeps the choice as an index into the list. The
 * setters only store their values, and RefreshUI shows them. A tap on a card runs the action given
 * to Show, which leads to SetCurChoose, and that redraws all the cards so that the highlight
 * moves. The two buttons hand the dialog to the caller's answers and do not close it themselves.
 */
#include "store/screens/Pop_ChooseAward.h"

#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(Sol_ChooseAwardCard)
REGISTER(Pop_ChooseAward)

namespace {

// The bool exists only so that the opener is stored while the program's globals are set up.
const bool kChoiceHooked = (
    StoreDialogs::openAwardChoice = [] { return Ref<AwardChoice>(Pop_ChooseAward::Open()); }, true);

}  // namespace

void Sol_ChooseAwardCard::Show(const GoodsItem& goods, bool isChosen, const Action<>& onChoose) {
  m_Goods->Init(goods).RefreshUI();
  m_KVTxt_Name->SetText(goods.GetGoodsName());
  m_KVTxt_Amount->SetText(MString::Format(_ToLanguage("Common_1025_F1"), goods.Count()));
  m_Tran_Highlight->SetActive(isChosen);
  // Replaced at every draw, so a card that is used again reports its new place.
  m_OnChoose = onChoose;
  SetOnClick(m_UIBtn_Choose, Bind(this, &Sol_ChooseAwardCard::Choose));
}

Ref<Pop_ChooseAward> Pop_ChooseAward::Open() { return PopMgr::Instance()->Open<Pop_ChooseAward>(); }

// Clears the text, the goods and the choice; the button labels and the callbacks stay as they are.
Pop_ChooseAward& Pop_ChooseAward::InitData() { return SetDes("").SetWaiteChooseGoods({}); }

Pop_ChooseAward& Pop_ChooseAward::SetDes(std::string key) {
  m_Des = std::move(key);
  return *this;
}

Pop_ChooseAward& Pop_ChooseAward::SetWaiteChooseGoods(std::vector<GoodsItem> goods) {
  m_Goods = std::move(goods);
  // A new list starts at its first goods, as the old index may lie past its end.
  m_CurSelect = 0;
  return *this;
}

Pop_ChooseAward& Pop_ChooseAward::SetAdBtn(std::string key, Answer answer) {
  m_AdBtnTxt = std::move(key);
  m_OnAdBtnClick = std::move(answer);
  return *this;
}

Pop_ChooseAward& Pop_ChooseAward::SetCancelBtn(std::string key, Answer answer) {
  m_CancelBtnTxt = std::move(key);
  m_OnCancelClick = std::move(answer);
  return *this;
}

Pop_ChooseAward& Pop_ChooseAward::SetOnCloseCallBack(Action<> callback) {
  m_OnClose = std::move(callback);
  return *this;
}

void Pop_ChooseAward::SetCurChoose(size_t index) {
  m_CurSelect = index;
  RefreshUI();
}

std::optional<GoodsItem> Pop_ChooseAward::curSelect() const {
  // Also covers the empty list: index 0 is not below size 0, so there is no choice.
  if (m_CurSelect >= m_Goods.size()) return std::nullopt;
  return m_Goods[m_CurSelect];
}

void Pop_ChooseAward::Init(const OpenData&) {
  // The answer is looked up at the tap, so one set after Init counts too.
  SetOnClick(m_UIBtn_AD, Bind(this, [this] { m_OnAdBtnClick(this); }));
  SetOnClick(m_UIBtn_Cancel, Bind(this, [this] { m_OnCancelClick(this); }));
}

void Pop_ChooseAward::OnClosed() {
  Base::OnClosed();
  m_OnClose();
}

void Pop_ChooseAward::RefreshUI(const OpenData&) {
  m_KVTxt_Des->SetActive(!m_Des.empty());
  m_KVTxt_Des->SetText(_ToLanguage(m_Des));
  // An empty key leaves the label with the text it already has.
  if (!m_AdBtnTxt.empty()) m_KVTxt_AD->SetText(_ToLanguage(m_AdBtnTxt));
  if (!m_CancelBtnTxt.empty()) m_KVTxt_Cancel->SetText(_ToLanguage(m_CancelBtnTxt));

  // Comes before the loop, which needs a card for every index of the goods.
  ShowCopies(m_CardPattern, m_Cards, m_Goods.size());
  for (size_t i = 0; i < m_Goods.size(); ++i) {
    m_Cards[i]->Show(m_Goods[i], i == m_CurSelect, Bind(this, [this, i] { SetCurChoose(i); }));
  }
}
