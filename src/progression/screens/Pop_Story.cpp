/*
 * Plays a chat as a growing list of bubbles and reports the actions taken when it closes. OnOpen
 * hands the arguments to Begin, which resolves the two roles and shows the first message. A
 * message with a single action is spoken at once; otherwise a choice goes up and waits for
 * OnOptionPicked. m_CurActionArgs holds the action whose NextID leads on, and Next follows it
 * until CheckIsLastChat holds. Actions spoken or picked gather in m_ChatActionArgsL, which the
 * close callback receives along with the chat.
 */
#include "progression/screens/Pop_Story.h"

#include "characters/UICharacter.h"
#include "characters/nodes/IUsableSlot.h"
#include "core/Collections.h"
#include "core/ExtendMethods.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "engine/animation/Animator.h"
#include "hall/model/RoleCfgs.h"
#include "progression/model/ProgressionService.h"
#include "progression/model/StoryChatUserData.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/GrayCT.h"

REGISTER(Pop_Story)

namespace {

StoryChatChooseConsume PriceInGoods(const GoodsItem& goods) {
  const int64_t count = goods.Count();
  const auto isHeld = [](const std::string& id, int64_t amount) {
    // CheckConsum needs somewhere to put the shortfall; only its yes or no is used here.
    int64_t shortfall = 0;
    return GameDataMgr::_InBagItemUserData()->CheckConsum(id, amount, shortfall);
  };
  // Holds copies of the id and the count, as it may run when goods is long gone.
  const auto pay = [id = goods.GoodsID, count] { Purse::Pay(id, count); };
  return {goods.GoodsID, goods.GetIconResName(), ABNames::ui, goods.GetGoodsName(), count, isHeld, pay};
}

// The result is read without a check, so this counts on FindFirst giving back an item even when no
// text matches the action.
std::string TryGetCustomerMsg(const std::vector<CustomerChatMsgItem>& texts, const std::string& actionId) {
  return FindFirst(texts, [&](const auto& item) { return item.StoryChatActionID == actionId; }).MsgID;
}

const bool kStoryHooked = (
    ProgressionService::playStory = &Pop_Story::PlayAndPayOut,
    ProgressionService::openStory = [](const Pop_StoryOpenArd& args) { return Ref<StoryChat>(Pop_Story::Open(args)); },
    true);

}  // namespace

Ref<Pop_Story> Pop_Story::Open(const OpenData& data) { return PopMgr::Instance()->Open<Pop_Story>(data); }

void Pop_Story::PlayAndPayOut(const std::string& chatId) {
  const Ref<Pop_Story> pop = Open(Pop_StoryOpenArd{chatId});
  // Skip closes without moving m_CurChatMsg on, so PayOut could find the chat unfinished and pay
  // nothing; hence no skip button here. The refresh comes last because the button depends on the
  // flag just set.
  pop->SetIsShowSkip(false).SetOnCloseCallBack(Bind(&*pop, &Pop_Story::PayOut)).RefreshUI();
}

// A chat pays only once, so one that is closed from outside before its end has to stay untold.
void Pop_Story::PayOut(Shared<StoryChatCfgsItem> chat, const PlayedActions& actions) {
  if (CheckIsLastChat()) GameDataMgr::_StoryChatUserData()->OnStoryChatEnd(chat, actions);
}

Pop_Story& Pop_Story::SetIsShowSkip(bool show) {
  m_IsShowSkip = show;
  return *this;
}

Pop_Story& Pop_Story::SetOnCloseCallBack(CloseCallBack callBack) {
  m_OnClose = std::move(callBack);
  return *this;
}

Pop_Story& Pop_Story::SetOnChatEnd(Action<> callBack) {
  m_OnChatEnd = std::move(callBack);
  return *this;
}

void Pop_Story::RefreshBubbles() {
  for (const auto& cell : m_ChatCellL) {
    if (cell) cell->RefreshUI();
  }
}

void Pop_Story::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_Story::Close));
  SetOnClick(m_UIBtn_Skip, Bind(this, &Pop_Story::Skip));
  SetOnClick(m_UIBtn_Next, Bind(this, &Pop_Story::Next));
  SetOnClick(m_ScrrBtn_Next, Bind(this, &Pop_Story::Next));
  m_Left.figure->SetRoleDir(EAgentDir::Right);
}

void Pop_Story::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  if (const auto args = data.As<Pop_StoryOpenArd>()) Begin(*args);
}

void Pop_Story::Begin(const Pop_StoryOpenArd& args) {
  m_Args = args;
  // If Begin stops here or at the missing config below, a new popup has no current message.
  // RefreshUI then takes the chat as over and offers the close button.
  if (m_Args.m_StoryChatCfgId.empty()) return;
  m_ChatCfg = GameDataMgr::StoryChatCfgs()->GetConfig(m_Args.m_StoryChatCfgId);
  if (!m_ChatCfg) return;
  // Both roles are needed before ShowMessage, which picks a side by comparing the speaker with the
  // left one.
  m_Left.roleId = ResolveRole(m_ChatCfg->ReciveRoleID);
  m_Right.roleId = ResolveRole(m_ChatCfg->SendRoleID);
  ShowMessage(m_ChatCfg->GetStartChatMsg());
}

void Pop_Story::RefreshUI(const OpenData&) {
  const bool atEnd = CheckIsLastChat();
  m_UIBtn_Next->SetActive(!atEnd);
  m_UIBtn_Skip->SetActive(!atEnd && m_IsShowSkip);
  m_UIBtn_Close->SetActive(atEnd);
  // Grey while a choice waits; a tap says so.
  UIGrayCT::Apply(m_UIBtn_Next->node(), m_CurChatMsg && !m_CurActionArgs && !atEnd);
  // Masks all bubbles but the newest: of three, the first two. Writing i + 1 also copes with an
  // empty list, where size() - 1 would wrap round to a huge number.
  for (size_t i = 0; i + 1 < m_ChatCellL.size(); ++i) m_ChatCellL[i]->SetIsMaskStatus();
  if (!m_CurChatMsg) return;
  RefreshSide(m_Left);
  RefreshSide(m_Right);
}

void Pop_Story::RefreshSide(const StorySide& side) const {
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(side.roleId);
  if (!role) return;
  side.figure->SetRoleId(role->ID);
  side.name->SetText(_ToLanguage(role->NameID));
  // True for the side that speaks the current message. The speaker's id is resolved first, just as
  // the sides' ids were in Begin.
  side.platform->SetBool("IsSelf", ResolveRole(m_CurChatMsg->RoleID) == role->ID);
}

void Pop_Story::OnClosed() {
  Base::OnClosed();
  // The callback is taken out before it is called, so a further OnClosed finds it empty and cannot
  // report the chat twice.
  std::exchange(m_OnClose, {})(m_ChatCfg, m_ChatActionArgsL);
}

std::string Pop_Story::ResolveRole(const std::string& roleId) const {
  return StoryChatCfgs::TryReplaceCurPlayerRoleID(roleId, m_Args.m_CurPlayerRoleID);
}

// Without prepared options, the price comes from the action's own Consume. With them, the entry
// with the same action id is used, and an action missing from the list gets an option with no
// price filled in.
Shared<StoryChatChooseInfo> Pop_Story::OptionFor(const Shared<ChatActionArgs>& action) const {
  const auto& prepared = m_Args.m_StoryChatChooseInfoL;
  if (!prepared)
    return MakeShared<StoryChatChooseInfo>(StoryChatChooseInfo{action, _Select(action->Consume, PriceInGoods)});
  const auto found =
      FindFirst(*prepared, [&](const auto& option) { return option->m_ChatActionArgs->ID == action->ID; });
  return found ? found : MakeShared<StoryChatChooseInfo>(StoryChatChooseInfo{action});
}

// The chat is over when there is no message or when none of its actions leads on. all_of also
// holds for an empty list, so a message without actions is an end too, while a single NextID among
// several options is enough to go on.
bool Pop_Story::CheckIsLastChat() const {
  return !m_CurChatMsg ||
         std::ranges::all_of(m_CurChatMsg->ChatActionArgs, [](const auto& action) { return action->NextID.empty(); });
}

template <class Cell>
Ref<Cell> Pop_Story::AddBubble(const Ref<Cell>& pattern) {
  const Ref<Cell> bubble = Instantiate(pattern, m_Scrr_Chat->ContentNode());
  // Switched on explicitly, so the pattern itself can stay hidden.
  bubble->SetActive(true);
  // RefreshUI leaves the last entry unmasked, so the newest bubble has to go to the back.
  m_ChatCellL.push_back(bubble);
  return bubble;
}

void Pop_Story::ShowMessage(Shared<ChatMsg> message) {
  m_CurChatMsg = message;
  // A message without a current action is what marks an open choice, so the previous action must
  // not linger.
  m_CurActionArgs = nullptr;
  if (!message) return;

  // A speaker who is not the left role goes to the right, even one who matches neither side.
  const StorySide& side = ResolveRole(message->RoleID) == m_Left.roleId ? m_Left : m_Right;
  const ChatMsgLookup lookup = std::bind_front(TryGetCustomerMsg, m_Args.m_CustomerChatMsgL);
  // A single action needs no pick: it is recorded at once and becomes the one that Next follows.
  if (message->ChatActionArgs.size() == 1) {
    m_CurActionArgs = message->ChatActionArgs.front();
    m_ChatActionArgsL.push_back(m_CurActionArgs);
    OnActionCurrent(m_CurActionArgs);
    AddBubble(side.line)->Init(ChatTextOf(*m_CurActionArgs, lookup));
  } else {
    const auto options = _Select(message->ChatActionArgs, [this](const auto& action) { return OptionFor(action); });
    AddBubble(side.choice)->Init(message->ChooseActionCount, Bind(this, &Pop_Story::OnOptionPicked), options, lookup);
  }
  m_Scrr_Chat->ScrollToEnd();
}

void Pop_Story::OnOptionPicked(Shared<ChatActionArgs> action) {
  m_ChatActionArgsL.push_back(action);
  // Has to come before Next, which reads the current action to find the message that follows.
  SetCurActionArgs(action);
  OnActionCurrent(action);
  Next();
}

// At the end of the chat nothing has to be picked, so this is false there even if the last message
// shows options.
bool Pop_Story::IsWaitingForPick() const {
  return m_ChatCfg && m_CurChatMsg && !m_CurActionArgs && !CheckIsLastChat() && !IsPickShowing();
}

void Pop_Story::Next() {
  if (!m_ChatCfg) return;
  if (IsWaitingForPick()) return UIMgr::ShowMessageCenter("Pop_Story_1005");
  // If no message has that id, m_CurChatMsg becomes null, which CheckIsLastChat counts as the end.
  if (m_CurActionArgs) ShowMessage(m_ChatCfg->GetChatMsgById(m_CurActionArgs->NextID));
  RefreshUI();
  // Tested after the step, so the end is reported as soon as the last message appears and not on
  // the tap after it. By then RefreshUI has already put up the close button.
  if (CheckIsLastChat()) m_OnChatEnd();
}

// Runs through the rest of the chat, taking the first option of every choice.
void Pop_Story::Skip() {
  // Remembers the messages passed, so a chat that leads back to an earlier one cannot keep the
  // loop going: on A, B, A it stops at the second A.
  std::vector<Shared<ChatMsg>> visited{m_CurChatMsg};
  for (auto action = std::exchange(m_CurActionArgs, nullptr); action;) {
    const auto message = m_ChatCfg->GetChatMsgById(action->NextID);
    if (!message || message->ChatActionArgs.empty() || Contains(visited, message)) break;
    visited.push_back(message);
    // Recorded so that the close callback receives it, but no bubble is added and OnActionCurrent
    // is not called for it.
    action = m_ChatActionArgsL.emplace_back(message->ChatActionArgs.front());
  }
  Close();
}
