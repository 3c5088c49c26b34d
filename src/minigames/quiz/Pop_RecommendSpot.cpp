/*
 * Runs a timed question in which a customer's hints appear step by step while the player picks
 * among three spots. OnOpen gathers the configuration, shuffles the candidates and builds the
 * steps; FrameTick then moves m_PassTime, which decides the hints shown and the reward a right
 * answer earns. Selecting a candidate only previews it, and OnRecommend submits it. A right answer
 * pays and closes, a wrong one moves the clock on, and running out of time shows the answers
 * before closing. m_IsCallbackRun is shared by all endings so that the asker hears of just one.
 */
#include "minigames/quiz/Pop_RecommendSpot.h"

#include <cmath>

#include "characters/CharacterBoneNode.h"
#include "characters/UICharacter.h"
#include "characters/model/CharacterEvents.h"
#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/goods/AwardTip.h"
#include "data/goods/Bag.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "hall/model/AffectUserData.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/CustomerUserData.h"
#include "hall/model/HallTuning.h"
#include "hall/model/ViewEquipCfgs.h"
#include "hall/model/ViewEquipUserData.h"
#include "minigames/quiz/UIEquip.h"
#include "platform/analytics/MStatistics.h"
#include "progression/model/ActionCondDataHelper.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/hud/HudCounters.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GrayCT.h"
#include "ui/widgets/UIProgressBar.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Sol_RECOMMTip)
REGISTER(Pop_RecommendSpot)

namespace {

// The hall asks its customers' questions through the quiz's service.
void AskSpot(const Pop_RecommendSpotOpenArgs& question, Action<> onCorrect, Action<bool> onFault) {
  // The callbacks are attached after Open returns, so code that runs inside Open cannot count on
  // them.
  Pop_RecommendSpot::Open(question)->SetOnSelectCorrect(std::move(onCorrect)).SetOnSelectFault(std::move(onFault));
}
// The assignment happens while the program's statics are initialised; the comma expression only
// gives it a bool to initialise.
const bool kQuizHooked = (QuizService::askSpot = &AskSpot, true);

constexpr const char* kTag = "Pop_RecommendSpot";
// One place is kept for the right spot, which leaves two for wrong ones.
constexpr int kCandidates = 3, kWrongCandidates = kCandidates - 1;
constexpr int kCloseSeconds = 3;
constexpr float kPercentScale = 100;

}  // namespace

void Sol_RECOMMTip::Init(const RECOMMStepInfo& info) { m_KVTxt_Tip->SetText(info.m_TipMsg); }

Ref<Pop_RecommendSpot> Pop_RecommendSpot::Open(const OpenData& data) {
  return PopMgr::Instance()->Open<Pop_RecommendSpot>(data);
}

Pop_RecommendSpot::Self& Pop_RecommendSpot::SetOnSelectCorrect(Action<> callback) {
  m_OnSelectCorrect = std::move(callback);
  return *this;
}

Pop_RecommendSpot::Self& Pop_RecommendSpot::SetOnSelectFault(Action<bool> callback) {
  m_OnSelectFault = std::move(callback);
  return *this;
}

void Pop_RecommendSpot::Init(const OpenData&) {
  for (int i = 0; i < std::ssize(m_CandidateL); ++i) {
    // The index is captured by value, so each button keeps its own candidate number after the loop
    // ends.
    SetOnClick(m_CandidateL[i].m_UIBtn, Bind(this, [this, i] { OnSelect(i); }));
  }
  SetOnClick(m_UIBtn_Recommend, Bind(this, &Pop_RecommendSpot::OnRecommend));
  SetOnClick(m_UIBtn_Skip, Bind(this, &Pop_RecommendSpot::Skip));
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_RecommendSpot::Close));
}

void Pop_RecommendSpot::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  // State from an earlier opening is cleared before the arguments are read. The tip and point
  // lists must be emptied too, since RefreshTips counts its existing cells and RefreshStepPoints
  // builds only into an empty list.
  m_SelectResultDic.clear();
  m_SelectIndex = 0;
  m_PassTime = 0;
  m_IsEndTimer = false;
  m_IsCallbackRun = false;
  DestroyClear(m_RECOMMTipL);
  for (const Ref<Node>& point : std::exchange(m_StepPointL, {})) Destroy(point);
  const auto args = data.As<Pop_RecommendSpotOpenArgs>();
  if (!args) return Log::e(kTag, "未获取到必要的打开参数");

  m_TotalTime = ToFloat(Tuning<HallTuning>()->RECOMMTotalDur);
  m_CusCfg = GameDataMgr::CustomerCfgs()->GetConfig(args->m_CusCfgId);
  const auto places = GameDataMgr::SpawnAreaCfgs();
  m_PlaceCfg = places->GetPlaceItemByRouteId(args->m_RouteCfgId);
  m_RECOMMSpotCfg = args->m_RECOMMSpotItem;
  // A question given by the caller wins; otherwise one is drawn at random from those of the right
  // place.
  if (!m_RECOMMSpotCfg && m_PlaceCfg) m_RECOMMSpotCfg = _GetRandElement(m_PlaceCfg->RECOMMSpot);

  // The right spot and the first two wrong ones that exist, so that the right one is always among those shown.
  m_SelectPlaceL.clear();
  if (m_PlaceCfg) m_SelectPlaceL.push_back(m_PlaceCfg);
  int wrong = 0;
  // Without a question the loop runs over an empty list, leaving at most the right place, and
  // RefreshCandidates then hides the choices.
  for (const std::string& id : m_RECOMMSpotCfg ? m_RECOMMSpotCfg->WrongID : std::vector<std::string>{}) {
    if (wrong >= kWrongCandidates) break;
    const auto place = places->GetPlaceItemByPlaceId(id);
    if (!place) {
      Log::e(kTag, "没有获取到:" + id + "的景点配置数据");
      // An unknown id does not use up a wrong place, so a later id can still fill it.
      continue;
    }
    m_SelectPlaceL.push_back(place);
    ++wrong;
  }
  RandomSource random(GetRandomSeed());
  for (int i = 0; i < std::ssize(m_SelectPlaceL); ++i) {
    // Mixing the order keeps the right spot, which was added first, from always standing first.
    std::swap(m_SelectPlaceL[i], m_SelectPlaceL[random.Range(0, static_cast<int>(m_SelectPlaceL.size()))]);
  }

  m_CusCfgId = args->m_CusCfgId;
  // Looked up after the shuffle, as the position is not known before. If there is no right place,
  // the result is the number of candidates, not -1.
  m_RightIndex = static_cast<int>(std::ranges::find(m_SelectPlaceL, m_PlaceCfg) - m_SelectPlaceL.begin());
  m_ViewEquipCfg = GameDataMgr::ViewEquipCfgs()->GetConfig(args->m_EquipCfgId);
  m_EquipLvCfg = nullptr;
  if (m_ViewEquipCfg) {
    const bool delivering = GameDataMgr::_ViewEquipUserData()->CheckIsInDeliver(args->m_EquipCfgId);
    // Equipment in delivery is shown one level lower, but not below 1: level 3 becomes 2, and
    // level 1 stays 1.
    m_EquipLvCfg = m_ViewEquipCfg->GetTargetLvCfg(std::max<int64_t>(1, args->m_EquipLv - (delivering ? 1 : 0)));
  }
  BuildSteps();
}

void Pop_RecommendSpot::BuildSteps() {
  const auto settings = Tuning<HallTuning>();
  const TextList& ends = settings->RECOMMStepDur;
  const int64_t likability = m_CusCfg ? m_CusCfg->SpotRecomLikeability : 0;
  m_RECOMMSetpInfoL.clear();
  // The settings hold only the inner borders, so there is one step more than there are entries.
  // Borders 10 and 20 with a total of 30 give 0 to 10, 10 to 20 and 20 to 30.
  for (int i = 0; i <= std::ssize(ends); ++i) {
    RECOMMStepInfo step;
    step.m_StepStartTime = i == 0 ? 0 : FloatAt(ends, i - 1);
    step.m_StepEndTime = i < std::ssize(ends) ? FloatAt(ends, i) : m_TotalTime;
    step.m_MoneyAmount = std::max<int64_t>(0, LongAt(settings->RECOMMStepExplorePowrBuff, i));
    const float goodwill =
        FloatAt(settings->RECOMMStepGoodfeelingBuff, i) / kPercentScale * static_cast<float>(likability);
    // Rounds up, so a small share still pays: 50 percent of 5 is 2.5 and becomes 3.
    step.m_GoodfeelingAmount = static_cast<int64_t>(std::ceil(goodwill));
    const std::string& tip = m_RECOMMSpotCfg ? TextAt(m_RECOMMSpotCfg->Tips, i) : TextAt({}, 0);
    step.m_TipMsg = tip.empty() ? "" : _ToLanguage(tip);
    m_RECOMMSetpInfoL.push_back(step);
  }
}

void Pop_RecommendSpot::RefreshUI(const OpenData&) {
  if (m_CusCfg) {
    m_UICharacter->SetRoleId(m_CusCfg->RoleID);
    StartRoutine("PlaySitting", PlaySitting());
  }
  if (m_ViewEquipCfg && m_EquipLvCfg) m_UIEquip->SetEquipIdAndLv(m_ViewEquipCfg->ID, m_EquipLvCfg->Level);
  RefreshCandidates();
  RefreshTips();
  RefreshStepPoints();
  RefreshEnd();
}

Routine Pop_RecommendSpot::PlaySitting() {
  // The skeleton may not be there yet when the popup opens. The wait also ends if the character is
  // gone, which is why it is checked again before playing.
  co_await WaitUntil([character = m_UICharacter] { return !character || character->boneNode(); });
  if (m_UICharacter) m_UICharacter->boneNode()->bodyAnima()->Play("Animation_SitSign");
}

bool Pop_RecommendSpot::IsRight(int index) const {
  // Compares the shared pointers, not the ids. If no right place was found, every index is wrong,
  // because null is never put in the list.
  return index >= 0 && index < std::ssize(m_SelectPlaceL) && m_SelectPlaceL[index] == m_PlaceCfg;
}

void Pop_RecommendSpot::RefreshCandidates() {
  // The cells below index three candidates, so with fewer the whole choice is hidden instead of
  // shown in part.
  if (std::ssize(m_SelectPlaceL) < kCandidates) {
    m_Tran_Candidate->SetActive(false);
    return Log::e(kTag, MString::Format("景点配置:{0} 只有{1}个待选择的推荐景点,但是现在想要显示3个景点推荐的信息",
                                        m_PlaceCfg ? m_PlaceCfg->ID : "", m_SelectPlaceL.size()));
  }
  m_Tran_Candidate->SetActive(true);
  const auto& shown = m_SelectPlaceL.at(m_SelectIndex);
  m_KVTxt_Name->SetText(_ToLanguage(shown->NameID));
  m_KVTxt_Des->SetText(_ToLanguage(shown->DescriptionID));
  for (int i = 0; i < kCandidates && i < std::ssize(m_CandidateL); ++i) {
    const RECOMMCandidate& cell = m_CandidateL[i];
    LoadSpriteAsync(cell.m_KVImg_Icon, ABNames::travelspoticon, m_SelectPlaceL[i]->PlaceIcon);
    cell.m_Frame->SetActive(i == m_SelectIndex);
    // No entry means not answered yet, and neither mark is shown; an entry shows one mark or the
    // other.
    const auto result = m_SelectResultDic.find(i);
    cell.m_Right->SetActive(result != m_SelectResultDic.end() && result->second);
    cell.m_Wrong->SetActive(result != m_SelectResultDic.end() && !result->second);
  }
}

void Pop_RecommendSpot::RefreshTips() {
  const std::string explore = GameDataMgr::InBagItemCfgs()->GetItemIconRes(GoodsID::ID_ExplorePower);
  const std::string goodwill = GameDataMgr::InBagItemCfgs()->GetItemIconRes(GoodsID::ID_Goodfeeling);
  // The number of cells already made is also the index of the next step. Calling this each frame
  // therefore adds only new hints, and a jump over several steps catches up in one call.
  while (m_RECOMMTipL.size() < m_RECOMMSetpInfoL.size()) {
    const RECOMMStepInfo& step = m_RECOMMSetpInfoL[m_RECOMMTipL.size()];
    // Steps are in order of time, so the first one that has not begun ends the search.
    if (step.m_StepStartTime > m_PassTime) break;
    const Ref<Sol_RECOMMTip> cell = Instantiate(m_Sol_RECOMMTipPre, m_Tran_Tips);
    cell->SetActive(true);
    cell->Init(step);
    m_RECOMMTipL.push_back(cell);
    const std::string power =
        step.m_MoneyAmount >= 1 ? MString::Format(_ToLanguage("Pop_RecommendSpot_1005_F2"), explore, step.m_MoneyAmount)
                                : "";
    const std::string fondness =
        step.m_GoodfeelingAmount >= 1
            ? MString::Format(_ToLanguage("Pop_RecommendSpot_1006_F2"), goodwill, step.m_GoodfeelingAmount)
            : "";
    // Each new step overwrites the text, leaving the reward of the latest step that has begun.
    m_ImgTxt_Award->SetText(MString::Format(_ToLanguage("Pop_RecommendSpot_1004_F3"),
                                            static_cast<int64_t>(std::ceil(step.m_StepEndTime)), power, fondness));
  }
  m_Sol_RECOMMTipPre->SetActive(false);
  // Once the last hint is out there is nothing left to skip to, so the button is greyed.
  UIGrayCT::Apply(m_UIBtn_Skip->node(), m_RECOMMTipL.size() >= m_RECOMMSetpInfoL.size());
}

void Pop_RecommendSpot::RefreshStepPoints() {
  m_Tran_StepPointPre->SetActive(false);
  // Builds the marks once per opening; the second test also protects the division by the total
  // time below.
  if (!m_StepPointL.empty() || m_TotalTime <= 0) return;
  const float width = m_Sld_Time->node()->Size().x;
  for (const RECOMMStepInfo& step : m_RECOMMSetpInfoL) {
    // The last step ends where the bar ends and needs no mark.
    if (step.m_StepEndTime >= m_TotalTime) continue;
    const Ref<Node> point = Instantiate(m_Tran_StepPointPre, m_Tran_StepPoints);
    point->SetActive(true);
    // Positions count from the middle of the bar. With a width of 300, a step ending at 10 of 30
    // seconds lands at 100 - 150 = -50.
    point->SetLocalPosition(Vector2(width * step.m_StepEndTime / m_TotalTime - width / 2, 0));
    m_StepPointL.push_back(point);
  }
}

void Pop_RecommendSpot::RefreshEnd() {
  m_KVTxt_CloseCountDown->SetActive(m_IsEndTimer);
  m_KVTxt_Refuse->SetActive(m_IsEndTimer);
  m_UIBtn_Close->SetActive(m_IsEndTimer);
  m_UIBtn_Recommend->SetActive(!m_IsEndTimer);
  m_UIBtn_Skip->SetActive(!m_IsEndTimer);
}

void Pop_RecommendSpot::FrameTick() {
  // The clock stands still after the time-out and when there is no question to answer.
  if (m_IsEndTimer || !m_RECOMMSpotCfg) return;
  m_PassTime += Time::DeltaTime();
  // The bar shows the time left: after 10 of 30 seconds it stands at about 0.67.
  m_Sld_Time->SetProgress(m_TotalTime > 0 ? (m_TotalTime - m_PassTime) / m_TotalTime : 0, "");
  RefreshTips();
  if (m_PassTime < m_TotalTime) return;
  m_IsEndTimer = true;
  // Set before the callback, so that if the callback closes the popup, OnRecycled does not report
  // the end a second time.
  m_IsCallbackRun = true;
  // Must be read before WaiteClose starts, because that routine adds the unanswered candidates to
  // the same map and would make it look as if the player had picked.
  m_OnSelectFault(!m_SelectResultDic.empty());
  RefreshEnd();
  StartRoutine("WaiteClose", WaiteClose());
}

void Pop_RecommendSpot::OnSelect(int index) {
  // An answered candidate cannot be selected again, so after a wrong pick the player has to choose
  // another before recommending.
  if (m_SelectResultDic.contains(index) || index >= std::ssize(m_SelectPlaceL)) return;
  m_SelectIndex = index;
  RefreshCandidates();
}

void Pop_RecommendSpot::OnRecommend() {
  if (m_IsEndTimer || m_SelectResultDic.contains(m_SelectIndex)) return;
  const bool right = IsRight(m_SelectIndex);
  if (right) {
    // Payment must come before Skip(), which can move m_PassTime into a later step with a
    // different reward.
    PayRightPick();
    m_IsCallbackRun = true;
    m_OnSelectCorrect();
  }
  Skip();
  // Recorded before Close(), as OnRecycled counts the entries of this map for the statistics.
  m_SelectResultDic[m_SelectIndex] = right;
  RefreshCandidates();
  if (right) return Close();
  // The wrong mark alone is easy to miss: the customer says so too.
  UIMgr::ShowMessageCenter("Pop_RecommendSpot_1011");
  ActionCondDataHelper::totalCompleteQuestionMissionFalseCount.Add(1);
  MEventCentre::Broadcast(MEventType::OnRecommendSpotArgs, OnCommonStringArgs{"False"});
}

void Pop_RecommendSpot::PayRightPick() {
  const auto step = std::ranges::find_if(m_RECOMMSetpInfoL, [&](const RECOMMStepInfo& info) {
    // The start belongs to the step and the end does not, so at exactly 10 seconds the step from
    // 10 to 20 pays, and only that one.
    return info.m_StepStartTime <= m_PassTime && m_PassTime < info.m_StepEndTime;
  });
  if (step == m_RECOMMSetpInfoL.end()) return;
  std::vector<GoodsItem> awards;
  if (int64_t amount = step->m_MoneyAmount; amount >= 1) {
    RandomSource random(GetRandomSeed());
    // The setting works as a percentage: at 20, the draws 0 to 19 add one extra point.
    if (random.Range(0, 100) < GameDataMgr::_AffectUserData()->spotRecommSuccMoneyPCT()) {
      ++amount;
      ServiceSkillTypeCfgs::Announce(EServiceSkillType::SpotRecommSuccMoneyExtra);
    }
    // Power beyond the cap is lost; the award still shows the whole amount.
    const int64_t held = Bag::ExplorePower()->Count();
    const int64_t cap = GameDataMgr::_RouteUserData()->GetCurExplorePowerActualLimit();
    // With 95 held, a cap of 100 and an award of 8, only 5 are added. If more than the cap is
    // already held, the result is negative and nothing is granted.
    const int64_t added = held + amount <= cap ? amount : cap - held;
    if (added >= 1) Purse::Grant(GoodsID::ID_ExplorePower, added);
    // The count is read again after the grant, so the notice also appears when this award fills
    // the store exactly.
    if (added < 1 || Bag::ExplorePower()->Count() >= cap) HudCounters::ShowExplorePowerFull();
    awards.emplace_back(GoodsID::ID_ExplorePower, amount);
  }
  // Goodwill belongs to a customer, so without one it is neither stored nor listed in the award.
  if (step->m_GoodfeelingAmount >= 1 && m_CusCfg) {
    awards.emplace_back(GoodsID::ID_Goodfeeling, step->m_GoodfeelingAmount);
    GameDataMgr::_CustomerUserData()->AddCusLikability(m_CusCfg->ID, step->m_GoodfeelingAmount);
  }
  if (!awards.empty()) ShowAwardTip(awards);
}

// Jumps to the next even division of the quiz time, not to the configured step times.
void Pop_RecommendSpot::Skip() {
  if (m_IsEndTimer || m_RECOMMSetpInfoL.empty()) return;
  const int n = static_cast<int>(m_RECOMMSetpInfoL.size());
  for (int k = 0; k <= n; ++k) {
    const float at = static_cast<float>(k) * m_TotalTime / static_cast<float>(n);
    // Equality counts as passed, so standing exactly on a division moves to the next one and not
    // to the same place.
    if (at <= m_PassTime) continue;
    // The end itself is no target: with 30 seconds and three steps, 12 jumps to 20 but 25 stays.
    // Skipping, or a wrong pick in the last part, thus cannot end the quiz by itself.
    if (k < n) m_PassTime = at;
    break;
  }
  // Reveals the hints of the steps just passed without waiting for the next frame.
  RefreshTips();
}

Routine Pop_RecommendSpot::WaiteClose() {
  for (int i = 0; i < kCandidates && i < std::ssize(m_SelectPlaceL); ++i) {
    // Fills in only what the player left open; real picks keep their result.
    if (!m_SelectResultDic.contains(i)) m_SelectResultDic[i] = IsRight(i);
  }
  RefreshCandidates();
  // Shows 3, 2 and 1 for a second each, then closes unless the player has pressed the close button
  // before.
  for (m_CloseCountDown = kCloseSeconds; m_CloseCountDown >= 1; --m_CloseCountDown) {
    m_KVTxt_CloseCountDown->SetText(MString::Format(_ToLanguage("Pop_RecommendSpot_1009_F1"), m_CloseCountDown));
    co_await WaitSeconds(1);
  }
  Close();
}

void Pop_RecommendSpot::OnRecycled() {
  Base::OnRecycled();
  // Closed from outside before either ending: the customer must still hear that it is over.
  if (!std::exchange(m_IsCallbackRun, true) && m_RECOMMSpotCfg) m_OnSelectFault(!m_SelectResultDic.empty());
  // Without a question there was no quiz, so nothing is reported.
  if (!m_RECOMMSpotCfg) return;
  // Picks are counted only when the right spot was picked; the answers shown after a time-out are no picks.
  const bool pickedRight =
      !m_IsEndTimer && std::ranges::any_of(m_SelectResultDic, [](const auto& result) { return result.second; });
  // Sends the number of tries for a right answer: 1 for a first hit, 2 after one wrong pick.
  // Time-outs and early closes send 0.
  MStatistics::OnScene_Recommend(m_RECOMMSpotCfg->ID, pickedRight ? static_cast<int>(m_SelectResultDic.size()) : 0);
}
