#include "devtools/screens/Pop_DevReplays.h"

#include "core/ExtendMethods.h"
#include "core/NotBuilt.h"
#include "data/GameDataMgr.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/bustour/model/QTEMissionCfgs.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "progression/model/StoryChatChooseInfo.h"
#include "progression/screens/Pop_QTEMissionGet.h"
#include "progression/screens/Pop_Story.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Sol_DevReplayCell)
REGISTER(Pop_DevNPCEvent)
REGISTER(Pop_DevQTEMission)

namespace {

std::string RandomRoleId() {
  const auto roles = GameDataMgr::RoleCfgs()->GetListCopy();
  return roles.empty() ? std::string() : roles.at(Random::Range(0, static_cast<int>(roles.size())))->ID;
}

// An option of a replayed event is always affordable and takes nothing.
StoryChatChooseConsume FreeConsume(std::string key, std::string icon, std::string name, int64_t amount) {
  return StoryChatChooseConsume{std::move(key),
                                std::move(icon),
                                ABNames::ui,
                                std::move(name),
                                amount,
                                [](const std::string&, int64_t) { return true; },
                                {}};
}

}  // namespace

void Sol_DevReplayCell::Init(const std::string& id, const std::string& name, Action<> onTouch) {
  m_KVTxt_RouteID->SetText(id);
  m_KVTxt_RouteName->SetText(name);
  m_KVTxt_AddTxt->SetText("播放");
  SetOnClick(m_UIBtn_Add, onTouch, "SoundEffect_Click");
}

Ref<Pop_DevNPCEvent> Pop_DevNPCEvent::Open() { return PopMgr::Instance()->Open<Pop_DevNPCEvent>(); }

void Pop_DevNPCEvent::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevNPCEvent::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("NPC事件");
}

void Pop_DevNPCEvent::RefreshUI(const OpenData&) {
  const auto rows = GameDataMgr::NPCEventCfgs()->GetListCopy();
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(rows.size()), Bind(this, [this, rows](Sol_DevReplayCell& cell, int index) {
        const auto& row = rows.at(index);
        cell.Init(row->ID, row->StoryChatID, Bind(this, [this, id = row->ID] { Play(id); }));
      }));
}

void Pop_DevNPCEvent::Play(const std::string& eventId) {
  const auto event = GameDataMgr::NPCEventCfgs()->GetConfig(eventId);
  const auto story = event ? GameDataMgr::StoryChatCfgs()->GetConfig(event->StoryChatID) : nullptr;
  if (!story) return;
  Sol_ChooseStoryChatCell::Options choices;
  for (const NPCEventConsumeAction& consume : event->ConsumeAction) {
    Shared<ChatActionArgs> match;
    for (const auto& message : story->ChatMsg) {
      for (const auto& action : message->ChatActionArgs)
        if (!match && action->ID == consume.StoryChatActionID) match = action;
    }
    if (!match) continue;
    auto choice = MakeShared<StoryChatChooseInfo>();
    choice->m_ChatActionArgs = match;
    for (const GoodsItem& goods : consume.GoodsConsume)
      choice->m_StoryChatChooseConsume.push_back(
          FreeConsume(goods.GetGoodsID(), goods.GetIconResName(), goods.GetGoodsName(), goods.Count()));
    for (const ExploreAPItem& point : consume.APConsume)
      choice->m_StoryChatChooseConsume.push_back(
          FreeConsume(point.GetActionType(), point.GetIconResName(), point.GetGoodsName(), point.Count()));
    choices.push_back(choice);
  }
  Pop_StoryOpenArd args{story->ID, RandomRoleId(), choices, event->CustomerChatMsg};
  Pop_Story::Open(args)->SetIsShowSkip(false).RefreshUI();
}

Ref<Pop_DevQTEMission> Pop_DevQTEMission::Open() { return PopMgr::Instance()->Open<Pop_DevQTEMission>(); }

void Pop_DevQTEMission::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevQTEMission::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("QTE任务");
}

void Pop_DevQTEMission::RefreshUI(const OpenData&) {
  const auto rows = GameDataMgr::QTEMissionCfgs()->GetListCopy();
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(rows.size()), Bind(this, [this, rows](Sol_DevReplayCell& cell, int index) {
        const auto& row = rows.at(index);
        cell.Init(row->ID, _ToLanguage(row->NameID), Bind(this, [this, id = row->ID] { Offer(id); }));
      }));
}

void Pop_DevQTEMission::Offer(const std::string& missionId) {
  const auto mission = GameDataMgr::QTEMissionCfgs()->GetConfig(missionId);
  if (!mission) return;
  Pop_QTEMissionGet::Open(Pop_QTEMissionGetOpenArgs{RandomRoleId(), missionId, {GoodsItem("goods_contract", 0)}})
      ->SetAcceptButtonClick([mission](Ref<Pop_QTEMissionGet>) {
        const bool hasGame = !mission->SingArgs.empty() || !mission->FoodArgs.empty() || !mission->LiveArgs.empty() ||
                             !mission->ShopArgs.empty();
        if (hasGame) NotBuilt("QTESmallGameStartHelper: the mission's first game, started by the developer panel");
      });
}
