/*
 * Plays a station's question as a chat while keeping the goods and good rate earned in it. OnOpen
 * clears those totals and starts the chat, and OnActionCurrent adds the awards of the lines and
 * answers that the chat passes through. A picked answer is held back by a routine that shows a
 * face and a flight before the base class goes on with it. RefreshUI draws the result once the
 * last message is reached, and OnRecycled hands the totals to the callback.
 */
#include "progression/screens/Pop_Story_TGroup.h"

#include "characters/UICharacter.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "data/goods/GoodsID.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "progression/model/ProgressionService.h"
#include "progression/model/TGroupAnswerCfgs.h"
#include "ui/Widgets.h"
#include "ui/hud/CollectFx.h"
#include "ui/hud/FlyIn.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/DisplayTargetChildSwitchTool.h"
#include "ui/widgets/FlyToUINeedCloneChildItem.h"
#include "worldmap/model/SpawnAreaCfgs.h"

REGISTER(Pop_Story_TGroup)

namespace {

constexpr float kCloseDelaySeconds = 1;

std::string IconOf(const std::string& goodsId) { return GoodsItem(goodsId, int64_t{0}).GetIconResName(); }

}  // namespace

Ref<Pop_Story_TGroup> Pop_Story_TGroup::Open(const Pop_StoryTGroupOpenArgs& args) {
  return PopMgr::Instance()->Open<Pop_Story_TGroup>(args);
}

namespace {
// The bus tour asks its stations' questions through the progression's service.
bool AskAtStation(const std::string& routeId, const std::string& questionId, const std::string& guideRoleId,
                  ProgressionService::OnStationChatEnd onEnd) {
  const Ref<Pop_Story_TGroup> chat = Pop_Story_TGroup::Open(Pop_StoryTGroupOpenArgs(routeId, questionId, guideRoleId));
  // A popup that did not open drops onEnd without calling it, so the false result is the caller's
  // one sign that no answer will come.
  if (!chat) return false;
  chat->SetOnChatEnd(std::move(onEnd));
  return true;
}
// The comma expression stores the function pointer while this file's globals are being
// initialised, and the constant exists just to make that happen.
const bool kStationChatFilled = (ProgressionService::askAtStation = &AskAtStation, true);
}  // namespace

Ref<Pop_Story_TGroup> Pop_Story_TGroup::SetOnChatEnd(OnChatEnd callback) {
  m_OnChatEnd = std::move(callback);
  return this;
}

void Pop_Story_TGroup::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  // Everything left from an earlier question is reset before Begin, so that an award met at the
  // start of the chat is added to a score of zero.
  ShowFace(Neutral);
  m_GoodsAwardL.clear();
  m_GoodRateAmount = 0;
  m_SeqTweenerL.clear();
  m_IsCloseShown = false;
  const auto args = data.As<Pop_StoryTGroupOpenArgs>();
  m_RouteID = args ? args->m_RouteID : "";
  // Arguments of another type leave no question, and then no action has an award or a price.
  m_TGroupAnswerCfgsItem = args ? GameDataMgr::TGroupAnswerCfgs()->GetConfig(args->m_TGroupAnswerCfgsID) : nullptr;
  Pop_StoryOpenArd story;
  if (args) {
    story = {args->m_StoryChatCfgId, args->m_CurPlayerRoleID};
    story.SetCustomerChatMsg(args->m_CustomerChatMsgL);
  }
  Begin(story);
}

// An award row whose two lists are both empty counts as no award, so its answer is treated as
// wrong.
bool Pop_Story_TGroup::HasAward(const Shared<ChatActionArgs>& action) const {
  const auto award = m_TGroupAnswerCfgsItem ? m_TGroupAnswerCfgsItem->TryGetTargetAwardAction(action->ID) : nullptr;
  return award && (!award->GoodsAward.empty() || !award->GoodRateAward.empty());
}

// The prices of an answer are bag goods and good rate earned in this question; an answer that earns something is right.
Shared<StoryChatChooseInfo> Pop_Story_TGroup::OptionFor(const Shared<ChatActionArgs>& action) const {
  auto option = MakeShared<StoryChatChooseInfo>(StoryChatChooseInfo{action});
  const auto cost = m_TGroupAnswerCfgsItem ? m_TGroupAnswerCfgsItem->TryGetTargetConsumeAction(action->ID) : nullptr;
  Pop_Story_TGroup* const self = const_cast<Pop_Story_TGroup*>(this);  // the prices change this question's score
  if (cost) {
    for (const GoodsItem& goods : cost->GoodsConsume) {
      const std::string id = goods.GoodsID;
      const int64_t count = goods.Count();
      // Each price carries its own check and its own payment. The id and count are copied into the
      // payment because it runs later, when the loop's reference is gone.
      option->m_StoryChatChooseConsume.push_back({id, goods.GetIconResName(), ABNames::ui, goods.GetGoodsName(), count,
                                                  [](const std::string& key, int64_t amount) {
                                                    int64_t shortfall = 0;
                                                    return GameDataMgr::_InBagItemUserData()->CheckConsum(key, amount,
                                                                                                          shortfall);
                                                  },
                                                  [id, count] { Purse::Pay(id, count); }});
    }
    for (const GoodRateItem& rate : cost->GoodRateConsum) {
      const int64_t count = rate.Count();
      // Good rate is checked against and taken from this popup's running total, not the bag. With
      // 5 earned, a price of 3 passes and its payment leaves 2, against which another 3 would
      // fail.
      option->m_StoryChatChooseConsume.push_back(
          {GoodsID::ID_BusTGroupGoodRate, rate.GetIconResName(), ABNames::ui, rate.GetGoodsName(), count,
           [popup = Ref<Pop_Story_TGroup>(self)](const std::string&, int64_t amount) {
             return popup && popup->m_GoodRateAmount >= amount;
           },
           Bind(self, [self, count] { self->m_GoodRateAmount -= count; })});
    }
  }
  option->SetIsCorrect(HasAward(action));
  const auto& actions = m_CurChatMsg ? m_CurChatMsg->ChatActionArgs : std::vector<Shared<ChatActionArgs>>{};
  // Right and wrong are marked when at least one option of the message earns something. In a
  // choice without awards each option would otherwise look wrong.
  option->SetIsShowRightOrWrong(std::ranges::any_of(actions, [this](const auto& each) { return HasAward(each); }));
  return option;
}

void Pop_Story_TGroup::OnActionCurrent(const Shared<ChatActionArgs>& action) {
  const auto award = m_TGroupAnswerCfgsItem ? m_TGroupAnswerCfgsItem->TryGetTargetAwardAction(action->ID) : nullptr;
  if (!award) return;
  // Goods are appended without merging, so the same goods earned twice give two lines in the
  // result, while good rate is summed into one number.
  for (const GoodsItem& goods : award->GoodsAward) m_GoodsAwardL.push_back(goods.ConvertToNoneCountType());
  for (const GoodRateItem& rate : award->GoodRateAward) m_GoodRateAmount += rate.Count();
  if (m_KVTxt_Score) m_KVTxt_Score->SetText(std::to_string(m_GoodRateAmount));
}

// Holds the pick back from the base class until the routine has shown it. The flag is raised
// before RefreshUI, so that the redraw already finds the pick being shown.
void Pop_Story_TGroup::OnOptionPicked(Shared<ChatActionArgs> action) {
  const bool isRight = HasAward(action);
  m_IsPickShowing = true;
  ShowFace(isRight ? Right : Wrong);
  // FrameTick counts this down independently of the routine. With the default durations a wrong
  // answer waits 0.8 seconds and its face lasts 1.2, so the face stays about 0.4 seconds into what
  // follows.
  m_DisplayStatusDur = m_EmojiDur;
  RefreshUI();
  StartRoutine("ShowPickThenGoOn", ShowPickThenGoOn(std::move(action), isRight));
}

// The praise flies from the answer to the score, the answer sinks in, and the chat goes on.
Routine Pop_Story_TGroup::ShowPickThenGoOn(Shared<ChatActionArgs> action, bool isRight) {
  if (isRight && !chatCellL().empty()) {
    Ref<FlyToUINeedCloneChildItem> effect;
    const Ref<Node> score = m_KVImg_Score->node();
    const Sequence flight = CollectFx::FlyGoodRateToUI(
        0, score, score->Position(), chatCellL().back()->node()->Position(), effect, kResourceCollectClip);
    // The flight is listed while it plays so that OnDisabled can kill it, and is taken off the
    // list once it has ended. Without a flight the routine goes straight to the pause.
    if (flight) {
      m_SeqTweenerL.push_back(flight);
      co_await WaitUntil([flight] { return !flight.IsPlaying(); });
      std::erase(m_SeqTweenerL, flight);
    }
    if (effect) Destroy(effect->node());
  }
  co_await WaitSeconds(m_WaiteChooseShowNextDur);
  // Lowered before the base class takes over, which would otherwise still see a pick being shown.
  // The qualified call matters too: a virtual one would come back to this class's override and
  // start the show again.
  m_IsPickShowing = false;
  Pop_Story::OnOptionPicked(std::move(action));
}

void Pop_Story_TGroup::ShowFace(Face face) {
  m_DisPlayIndex = face;
  if (m_Display) m_Display->Display(face);
}

void Pop_Story_TGroup::FrameTick() {
  if (m_DisPlayIndex == Neutral) return;
  // The time is spent only while a face is shown. From 1.2 with frames of 0.5 seconds it falls to
  // 0.7, 0.2 and -0.3, and the third frame brings the neutral face back.
  m_DisplayStatusDur -= Time::DeltaTime();
  if (m_DisplayStatusDur <= 0) ShowFace(Neutral);
}

void Pop_Story_TGroup::RefreshUI(const OpenData& data) {
  Pop_Story::RefreshUI(data);
  const auto place = GameDataMgr::SpawnAreaCfgs()->GetPlaceItemByRouteId(m_RouteID);
  if (place) {
    LoadSpriteAsync(m_KVImg_Spot, ABNames::travelspoticon, place->PlaceIcon);
    m_KVTxt_Spot->SetText(_ToLanguage(place->NameID));
  } else if (m_RouteID.empty()) {
    m_KVTxt_Spot->SetText("测试");
  } else {
    // A route that is given but has no place is logged, and the picture and name stay as they
    // were.
    Log::e("未匹配到路线id为：" + m_RouteID + "的景点外观配置");
  }
  LoadSpriteAsync(m_KVImg_Score, ABNames::ui, IconOf(GoodsID::ID_BusTGroupGoodRate));
  m_KVTxt_Score->SetText(std::to_string(m_GoodRateAmount));

  const bool atEnd = CheckIsLastChat();
  m_ScrrBtn_Next->ChangeInteractable(!atEnd);
  // The close button needs both the end of the chat and the elapsed delay. The flag outlives the
  // routine, so a later refresh keeps the button on and does not start the wait again.
  m_UIBtn_Close->SetActive(atEnd && m_IsCloseShown);
  m_Tran_Result->SetActive(atEnd);
  if (!atEnd) return;
  DrawResult();
  if (!m_IsCloseShown) StartRoutine("ShowCloseLater", ShowCloseLater());
}

Routine Pop_Story_TGroup::ShowCloseLater() {
  co_await WaitSeconds(kCloseDelaySeconds);
  m_IsCloseShown = true;
  m_UIBtn_Close->SetActive(true);
}

void Pop_Story_TGroup::DrawResult() {
  // Each refresh at the end comes through here, so the old lines are destroyed first, or they
  // would pile up.
  DestroyClear(m_AwardTxtL);
  const auto addLine = [this](const std::string& icon, int64_t count) {
    const Ref<CustomImageText> line = Instantiate(m_AwardTxtPre, m_Tran_AwardContent);
    line->SetActive(true);
    line->SetText(MString::Format(_ToLanguage("Common_1004"), icon, count));
    m_AwardTxtL.push_back(line);
  };
  for (const GoodsItem& goods : m_GoodsAwardL) addLine(goods.GetIconResName(), goods.Count());
  if (m_GoodRateAmount > 0) addLine(IconOf(GoodsID::ID_BusTGroupGoodRate), m_GoodRateAmount);
  // Judged by what is left after payments: 3 good rate earned and 3 spent, with no goods, gives
  // the sad result.
  const bool gained = !m_GoodsAwardL.empty() || m_GoodRateAmount > 0;
  m_Tran_HappyTG->SetActive(gained);
  m_Tran_SadTG->SetActive(!gained);
  m_KVTxt_ResultTitle->SetText(_ToLanguage(gained ? "Pop_Story_TGroup_1002" : "Pop_Story_TGroup_1003"));
}

void Pop_Story_TGroup::OnRecycled() {
  Pop_Story::OnRecycled();
  // The member is emptied before the call, so the callback runs once and may itself set a new one.
  // It is called even when the chat did not reach its end, with whatever was earned by then.
  if (m_OnChatEnd) std::exchange(m_OnChatEnd, {})(m_GoodsAwardL, m_GoodRateAmount);
}

void Pop_Story_TGroup::OnDisabled() {
  for (const Sequence& flight : m_SeqTweenerL) flight.Kill();
  m_SeqTweenerL.clear();
  Pop_Story::OnDisabled();
}
