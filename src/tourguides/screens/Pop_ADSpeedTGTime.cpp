/*
 * Runs the popup that shortens a guide's wait, which is either a running tour or a rest. OnOpen
 * loads the guide's rows and ReadKind settles which wait applies; a timer then redraws the time,
 * the price and the bar every second. A diamond tap or a watched ad moves the end time in the user
 * data, and Redraw reads the result back. DrawTime is where the popup notices that the guide is
 * free, closes itself and runs the close callback.
 */
#include "tourguides/screens/Pop_ADSpeedTGTime.h"

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "data/observers/GameObserverMgr.h"
#include "engine/ui/Slider.h"
#include "hall/model/RoleCfgs.h"
#include "platform/analytics/MStatisticsEnum.h"
#include "store/model/AdsPlayMgr.h"
#include "tourguides/model/DailyTGroupUserDataArgs.h"
#include "tourguides/model/TGCfgs.h"
#include "tourguides/model/TGRarityCfgs.h"
#include "tourguides/model/TGUserData.h"
#include "tourguides/model/TGroupCfgs.h"
#include "tourguides/model/TGroupRCfgs.h"
#include "tourguides/model/TourGuideService.h"
#include "tourguides/model/TourGuideTuning.h"
#include "tourguides/observers/TGObserver.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/text/CustomImageText.h"

REGISTER(Pop_ADSpeedTGTime)

namespace {

constexpr int32_t kResting = 0;
constexpr int32_t kOnTour = 1;

Shared<TGroupUserDataArgs> RunningTour(const std::string& guideId) {
  return GameDataMgr::_TGroupDispatchUserData()->GetTargetTGInTGPTGroupData(guideId);
}

// The other features offer the speed-up through the guides' service.
void SpeedUp(const Shared<TGUserDataArgs>& guide, Action<> onClosed) {
  const Ref<Pop_ADSpeedTGTime> popup = Pop_ADSpeedTGTime::Open({guide});
  // The wrapper drops the popup argument that the service's callers do not know. If no popup
  // opens, onClosed does not run.
  if (popup && onClosed) popup->SetCloseCall([onClosed = std::move(onClosed)](Ref<Pop_ADSpeedTGTime>) { onClosed(); });
}
const bool kTourGuideServiceFilled = (TourGuideService::speedUp = &SpeedUp, true);

}  // namespace

// Rounds down: a rate of 0.05 with 130 seconds left comes to 6.5 and costs 6, while 19 seconds
// come to 0.95 and cost 0, which OnDiamond treats as free of charge.
int64_t Pop_ADSpeedTGTime::Price(const std::string& ratePerSecond, int64_t secondsLeft) {
  return static_cast<int64_t>(std::floor(ToFloat(ratePerSecond) * static_cast<float>(secondsLeft)));
}

Ref<Pop_ADSpeedTGTime> Pop_ADSpeedTGTime::Open(const Pop_ADSpeedTGTimeOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_ADSpeedTGTime>(args);
}

Ref<Pop_ADSpeedTGTime> Pop_ADSpeedTGTime::Open() { return PopMgr::Instance()->Open<Pop_ADSpeedTGTime>(); }

Ref<Pop_ADSpeedTGTime> Pop_ADSpeedTGTime::SetCloseCall(Action<Ref<Pop_ADSpeedTGTime>> onClose) {
  m_OnCloseCall = std::move(onClose);
  return this;
}

// The label is written here because DrawTime leaves the price and the ad button alone while a tour
// is free. The flag lasts until a diamond tap on a running tour uses it up.
void Pop_ADSpeedTGTime::SetGuideFree() {
  isGuideFree = true;
  m_KVTxt_Price->SetText(_ToLanguage("免费"));
}

void Pop_ADSpeedTGTime::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Cancel, Bind(this, &Pop_ADSpeedTGTime::Close));
  SetOnClick(m_UIBtn_AD, Bind(this, &Pop_ADSpeedTGTime::OnAD));
  SetOnClick(m_UIBtn_Diamond, Bind(this, &Pop_ADSpeedTGTime::OnDiamond));
}

void Pop_ADSpeedTGTime::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_ADSpeedTGTimeOpenArgs>()) m_TGData = args->m_TGData;
  // Opened without arguments, the popup keeps the guide it already had. With no guide at all,
  // StillBusy answers false and the next DrawTime closes the popup.
  if (!m_TGData) return;
  m_TGCfg = GameDataMgr::TGCfgs()->GetConfig(m_TGData->id());
  m_TGRarityCfg = m_TGCfg ? GameDataMgr::TGRarityCfgs()->GetConfig(m_TGCfg->RarityID) : nullptr;
  m_RoleCfg = m_TGCfg ? GameDataMgr::RoleCfgs()->GetConfig(m_TGCfg->RoleID) : nullptr;
  ReadKind();
}

// The tour is asked about first, so it wins if both waits apply. If neither does, m_DealType keeps
// its last value, and StillBusy goes on asking about that kind.
void Pop_ADSpeedTGTime::ReadKind() {
  if (!m_TGData) return;
  int64_t remain = 0, total = 0;
  if (m_TGData->CheckInTourGp(remain, total)) {
    m_DealType = kOnTour;
  } else if (m_TGData->CheckInExploreCD(remain, total)) {
    m_DealType = kResting;
  }
}

void Pop_ADSpeedTGTime::OnEnabled() {
  Base::OnEnabled();
  // The popup can be enabled again while its timer still runs; the test keeps a second one from
  // being added under the same key.
  if (!TimerMgr::Instance()->IsRunning(TimerKey())) {
    TimerMgr::Instance()->AddTimerRepeat(TimerKey(), 1, Bind(this, &Pop_ADSpeedTGTime::DrawTime));
  }
}

void Pop_ADSpeedTGTime::OnDisabled() {
  Base::OnDisabled();
  TimerMgr::Instance()->Destroy(TimerKey());
  // The bar's animation is driven by its own tween, so removing the timer alone would not stop it.
  m_SldTweener.Kill();
}

// The object's hash code makes the key belong to this popup object and not to the class as a
// whole.
std::string Pop_ADSpeedTGTime::TimerKey() const { return "Pop_ADSpeedTGTime" + std::to_string(GetHashCode()); }

void Pop_ADSpeedTGTime::RefreshUI(const OpenData&) {
  DrawGuide();
  DrawTime();
  DrawAdText();
}

// The kind is read again because a guide whose tour has just been ended may turn out to be
// resting; the popup then goes on with that wait. The timer calls DrawTime alone, which closes the
// popup as soon as the wait it was showing is over.
void Pop_ADSpeedTGTime::Redraw() {
  ReadKind();
  RefreshUI();
}

void Pop_ADSpeedTGTime::DrawGuide() {
  if (!m_TGData) return;
  m_KVTxt_Lv->SetText(MString::Format(_ToLanguage("Common_1012_F1"), m_TGData->lv()));
  m_KVTxt_Name->SetText(m_RoleCfg ? _ToLanguage(m_RoleCfg->NameID) : "");
  m_KVTxt_Status->SetText(_ToLanguage(m_DealType == kOnTour ? "Pop_ADSpeedTGTime_1002" : "Pop_ADSpeedTGTime_1003"));
  if (m_RoleCfg) LoadSpriteAsync(m_KVImg_Icon, ABNames::character, m_RoleCfg->IconRes);
  if (m_TGRarityCfg) {
    LoadSpriteAsync(m_KVImg_HeadBg, ABNames::ui, m_TGRarityCfg->TGHeadBgRes);
    LoadSpriteAsync(m_KVImg_Border, ABNames::ui, m_TGRarityCfg->TGBorderRes);
    m_KVImg_Border->color = _ToColor(m_TGRarityCfg->Color);
  }
  const auto tour = m_DealType == kOnTour ? RunningTour(m_TGData->id()) : nullptr;
  const auto row = tour ? tour->GetConfig() : nullptr;
  const auto rarity = tour ? tour->GetRarityConfig() : nullptr;
  // The mission line needs both the tour's row and its rarity, so it stays hidden for a resting
  // guide.
  m_KVTxt_Mission->SetActive(row && rarity);
  if (row && rarity) {
    m_KVTxt_Mission->SetText(MString::Format(_ToLanguage("Common_1004"), rarity->IconRes, _ToLanguage(row->NameID)));
  }
}

bool Pop_ADSpeedTGTime::StillBusy(int64_t& remain, int64_t& total) const {
  if (!m_TGData) return false;
  return m_DealType == kOnTour ? m_TGData->CheckInTourGp(remain, total) : m_TGData->CheckInExploreCD(remain, total);
}

int64_t Pop_ADSpeedTGTime::CurrentPrice() const {
  int64_t remain = 0, total = 0;
  StillBusy(remain, total);
  const auto& rate = m_DealType == kOnTour ? Tuning<TourGuideTuning>()->IIFEEndTourGpDiamond
                                           : Tuning<TourGuideTuning>()->IIFEEndExploreCDDiamond;
  return Price(rate, remain);
}

void Pop_ADSpeedTGTime::DrawTime() {
  if (m_IsClosing) return;
  int64_t remain = 0, total = 0;
  if (!StillBusy(remain, total)) {
    // Set before Close and the callback, so that a further DrawTime, from the timer or from within
    // either call, returns at once and the callback does not run twice.
    m_IsClosing = true;
    Close();
    if (m_OnCloseCall) m_OnCloseCall(this);
    return;
  }
  if (!(m_DealType == kOnTour && isGuideFree)) {
    const int64_t price = CurrentPrice();
    // Below one diamond the wait can be ended for nothing, so the ad button is taken away and the
    // price gives way to a fixed text.
    m_UIBtn_AD->SetActive(price >= 1);
    if (price < 1) {
      m_KVTxt_Price->SetText(_ToLanguage("Common_1009"));
    } else {
      m_KVTxt_Price->SetText(
          MString::Format(_ToLanguage("Common_1004"), Bag::Diamond()->IconRes(), std::to_string(price)));
    }
  }
  m_KVTxt_RemainTime->SetText(
      MString::Format(_ToLanguage("Pop_ADSpeedTGTime_1006_F1"), Tools::FormatTime1(remain, true)));
  m_Sld_Time->SetMaxValue(static_cast<float>(total));
  // The bar shows the time that has passed: 600 seconds in all with 150 left put it at 450. A gap
  // of more than 1, as after an ad, is jumped, while the usual one-second step glides for a
  // second, until about the next tick.
  const auto target = static_cast<float>(total - remain);
  m_SldTweener.Kill();
  if (std::abs(target - m_Sld_Time->GetValue()) > 1) {
    m_Sld_Time->SetValue(target);
  } else {
    const Ref<Slider> bar = m_Sld_Time;
    m_SldTweener = Tween::Number(bar->GetValue(), target, 1, Bind(this, [bar](float value) { bar->SetValue(value); }))
                       .SetEase(Ease::Linear);
  }
}

void Pop_ADSpeedTGTime::DrawAdText() {
  const int64_t cut = m_DealType == kOnTour ? Tuning<TourGuideTuning>()->TourGpADSpeedTime
                                            : Tuning<TourGuideTuning>()->ExploreADSpeedTime;
  m_KVTxt_AD->SetText(
      MString::Format(_ToLanguage("Pop_ADSpeedTGTime_1004_F1"), TimerMgr::FormatTime(static_cast<int>(cut))));
}

// Setting the end time alone would leave a finished tour running until the observer's next pass,
// so the observer is called directly. A time still ahead only shortens the tour. Without a running
// tour nothing happens.
void Pop_ADSpeedTGTime::EndTourAt(int64_t time, const std::string& guideId) {
  const auto tour = RunningTour(guideId);
  if (!tour) return;
  tour->SetEndTime(time);
  if (const auto observer = GameObserverMgr::Instance()->Get<TGObserver>()) observer->CheckHaveTGroupEnd();
}

void Pop_ADSpeedTGTime::OnDiamond() {
  if (!m_TGData) return;
  const int64_t now = TimeHelper::GetServerTime();
  int64_t remain = 0, total = 0;
  // The wait may have run out since the last drawing; then nothing is charged and only the redraw
  // follows.
  if (StillBusy(remain, total)) {
    if (m_DealType == kOnTour && isGuideFree) {
      // The free pass is spent before the tour ends, so a later tap pays as usual.
      isGuideFree = false;
      EndTourAt(now, m_TGData->id());
    } else {
      const int64_t price = CurrentPrice();
      // A price below 1 counts as paid without asking the purse. Otherwise the wait ends only
      // after a successful payment, and a refused one shows how many diamonds are lacking.
      const PayResult paid = price < 1 ? PayResult{true} : Purse::Pay(GoodsID::ID_Diamond, price);
      if (!paid) {
        UIMgr::ShowMessageCenter(
            GameDataMgr::_InBagItemUserData()->GetGoodsNotEnoughTip(GoodsID::ID_Diamond, paid.shortfall));
      } else if (m_DealType == kOnTour) {
        EndTourAt(now, m_TGData->id());
      } else {
        m_TGData->SetExploreCDEndTime(now);
      }
    }
  }
  Redraw();
}

void Pop_ADSpeedTGTime::OnAD() {
  const auto placement = m_DealType == kOnTour ? EADReson::求助任务导游加速 : EADReson::导游休息时间加速;
  AdsPlayMgr::Reward()->Play(Keep(this, &Pop_ADSpeedTGTime::AdWatched), placement);
}

// The wait may have ended while the ad played: then nothing changes.
void Pop_ADSpeedTGTime::AdWatched() {
  if (!m_TGData) return;
  const int64_t now = TimeHelper::GetServerTime();
  int64_t remain = 0, total = 0;
  if (StillBusy(remain, total)) {
    if (m_DealType == kOnTour) {
      if (const auto tour = RunningTour(m_TGData->id())) {
        // The end is never moved before the present. With a cut of 300 at time 1000, an end of
        // 1600 becomes 1300, while an end of 1200 would become 900 and is held at 1000, which
        // completes the tour at once.
        EndTourAt(std::max(now, tour->endTime() - Tuning<TourGuideTuning>()->TourGpADSpeedTime), m_TGData->id());
      }
    } else {
      m_TGData->SetExploreCDEndTime(
          std::max(now, m_TGData->exploreCDEndTime() - Tuning<TourGuideTuning>()->ExploreADSpeedTime));
    }
  }
  // The cut is stored in the user data even if the popup lost its node during the ad; only the
  // drawing depends on the node.
  if (node()) Redraw();
}
