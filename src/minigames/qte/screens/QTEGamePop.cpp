/*
 * Runs the states of a timed game and keeps its award counter. A game first stores its open
 * arguments and then draws its play time; the start button sets the clock going, and EndRun stops
 * it and shows the result. Each change of state is followed by a refresh that sets the widgets
 * from the current status. The counter leaves the popup once, through the end callback when the
 * popup is recycled.
 */
#include "minigames/qte/screens/QTEGamePop.h"

#include "core/ExtendMethods.h"
#include "core/GameAccel.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "minigames/qte/model/QTERules.h"
#include "ui/Widgets.h"
#include "ui/audio/MAudioMgr.h"
#include "ui/hud/CollectFx.h"
#include "ui/hud/FlyIn.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"

REGISTER(QTEGamePop)
REGISTER(QTETimedGamePop)

namespace {

constexpr float kResultCountSeconds = 1;

}  // namespace

void QTEGamePop::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Start, Bind(this, &QTEGamePop::OnUIBtn_StartClick));
  SetOnClick(m_UIBtn_Close, Bind(this, &QTEGamePop::Close));
  MEventCentre::AddListener(MEventType::OnGameClosing_NoArgs, Bind(this, &QTEGamePop::CloseOnResult));
  // Help brings the first-run tip back, or puts it away.
  SetOnClick(m_UIBtn_Help, Bind(this, [this] {
               // The base frame has no tip, hence the null check.
               if (const Ref<Node> tip = FirstTip()) tip->SetActive(!tip->ActiveSelf());
             }));
}

void QTEGamePop::TakeCommonArgs(const std::string& awardGoodsId, int64_t baseAmount, float extraDur,
                                Action<GoodsItem> onEnded) {
  m_AwardGoodsID = awardGoodsId;
  m_AwardBaseAmount = baseAmount;
  m_ExtraDur = extraDur;
  m_OnEnded = std::move(onEnded);
}

void QTEGamePop::InitBaseData(const TextList& durRange) {
  m_Random = RandomSource(GetRandomSeed());
  m_AwardCont = 0;
  // Reads the extra time, so TakeCommonArgs has to run before this.
  m_TotalDur = QTERules::DrawRange(durRange, m_Random) + m_ExtraDur;
  m_TimeFactor = 0;
  // Set directly, because ChangeCurStatus does nothing when the status is already the same; the
  // time factor is therefore reset by hand above.
  m_CurStatus = EQTEGameStatus::WaiteStart;
}

void QTEGamePop::OnUIBtn_StartClick() {
  if (m_CurStatus != EQTEGameStatus::WaiteStart) return;
  ChangeCurStatus(EQTEGameStatus::Start);
  RefreshUI();
}

void QTEGamePop::ChangeCurStatus(EQTEGameStatus status) {
  if (m_CurStatus == status) return;
  m_CurStatus = status;
  // Only Start lets time run; in the other two states ScaledFrameTime gives 0.
  m_TimeFactor = status == EQTEGameStatus::Start ? 1.0f : 0.0f;
}

void QTEGamePop::EndRun() {
  // Keeps the result sound and the count-up from starting twice when a run is ended again.
  if (m_CurStatus == EQTEGameStatus::Result) return;
  ChangeCurStatus(EQTEGameStatus::Result);
  MAudioMgr::Instance()->PlaySound(m_AwardCont > 0 ? "SoundEffect_Win" : "SoundEffect_Lose");
  RefreshUI();
}

// At game speed 2 a frame of 0.02 seconds counts as 0.04 during play.
float QTEGamePop::ScaledFrameTime() const { return GameAccel::timeScale() * Time::DeltaTime() * m_TimeFactor; }

void QTEGamePop::RefreshFrame() {
  const bool waiting = m_CurStatus == EQTEGameStatus::WaiteStart;
  const bool ended = m_CurStatus == EQTEGameStatus::Result;
  m_UIBtn_Start->SetActive(waiting);
  m_UIBtn_Close->SetActive(ended);
  m_Tran_Result->SetActive(ended);
  if (waiting) {
    // Asking uses up the first open in the shop game, so a second refresh while waiting hides the
    // tip there.
    FirstTip()->SetActive(TakeFirstOpen());
    LoadSpriteAsync(ScoreIcon(), ABNames::ui, GameDataMgr::InBagItemCfgs()->GetItemIconRes(m_AwardGoodsID));
  } else {
    FirstTip()->SetActive(false);
  }
  RefreshAwardUI();
  if (!ended) return;
  const bool won = m_AwardCont >= 1;
  m_KVImg_Girl_True->SetActive(won);
  m_KVImg_Girl_False->SetActive(!won);
  const std::string icon = GameDataMgr::InBagItemCfgs()->GetItemIconRes(m_AwardGoodsID);
  const Ref<CustomImageText> label = m_ImgTxt_Award;
  label->SetText(MString::Format(_ToLanguage("Common_1004"), icon, 0));
  // A second refresh of the result restarts the count; without this, two counts would write to the
  // same label.
  m_ResultCount.Kill();
  m_ResultCount = Tween::Count(0, m_AwardCont, kResultCountSeconds, Bind(this, [this, icon](int64_t shown) {
                                 m_ImgTxt_Award->SetText(MString::Format(_ToLanguage("Common_1004"), icon, shown));
                               }));
}

void QTEGamePop::AddAward(float ratio) {
  m_AwardCont = QTERules::AddAward(m_AwardCont, ratio, m_AwardBaseAmount);
  RefreshAwardUI();
}

void QTEGamePop::PunishAward(float ratio) {
  m_AwardCont = QTERules::Punish(m_AwardCont, ratio, m_AwardBaseAmount);
  RefreshAwardUI();
}

void QTEGamePop::RefreshAwardUI() { ScoreText()->SetText(std::to_string(m_AwardCont)); }

void QTEGamePop::CloseOnResult() {
  if (m_CurStatus == EQTEGameStatus::Result && IsActiveAndEnabled()) Close();
}

void QTEGamePop::FlyCollectFX(Vector3 startPos) {
  const Ref<Node> icon = ScoreIcon()->node();
  Ref<FlyToUINeedCloneChildItem> effect;
  Sequence flight;
  if (m_AwardGoodsID == GoodsID::ID_Contract) {
    flight = CollectFx::FlyConstractToUI(0, icon, icon->Position(), startPos, effect, kResourceCollectClip);
  } else if (m_AwardGoodsID == GoodsID::ID_BusTGroupGoodRate) {
    flight = CollectFx::FlyGoodRateToUI(0, icon, icon->Position(), startPos, effect, kResourceCollectClip);
  } else {
    return;
  }
  // Without a flight no completion callback will come, so the effect has to be removed here.
  if (!flight) {
    if (effect) Destroy(effect->node());
    return;
  }
  // Kept so that OnDestroyed can stop a flight still under way; a finished one takes itself off
  // the list.
  m_SeqTweenerL.push_back(flight);
  flight.OnComplete(Bind(this, [this, flight, effect] {
    if (effect) Destroy(effect->node());
    std::erase(m_SeqTweenerL, flight);
  }));
}

void QTEGamePop::OnRecycled() {
  Base::OnRecycled();
  // The callback is cleared before it is called, so a second recycle, even one set off by the
  // callback itself, cannot hand over the goods again. A counter of 0 is reported too.
  if (m_OnEnded) std::exchange(m_OnEnded, {})(GoodsItem(m_AwardGoodsID, m_AwardCont));
}

void QTEGamePop::OnDestroyed() {
  // The list is emptied first, so nothing that Kill sets off can change the list being walked.
  for (const Sequence& flight : std::exchange(m_SeqTweenerL, {})) flight.Kill();
  m_ResultCount.Kill();
  Base::OnDestroyed();
}

void QTETimedGamePop::FrameTick() {
  if (m_CurStatus == EQTEGameStatus::Start) {
    m_TotalDur -= ScaledFrameTime();
    if (m_TotalDur <= 0) {
      // A frame can overshoot: 0.01 seconds left minus 0.02 is -0.01, which becomes 0. The early
      // return also denies the game a PlayTick in the frame that ends it.
      m_TotalDur = 0;
      RefreshTimer();
      return EndRun();
    }
    PlayTick(ScaledFrameTime());
  }
  RefreshTimer();
}

void QTETimedGamePop::RefreshTimer() {
  // A run that ends early still has time left, yet its result shows 0.
  m_KVTxt_Timer->SetText(QTERules::TimerText(m_CurStatus == EQTEGameStatus::Result ? 0 : m_TotalDur));
}
