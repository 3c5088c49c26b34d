/*
 * Keeps the leaflet counter in step with the bag and the recovery timer, and offers an ad for more
 * when stock is low. A bag event redraws from cached tuning values, a limit event reloads those
 * values first, and a countdown tick touches only the timer text. The ad path runs from the tap
 * through the offer dialog to GrantAdLeaflets, which does not depend on the button that started
 * it.
 */
#include "hud/FBtn_Flyer.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "core/MString.h"
#include "core/Tools.h"
#include "data/DataEvents.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/model/FlyerObserver.h"
#include "hall/model/HallEvents.h"
#include "hall/model/HallTuning.h"
#include "store/model/AdsPlayMgr.h"
#include "store/model/StoreDialogs.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/HudScreens.h"

REGISTER(FBtn_Flyer)

namespace {

// The comma expression installs the hook during static initialisation and yields true. The counter
// is looked up at the time of the tap, so a tap without a counter does nothing.
const bool kCounterHooked = (
    HudScreens::tapFlyers =
        [] {
          if (const auto counter = FBtn_Flyer::Instance()) counter->ClickButton();
        },
    true);

constexpr float kCountSeconds = 0.5f;

Shared<FlyerObserver> Leaflets() { return GameObserverMgr::Instance()->Get<FlyerObserver>(); }
int64_t HeldLeaflets() { return Bag::GetGoods(GoodsID::ID_Leaflet)->Count(); }

// The leaflets are owed even if the offer or the button has gone during the ad.
void GrantAdLeaflets(int64_t amount, const Ref<SingleOffer>& offer) {
  Leaflets()->OnViewAdAddFlyer();
  Leaflets()->AddFlyer(amount);
  if (!offer) return;
  // Read before Close, while the dialog's illustration still stands where the flight is to begin.
  const Vector3 start = offer->illustration()->node()->Position();
  offer->Close();
  if (const auto counter = FBtn_Flyer::Instance()) counter->FlyFlyerToUI(0, start);
}

}  // namespace

void FBtn_Flyer::OnEnabled() {
  Base::OnEnabled();
  MEventCentre::AddListener(this, MEventType::OnBagGoodsItemCountChangedArgs,
                            Bind(this, &FBtn_Flyer::OnBagItemCountChanged));
  MEventCentre::AddListener(this, MEventType::OnRecoverFlyerLimitChanged_NoArgs,
                            Bind(this, &FBtn_Flyer::OnRecoverFlyerLimitChanged_NoArgs));
  Leaflets()->AddOnFlyerCountDown(Bind(this, &FBtn_Flyer::OnCountDown));
  // Must precede RefreshUI, which formats its texts with the limit, countdown and step that are
  // loaded here.
  InitData();
  RefreshUI();
}

void FBtn_Flyer::OnDisabled() {
  Base::OnDisabled();
  MEventCentre::RemoveListener(this);
  if (const auto leaflets = Leaflets()) leaflets->RemoveOnFlyerCountDown(Bind(this, &FBtn_Flyer::OnCountDown));
  flyerTxtTweener.Kill();
}

Ref<Node> FBtn_Flyer::GetMoveTarget() const { return m_KVImg_Icon->node(); }

void FBtn_Flyer::OnClickButton() {
  // The offer needs a table row for the leaflet and a stock strictly below the limit. With a limit
  // of 20, holding 19 opens the offer and holding 20 shows the message.
  const bool hasRow = GameDataMgr::InBagItemCfgs()->GetDataById(GoodsID::ID_Leaflet) != nullptr;
  if (hasRow && HeldLeaflets() < Tuning<HallTuning>()->FlyerADAddLimit) return OpenADAddFlyerPop();
  UIMgr::ShowMessageCenter("Tip_FlyerIsTooMuch_1001");
}

void FBtn_Flyer::OpenADAddFlyerPop() {
  StoreDialogs::OpenSingleOffer()
      ->SetTitle("Pop_AdAddFlyer_1001")
      .SetTip("Pop_AdAddFlyer_1002")
      .SetTipOutline(MString::Format(_ToLanguage("Pop_AdAddFlyer_1003_F1"), m_PerADAddFlyerNum))
      .SetIllustrationsSprite(ABNames::ui, "Illu_Outside_AddFlyer")
      .SetAdBtnTxt("Pop_AdAddFlyer_1004")
      .SetAdClickCallBack([amount = m_PerADAddFlyerNum](Ref<SingleOffer> offer) {
        // The amount was copied when the dialog was built, so a later InitData does not change
        // what this ad pays out.
        AdsPlayMgr::Reward()->Play([amount, offer] { GrantAdLeaflets(amount, offer); }, EADReson::广告获得传单);
      })
      .RefreshUI();
}

void FBtn_Flyer::FlyFlyerToUI(int count, Vector3 start, const std::string& clipName, Action<> callback) {
  FlyCollectFx(count, start, "LeafletCollect_FX_Variant", clipName, std::move(callback));
}

void FBtn_Flyer::InitData() {
  m_PerADAddFlyerNum = Tuning<HallTuning>()->ADAddFlyerNum;
  m_PerAddFlyerNum = Tuning<HallTuning>()->PerAddFlyerNum;
  m_MaxAmount = Leaflets()->maxRecoverAmount();
  m_CD = Leaflets()->GetRecoverFlyerNeedCD();
}

void FBtn_Flyer::RefreshUI() {
  RefreshFlyerTxtUI();
  RefreshFlyerCDUI();
}

void FBtn_Flyer::RefreshFlyerTxtUI() {
  flyerTxtTweener.Kill();
  // The first refresh writes the amount at once; later ones count up or down from m_PrevAmount.
  // ShowAmount keeps that at the number last shown, so a count from 5 to 10 that is killed at 7
  // carries on from 7.
  if (std::exchange(m_Synced, true)) {
    flyerTxtTweener = Tween::Count(m_PrevAmount, HeldLeaflets(), kCountSeconds, Bind(this, &FBtn_Flyer::ShowAmount));
  } else {
    ShowAmount(HeldLeaflets());
  }
  m_KVTxt_FlyerAmount->color = Leaflets()->CheckNeedRecoverFlyer() ? m_NotFullColor : m_IsFullColor;
}

void FBtn_Flyer::ShowAmount(int64_t amount) {
  m_PrevAmount = amount;
  m_KVTxt_FlyerAmount->SetText(MString::Format(_ToLanguage("FBtn_Flyer_1001_F2"), amount, m_MaxAmount));
}

void FBtn_Flyer::RefreshFlyerCDUI() {
  // The timer hides when less than one second is left or when the stock needs no recovery.
  const bool isShown = m_CD >= 1 && Leaflets()->CheckNeedRecoverFlyer();
  m_KVTxt_FlyerRecoveryCD->SetActive(isShown);
  if (!isShown) return;
  m_KVTxt_FlyerRecoveryCD->SetText(
      MString::Format(_ToLanguage("FBtn_Flyer_1002_F2"), Tools::FormatTime1(m_CD), m_PerAddFlyerNum));
}

void FBtn_Flyer::OnBagItemCountChanged(const OnBagGoodsItemCountChangedArgs& goods) {
  if (goods.id == GoodsID::ID_Leaflet) RefreshUI();
}

void FBtn_Flyer::OnRecoverFlyerLimitChanged_NoArgs() {
  InitData();
  RefreshUI();
}

void FBtn_Flyer::OnCountDown(int64_t secondsLeft) {
  m_CD = secondsLeft;
  RefreshFlyerCDUI();
}
