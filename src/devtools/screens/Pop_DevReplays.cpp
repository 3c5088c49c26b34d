/*
 * Replays NPC events, QTE missions and story chats from their config tables, outside the play that
 * would normally lead to them. The three popups share one row cell: RefreshUI binds an id, a name
 * and a handler to each row, and the handler looks up what it needs and opens the real screen.
 * What play would supply, such as a role, a customer or a signed route, is picked at random. The
 * story popup also groups its chats by tag, and its static tag and row positions outlive a
 * closing.
 */
#include "devtools/screens/Pop_DevReplays.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "hall/model/CustomerCfgs.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/qte/QTESmallGameStartHelper.h"
#include "minigames/qte/model/QTEMissionCfgs.h"
#include "progression/model/StoryChatChooseInfo.h"
#include "progression/model/TGroupAnswerCfgs.h"
#include "progression/screens/Pop_QTEMissionGet.h"
#include "progression/screens/Pop_Story.h"
#include "progression/screens/Pop_Story_TGroup.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "worldmap/model/RouteUserData.h"

REGISTER(Sol_DevReplayCell)
REGISTER(Pop_DevNPCEvent)
REGISTER(Pop_DevQTEMission)
REGISTER(Sol_DevStoryChatCellTab)
REGISTER(Pop_DevStoryChat)

namespace {

std::string RandomRoleId() {
  const auto roles = GameDataMgr::RoleCfgs()->GetListCopy();
  // An empty role table gives an empty id, as there is nothing to draw from.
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

// The cell knows nothing of what its button does: each list passes its own handler, which lets the
// quiz and staff lists use it too.
void Sol_DevReplayCell::Init(const std::string& id, const std::string& name, Action<> onTouch,
                             const std::string& caption) {
  m_KVTxt_RouteID->SetText(id);
  m_KVTxt_RouteName->SetText(name);
  m_KVTxt_AddTxt->SetText(caption);
  SetOnClick(m_UIBtn_Add, onTouch, "SoundEffect_Click");
}

// Marks the label by renaming its node; the text shown stays the same.
void Sol_DevReplayCell::NameIsId() { m_KVTxt_RouteName->node()->SetName("RawId"); }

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
        cell.NameIsId();
      }));
}

// Rebuilds the event's options by pairing each of its consume entries with the chat action of the
// same id, then opens the chat with them.
void Pop_DevNPCEvent::Play(const std::string& eventId) {
  const auto event = GameDataMgr::NPCEventCfgs()->GetConfig(eventId);
  const auto story = event ? GameDataMgr::StoryChatCfgs()->GetConfig(event->StoryChatID) : nullptr;
  // Covers both an unknown event and an event whose chat has no row.
  if (!story) return;
  Sol_ChooseStoryChatCell::Options choices;
  for (const NPCEventConsumeAction& consume : event->ConsumeAction) {
    // The first action with the id wins; the loops run on, but the !match test passes over later
    // ones.
    Shared<ChatActionArgs> match;
    for (const auto& message : story->ChatMsg) {
      for (const auto& action : message->ChatActionArgs)
        if (!match && action->ID == consume.StoryChatActionID) match = action;
    }
    // An entry whose action isn't in the chat adds no option, so choices can be shorter than
    // ConsumeAction.
    if (!match) continue;
    auto choice = MakeShared<StoryChatChooseInfo>();
    choice->m_ChatActionArgs = match;
    for (const GoodsItem& goods : consume.GoodsConsume)
      choice->m_StoryChatChooseConsume.push_back(
          FreeConsume(goods.GetGoodsID(), goods.GetIconResName(), goods.GetGoodsName(), goods.Count()));
    // Action points go into the same list, after the goods: an entry with two goods and one point
    // shows three costs.
    for (const ExploreAPItem& point : consume.APConsume)
      choice->m_StoryChatChooseConsume.push_back(
          FreeConsume(point.GetActionType(), point.GetIconResName(), point.GetGoodsName(), point.Count()));
    choices.push_back(choice);
  }
  // The role is drawn anew for each replay, so the same event can appear with another one.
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
  // Drawn once and used twice, so the role that offers the mission is also the one its game starts
  // with.
  const std::string roleId = RandomRoleId();
  Pop_QTEMissionGet::Open(Pop_QTEMissionGetOpenArgs{roleId, missionId, {GoodsItem("goods_contract", 0)}})
      ->SetAcceptButtonClick([mission, roleId](Ref<Pop_QTEMissionGet>) {
        // A replay is played for the look of it: the game counts its award, and nobody pays it.
        QTESmallGameStartHelper::StartMissionGame(*mission, roleId, {});
      });
}

void Sol_DevStoryChatCellTab::Init(const std::string& tag, bool isCurrent, Action<> onTouch) {
  m_KVTxt_Tag->SetText(tag);
  m_KVImg_HighLight->SetActive(isCurrent);
  SetOnClick(m_UIBtn_Tab, onTouch, "SoundEffect_Click");
}

Ref<Pop_DevStoryChat> Pop_DevStoryChat::Open() { return PopMgr::Instance()->Open<Pop_DevStoryChat>(); }

void Pop_DevStoryChat::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_DevStoryChat::Close), "SoundEffect_Click");
  m_KVTxt_Title->SetText("剧情对话");
}

void Pop_DevStoryChat::OnOpen(const OpenData& data) {
  PopBase::OnOpen(data);
  // Without this, opening the same popup again would append every chat to its tags a second time.
  m_StoryChatCfgDic.clear();
  for (const auto& row : GameDataMgr::StoryChatCfgs()->GetListCopy()) {
    // A chat with two tags is listed under both, and one without tags is not listed at all.
    for (const std::string& tag : row->Tags) {
      m_StoryChatCfgDic[tag].push_back(row);
      // m_Tag is static, so the first tag met is taken only while none has been chosen; later
      // openings keep the last tab.
      if (m_Tag.empty()) m_Tag = tag;
    }
  }
}

void Pop_DevStoryChat::RefreshUI(const OpenData&) {
  // Uses find because the index operator would add an entry, and so a tab, for a remembered tag
  // that no chat carries.
  const auto found = m_StoryChatCfgDic.find(m_Tag);
  const std::vector<Shared<StoryChatCfgsItem>> rows =
      found == m_StoryChatCfgDic.end() ? std::vector<Shared<StoryChatCfgsItem>>{} : found->second;
  m_TV_Content->Show<Sol_DevReplayCell>(
      static_cast<int>(rows.size()), Bind(this, [this, rows](Sol_DevReplayCell& cell, int index) {
        const auto& row = rows.at(index);
        const auto role = GameDataMgr::RoleCfgs()->GetConfig(row->SendRoleID);
        // A sender missing from the role table leaves the name blank but the chat can still be
        // played.
        cell.Init(row->ID, "发起人:" + (role ? _ToLanguage(role->NameID) : std::string()),
                  Bind(this, [this, index] { Play(index); }));
      }));
  // Returns to the row last played under this tag, or to the top if none was.
  m_TV_Content->JumpTo(m_TagFocusIndex.contains(m_Tag) ? m_TagFocusIndex.at(m_Tag) : 0);
  std::vector<std::string> tags;
  for (const auto& [tag, list] : m_StoryChatCfgDic) tags.push_back(tag);
  m_TV_Tab->Show<Sol_DevStoryChatCellTab>(static_cast<int>(tags.size()),
                                          Bind(this, [this, tags](Sol_DevStoryChatCellTab& cell, int index) {
                                            const std::string tag = tags.at(index);
                                            cell.Init(tag, tag == m_Tag, Bind(this, [this, tag] {
                                                        // A full RefreshUI is needed, not a reload: the row
                                                        // binder holds the old tag's list, and the highlight
                                                        // has to move as well.
                                                        m_Tag = tag;
                                                        RefreshUI();
                                                      }));
                                          }));
  const auto current = std::find(tags.begin(), tags.end(), m_Tag);
  // Tab indices follow the order of tags: the third tag gives 2, and a tag that isn't there gives
  // 0.
  m_TV_Tab->JumpTo(current == tags.end() ? 0 : static_cast<int>(current - tags.begin()));
}

// A bus-tour question needs its question row and a signed route; without either nothing plays.
void Pop_DevStoryChat::Play(int index) {
  const auto found = m_StoryChatCfgDic.find(m_Tag);
  // index is a position in the current tag's list, so it is checked against that list before use.
  if (found == m_StoryChatCfgDic.end() || index >= static_cast<int>(found->second.size())) return;
  // Stored before the tour checks, so a question that can't be played still keeps its place in the
  // list.
  m_TagFocusIndex[m_Tag] = index;
  const auto& story = found->second.at(index);
  // The open tab decides, not the chat's own tags: a chat that also has another tag plays as a
  // plain story from there.
  if (m_Tag == EnumName(EStoryChatCfgTag::TourGroup)) {
    Shared<TGroupAnswerCfgsItem> question;
    for (const auto& row : GameDataMgr::TGroupAnswerCfgs()->GetListCopy())
      if (!question && row->StoryChatID == story->ID) question = row;
    const auto routes = GameDataMgr::_RouteUserData()->GetRouteDataByStatus({ERouteStatus::Sign});
    if (!question || routes.empty()) return;
    // Asked by a customer who could come today; with none, the chat plays without a head.
    const auto customer = GameDataMgr::CustomerCfgs()->RandomGetAMeetComeCondCus();
    // The route is any one of the signed ones, and the customer is passed by RoleID, not by ID.
    Pop_Story_TGroup::Open({_GetRandElement(routes)->routeId(), question->ID, customer ? customer->RoleID : ""})
        ->RefreshUI();
    // Keeps a tour question from also opening as a plain story below.
    return;
  }
  Pop_Story::Open(Pop_StoryOpenArd{story->ID})->SetIsShowSkip(false).RefreshUI();
}
