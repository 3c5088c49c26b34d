/*
 * Shows one offer from the settings gathered in m_Setup. Opening empties them, the caller's
 * setters fill them, and RefreshUI draws them, so a setter called later shows only at the next
 * RefreshUI. What is set decides what appears: an empty title, tip or list hides its part, and
 * each button has its own condition in DrawButtons. Taps call the stored answers with the popup;
 * apart from the close button, they leave the closing to the answer.
 */
#include "store/screens/Pop_CommonSingleAD.h"

#include "core/ExtendMethods.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/ConditionTemplete.h"
#include "ui/widgets/GoodsItemsGroup.h"
#include "ui/widgets/GoodsTemplete.h"
#include "ui/widgets/PriceBtnTpl.h"

REGISTER(Pop_CommonSingleAD)

namespace {

// The sizes for a tip whose style names none.
constexpr int kTipTextSize = 25, kOutlineTextSize = 35;
constexpr float kTipIconSize = 40, kOutlineIconSize = 60;

void ShowButton(const Ref<UIButton>& button, bool shown, const Ref<KVText>& label, const std::string& key) {
  button->SetActive(shown);
  label->SetText(_ToLanguage(key));
}

// Runs while the program's globals are set up; the bool is only there to make that happen.
const bool kOfferHooked = (
    StoreDialogs::openSingleOffer = [] { return Ref<SingleOffer>(Pop_CommonSingleAD::Open()); }, true);

}  // namespace

Ref<Pop_CommonSingleAD> Pop_CommonSingleAD::Open() { return PopMgr::Instance()->Open<Pop_CommonSingleAD>(); }

Pop_CommonSingleAD& Pop_CommonSingleAD::SetIllustrationsSprite(const BundleName& bundle,
                                                               const std::string& spriteName) {
  // The sprite is loaded here, when it is set, and not at the drawing.
  return Set(m_Setup.illustrationsSprite, AssetBundleMgr::Instance()->LoadSprite(bundle, spriteName));
}

Pop_CommonSingleAD& Pop_CommonSingleAD::SetADBtnTagIcon(const BundleName& bundle, const std::string& spriteName) {
  return Set(m_Setup.adBtnTagSprite, AssetBundleMgr::Instance()->LoadSprite(bundle, spriteName));
}

Pop_CommonSingleAD& Pop_CommonSingleAD::SetGoodsInfo(const std::vector<GoodsItem>& goods) {
  // Turns plain goods into entries, so both forms are drawn the same way.
  return SetGoodsInfo(std::vector<ShowGoods>(goods.begin(), goods.end()));
}

// The answer is also what makes the button appear, so an empty one keeps it hidden.
Pop_CommonSingleAD& Pop_CommonSingleAD::SetVerConsumeBtn(GoodsItem price, std::string key, Answer answer) {
  m_Setup.price = std::move(price);
  m_Setup.verConsumeBtnDesTxt = std::move(key);
  return Set(m_Setup.onVerConsumGetClick, std::move(answer));
}

Pop_CommonSingleAD& Pop_CommonSingleAD::SetSingleYellowBtn(std::string key, Answer answer) {
  // Uses the price button with a price of 0 money. It fills the same fields as SetVerConsumeBtn,
  // so of the two the later call wins.
  return SetVerConsumeBtn(GoodsItem(GoodsID::ID_Money, int64_t{0}), std::move(key), std::move(answer));
}

Pop_CommonSingleAD& Pop_CommonSingleAD::SetDownTxtBtn(std::string key, Answer answer) {
  m_Setup.downTxtBtnTxt = std::move(key);
  return Set(m_Setup.onDownTxtBtnClick, std::move(answer));
}

void Pop_CommonSingleAD::Init(const OpenData&) {
  // The answers are read from m_Setup at the tap and not copied here, because each opening
  // replaces the whole setup.
  SetOnClick(m_UIBtn_ADGet, Bind(this, [this] { m_Setup.onAdBtnClick(this); }));
  SetOnClick(m_UIBtn_Get, Bind(this, [this] { m_Setup.onGetBtnClick(this); }));
  SetOnClick(m_UIBtn_DownTxt, Bind(this, [this] { m_Setup.onDownTxtBtnClick(this); }));
  m_PriceBtn->SetOnClick(Bind(this, [this] { m_Setup.onVerConsumGetClick(this); }));
  SetOnClick(m_UIBtn_Close, Bind(this, [this] {
               // The button's answer comes first, while the popup is still open; onClose follows
               // from OnClosed.
               m_Setup.onCloseBtnClick(this);
               Close();
             }));
}

void Pop_CommonSingleAD::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // Nothing of the last offer may show up in this one. For the same reason, settings made before
  // the opening are lost.
  m_Setup = {};
}

void Pop_CommonSingleAD::OnClosed() {
  Base::OnClosed();
  // Belongs to the closing itself, so it does not depend on the close button.
  m_Setup.onClose(this);
}

void Pop_CommonSingleAD::RefreshUI(const OpenData&) {
  // The title's parent is switched, so that whatever surrounds the text goes with it.
  m_KVTxt_Title->node()->Parent()->SetActive(!m_Setup.title.empty());
  m_KVTxt_Title->SetText(_ToLanguage(m_Setup.title));
  m_Tran_Illustrations->SetActive(static_cast<bool>(m_Setup.illustrationsSprite));
  m_KVImg_Illustrations->SetSprite(m_Setup.illustrationsSprite);
  // The setup counts from 0 to 255 and the colour from 0 to 1, so 255 becomes 1, fully opaque.
  m_KVImg_BgMask->color.a = static_cast<float>(m_Setup.maskAlpha) / 255;
  DrawTip(*m_ImgTxt_Tip, m_Setup.tip, {kTipTextSize, Vector2(kTipIconSize), m_TipColor});
  DrawTip(*m_ImgTxt_TipOutline, m_Setup.tipOutline, {kOutlineTextSize, Vector2(kOutlineIconSize), m_TipOutlineColor});
  DrawLists();
  DrawButtons();
}

// Each part of the style falls back on its own: a tip that sets only a text size of 30 keeps the
// usual icon size and colour. The usual style must have all three set, since they are read without
// a check.
void Pop_CommonSingleAD::DrawTip(CustomImageText& view, const Tip& tip, const TipStyle& usual) {
  view.SetActive(!tip.text.empty());
  view.SetSizes(tip.style.textSize.value_or(*usual.textSize), tip.style.iconSize.value_or(*usual.iconSize));
  view.SetText(_ToLanguage(tip.text), tip.style.color.value_or(*usual.color));
}

void Pop_CommonSingleAD::DrawLists() {
  m_Properties->SetActive(!m_Setup.properties.empty());
  m_Properties->Show(m_Setup.properties);
  m_Conditions->SetActive(!m_Setup.conditions.empty());
  m_Conditions->Show(m_Setup.conditions);

  std::vector<GoodsItem> goods;
  for (const ShowGoods& entry : m_Setup.goods) goods.push_back(entry.m_GoodsItem);
  m_Goods->SetActive(!goods.empty());
  // Must come before the loop, which takes the slot at each index for the goods at the same index.
  m_Goods->SetGoodsNoCheck(goods);
  for (size_t i = 0; i < goods.size(); ++i) {
    const Ref<GoodsTemplete> slot = m_Goods->_Rendering.at(i);
    // The entry may change its slot here, and the refresh after it makes the change visible.
    m_Setup.goods[i].m_OnInit(slot);
    slot->RefreshUI();
  }
}

void Pop_CommonSingleAD::DrawButtons() {
  // The ad button and the free button appear by their label, the price button by its answer.
  const bool offersAd = !m_Setup.adBtnTxt.empty(), isFree = !m_Setup.getBtnTxt.empty();
  const bool isForSale = static_cast<bool>(m_Setup.onVerConsumGetClick);
  // The text button and the close button do not count here: with only those set, this node stays
  // hidden.
  m_Tran_Buttons->SetActive(offersAd || isFree || isForSale);

  ShowButton(m_UIBtn_ADGet, offersAd, m_KVTxt_AdGet, m_Setup.adBtnTxt);
  m_UIBtn_ADGet->ChangeStandbyEffect(m_Setup.adBtnStandBy);
  // Either an icon or a text is enough for the tag; each of them is then shown or hidden by
  // itself.
  m_Tran_ADTag->SetActive(m_Setup.adBtnTagSprite || !m_Setup.adBtnTagTxt.empty());
  m_KVImg_ADTag->SetActive(static_cast<bool>(m_Setup.adBtnTagSprite));
  m_KVImg_ADTag->SetSprite(m_Setup.adBtnTagSprite);
  m_KVTxt_ADTag->SetActive(!m_Setup.adBtnTagTxt.empty());
  // Shown as given, while the other texts here are keys that go through _ToLanguage.
  m_KVTxt_ADTag->SetText(m_Setup.adBtnTagTxt);

  ShowButton(m_UIBtn_Get, isFree, m_KVTxt_Get, m_Setup.getBtnTxt);
  m_PriceBtn->SetActive(isForSale);
  // Skipped without a sale, as there is then no price. With one there is: SetVerConsumeBtn sets
  // the price together with the answer.
  if (isForSale) m_PriceBtn->Init(m_Setup.verConsumeBtnDesTxt, m_Setup.price).RefreshUI();
  ShowButton(m_UIBtn_DownTxt, static_cast<bool>(m_Setup.onDownTxtBtnClick), m_KVTxt_DownTxt, m_Setup.downTxtBtnTxt);
  m_UIBtn_Close->SetActive(!m_Setup.hideCloseBtn);
}
