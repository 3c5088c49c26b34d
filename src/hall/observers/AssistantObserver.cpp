/*
 * A repeating one-second timer drives two independent jobs here. The first walks the ids in
 * seniorityTimerL, runs each one's per-second callbacks and, once no seconds are left, drops the
 * id and runs its time-over callbacks. The second counts down nowWaitChatTime and at zero releases
 * one chat, which stops that countdown until TryUseChatCount takes the chat and starts the wait
 * again. Clear ends both by destroying the shared timer.
 */
#include "hall/observers/AssistantObserver.h"

#include "characters/factories/AssistantFactory.h"
#include "characters/factories/GameFactoryMgr.h"
#include "characters/nodes/AssistantNode.h"
#include "core/Collections.h"
#include "core/TimeHelper.h"
#include "core/TimerMgr.h"
#include "core/Tools.h"
#include "data/GameDataMgr.h"
#include "data/GameSettings.h"
#include "data/observers/GameObserverMgr.h"
#include "hall/crowd/assistants/AssistantBehaviour_WorkSignDesk.h"
#include "hall/model/AssistantCfgs.h"
#include "hall/model/AssistantUserData.h"
#include "hall/model/HallTuning.h"

REGISTER_OBSERVER(AssistantObserver, 90)

namespace {
// The assignment runs during static initialisation, and the comma expression only gives it a
// variable to live in. The observer is looked up at each call, because a wait may start while
// there is none.
const bool kSeniorityHooked = (
    AssistantUserData::onSeniorityStarted =
        [](const std::string& id) {
          if (const auto observer = GameObserverMgr::Instance()->Get<AssistantObserver>())
            observer->AddSeniorityTimer(id);
        },
    true);
}  // namespace

namespace {

constexpr char timerKey[] = "AssistantObserverTimer";
constexpr float checkIntv = 1;

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  // A second copy of an id or callback would make its callbacks run twice on every tick.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void AskASalesmanToChat() {
  if (!GameFactoryMgr::AssistantFactory) return;
  const auto salesmen = GameDataMgr::AssistantCfgs()->GetAssistantCfgByJob(EAssistantJob::Salesman);
  // The random order varies who speaks. The first salesman with an instance ends the search,
  // whatever becomes of his TryChat.
  for (const auto& row : Tools::RandomSortList(salesmen)) {
    const auto salesman = GameFactoryMgr::AssistantFactory->GetAssistantNodeByCfgID(row->ID);
    if (salesman && salesman->ins) return salesman->ins->GetBehaviour<AssistantBehaviour_WorkSignDesk>()->TryChat();
  }
}

}  // namespace

// nowWaitChatTime copies chatIntv, which works because the header declares chatIntv first; members
// are initialised in the order of their declaration.
AssistantObserver::AssistantObserver()
    : chatIntv(FloatAt({Tuning<HallTuning>()->SalesmanChatIntv}, 0)), nowWaitChatTime(chatIntv) {
  TimerMgr::Instance()->AddTimerRepeat(timerKey, checkIntv, Bind(this, &AssistantObserver::PerSecCheck));
  CheckHaveAssNeedSeniorityTimer();
}

void AssistantObserver::Clear() {
  seniorityTimerL.clear();
  seniorityTimeOverD.clear();
  seniorityPerSecD.clear();
  TimerMgr::Instance()->Destroy(timerKey);
}

void AssistantObserver::CheckHaveAssNeedSeniorityTimer() {
  for (const auto& [id, entry] : GameDataMgr::_AssistantUserData()->assistantDataD()) {
    // A wait that ended before this start is not taken up, so its time-over callbacks do not run.
    // One that ends in this very second still is.
    if (entry->seniorityEndTime >= TimeHelper::GetServerTime()) AddSeniorityTimer(id);
  }
}

void AssistantObserver::PerSecCheck() {
  CheckHaveAnySeniorityTimeOver();
  CheckAssistantChatIntv();
}

void AssistantObserver::AddSeniorityTimer(const std::string& id) { AddOnce(seniorityTimerL, id); }

void AssistantObserver::AddSeniorityTimeOverCallBack(const std::string& id, const Action<>& callback) {
  AddOnce(seniorityTimeOverD[id], callback);
}

void AssistantObserver::AddSeniorityTimerPerSecCallBack(const std::string& id, const Action<>& callback) {
  AddOnce(seniorityPerSecD[id], callback);
  callback();
}

void AssistantObserver::RemoveSeniorityTimeOverCallBack(const std::string& id, const Action<>& callback) {
  std::erase(seniorityTimeOverD[id], callback);
}

void AssistantObserver::RemoveSeniorityTimerPerSecCallBack(const std::string& id, const Action<>& callback) {
  std::erase(seniorityPerSecD[id], callback);
}

void AssistantObserver::CheckHaveAnySeniorityTimeOver() {
  // The loop runs over a copy, because RemoveSeniorityTimer and the callbacks can change
  // seniorityTimerL meanwhile.
  for (const std::string& id : std::vector(seniorityTimerL)) {
    // Runs before the check, so that listeners also get the tick on which the time reaches zero.
    ExcuteAction(id, seniorityPerSecD);
    if (GameDataMgr::_AssistantUserData()->GetAssistantData(id)->SenioritySecondsLeft() > 0) continue;
    // The id goes before its time-over callbacks run. If it went after them, a callback that
    // starts a new wait for the same id would have that wait erased.
    RemoveSeniorityTimer(id);
    ExcuteAction(id, seniorityTimeOverD);
  }
}

void AssistantObserver::ExcuteAction(const std::string& id, const Callbacks& callbacks) {
  const auto found = callbacks.find(id);
  if (found == callbacks.end()) return;
  // A copy, because a callback may register or remove others.
  for (const Action<>& callback : std::vector(found->second)) callback();
}

void AssistantObserver::CheckAssistantChatIntv() {
  if (AssistantCanChatOnTheWayCount != 0) return;
  // With a chatIntv of 3 the wait goes 2, 1, 0, and the third tick releases the chat. With 2.5 it
  // goes 1.5, 0.5, -0.5, which is also the third.
  if (nowWaitChatTime > 0) nowWaitChatTime -= checkIntv;
  if (nowWaitChatTime > 0) return;
  // Raised before the salesman is asked, so that a TryUseChatCount made during TryChat finds the
  // chat.
  AssistantCanChatOnTheWayCount = 1;
  AskASalesmanToChat();
}

// With one chat released, a count of 1 takes it and restarts the wait, while a count of 2 fails
// and leaves both the chat and the wait as they are.
bool AssistantObserver::TryUseChatCount(int count) {
  const bool isReleased = AssistantCanChatOnTheWayCount >= count;
  if (isReleased) AssistantCanChatOnTheWayCount -= count;
  if (AssistantCanChatOnTheWayCount < 1) nowWaitChatTime = chatIntv;
  return isReleased;
}
