/*
 * Plays a story on a grid cell, offers its answers at a price and pays out what the chosen ones
 * earn. Init ties the cell to its event row and story. TrrigerAward turns the row's costs into
 * options, opens the story and removes the cell without waiting for the story to close. The close
 * callback therefore works from the window and the row, which it holds itself, and hands them to
 * the static PayOut.
 */
#include "minigames/explore/scene/ExploreNPCEventCell.h"

#include "core/ExtendMethods.h"
#include "data/goods/AwardTip.h"
#include "data/goods/InBagItemCfgs.h"
#include "data/goods/InBagItemUserData.h"
#include "data/goods/Purse.h"
#include "hall/model/RoleCfgs.h"
#include "minigames/explore/model/NPCEventCfgs.h"
#include "minigames/explore/scene/ExploreGrid.h"
#include "minigames/explore/scene/ExploreGridController.h"
#include "minigames/explore/screens/Pop_ExploreGameFloatNPCEvent.h"
#include "minigames/explore/screens/Window_ExploreGame.h"
#include "progression/model/ProgressionService.h"
#include "tourguides/model/TGCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/ScreenPart.h"

REGISTER(ExploreNPCEventCell)

namespace {

// The first option of the story with that id, message by message.
Shared<ChatActionArgs> FindChatAction(const StoryChatCfgsItem& story, const std::string& id) {
  for (const auto& message : story.ChatMsg) {
    for (const auto& action : message->ChatActionArgs) {
      if (action->ID == id) return action;
    }
  }
  return nullptr;
}

}  // namespace

void ExploreNPCEventCell::Init(const Shared<NPCEventCfgsItem>& row, const Ref<Window_ExploreGame>& window,
                               std::vector<EExploreAwardTag> tags) {
  m_NPCEventCfg = row;
  m_Window = window;
  m_AwardTags = std::move(tags);
  m_Info.npcEvent = row;
  m_StoryChatCfg = GameDataMgr::StoryChatCfgs()->GetConfig(row->StoryChatID);
  // An event whose story has no config keeps the icon it had, and TrrigerAward later offers no
  // priced options for it.
  if (!m_StoryChatCfg) return;
  const auto guideRole = window->_tgRoleCfg();
  const std::string roleId =
      StoryChatCfgs::TryReplaceCurPlayerRoleID(m_StoryChatCfg->SendRoleID, guideRole ? guideRole->ID : "");
  if (const auto role = GameDataMgr::RoleCfgs()->GetConfig(roleId)) {
    m_RoleIcon->SetSprite(ScreenPart::LoadSprite("character", role->IconRes));
  }
}

void ExploreNPCEventCell::TrrigerAward(Action<> end) {
  const Ref<Window_ExploreGame> window = m_Window;
  auto options = std::vector<Shared<StoryChatChooseInfo>>();
  if (m_StoryChatCfg) {
    // Makes one option per cost entry whose answer is found in the story, so an answer without an
    // entry gets none. An entry with empty cost lists still yields an option, just without a
    // price.
    for (const NPCEventConsumeAction& cost : m_NPCEventCfg->ConsumeAction) {
      const auto action = FindChatAction(*m_StoryChatCfg, cost.StoryChatActionID);
      if (!action) continue;
      auto option = MakeShared<StoryChatChooseInfo>();
      option->m_ChatActionArgs = action;
      for (const GoodsItem& goods : cost.GoodsConsume) {
        const auto row = GameDataMgr::InBagItemCfgs()->GetDataById(goods.GoodsID);
        option->m_StoryChatChooseConsume.push_back({
            .m_Key = goods.GoodsID,
            .m_ImgRes = goods.GetIconResName(),
            .m_Name = row ? _ToLanguage(row->NameID) : goods.GoodsID,
            .m_Amount = goods.Count(),
            .m_AmountIsFull =
                [](const std::string& id, int64_t amount) {
                  int64_t shortfall = 0;
                  return GameDataMgr::_InBagItemUserData()->CheckConsum(id, amount, shortfall);
                },
            .m_OnChoose = [goods] { Purse::Pay(goods.GoodsID, goods.Count()); },
        });
      }
      for (const ExploreAPItem& points : cost.APConsume) {
        const auto property = points.GetProperty();
        option->m_StoryChatChooseConsume.push_back({
            .m_Key = points.GetActionType(),
            .m_ImgRes = points.GetIconResName(),
            .m_Name = points.GetGoodsName(),
            .m_Amount = points.Count(),
            .m_AmountIsFull =
                [window, property](const std::string&, int64_t amount) {
                  // A cost with no property counts as affordable, and choosing it releases
                  // nothing. With a property, a window that is gone means it cannot be paid.
                  return !property || (window && window->CheckTGPropertyIsEnough(*property, amount));
                },
            .m_OnChoose = Bind(window,
                               [window, property, amount = points.Count()] {
                                 if (property) window->ReleaseTGProperty(*property, amount);
                               }),
        });
      }
      options.push_back(option);
    }
  }
  Pop_StoryOpenArd args;
  args.m_StoryChatCfgId = m_NPCEventCfg->StoryChatID;
  args.m_CurPlayerRoleID = window->_tgRoleCfg() ? window->_tgRoleCfg()->ID : "";
  args.m_StoryChatChooseInfoL = options;
  args.SetCustomerChatMsg(m_NPCEventCfg->CustomerChatMsg);
  const Ref<ExploreNPCEventCell> self(this);
  const auto row = m_NPCEventCfg;
  const Ref<StoryChat> story = ProgressionService::OpenStory(args);
  // A caller that passes `end` takes over from here, so this cell starts the grid's end test only
  // without one.
  const Action<> goOn = Bind(window, [window, end] {
    if (end) return end();
    window->exploreGridController()->CheckGameCanAutoEnd();
  });
  if (story) {
    story->SetIsShowSkip(false)
        .SetOnCloseCallBack(
            Bind(window,
                 [window, row, goOn](Shared<StoryChatCfgsItem>, const StoryChat::PlayedActions& chosen) {
                   ExploreNPCEventCell::PayOut(window, row, chosen);
                   goOn();
                 }))
        .RefreshUI();
    Pop_ExploreGameFloatNPCEvent::OpenBeside(window, story);
  } else {
    // With no story to close, control goes on at once and nothing is paid out.
    goOn();
  }
  if (exploreGrid) exploreGrid->ForceClearGridAward();
  Destroy(node());
}

void ExploreNPCEventCell::OnNPCEventEnd(const std::vector<Shared<ChatActionArgs>>& chosen) {
  PayOut(m_Window, m_NPCEventCfg, chosen);
}

void ExploreNPCEventCell::PayOut(const Ref<Window_ExploreGame>& window, const Shared<NPCEventCfgsItem>& row,
                                 const std::vector<Shared<ChatActionArgs>>& chosen) {
  std::vector<GoodsItem> goods;
  OrderedMap<ETGPropertyType, int64_t> points;
  // Walks the row's entries and not the answers, so an answer chosen twice pays once, while two
  // entries for one answer both pay. Null answers are passed over.
  for (const NPCEventAwardAction& award : row->AwardAction) {
    if (std::ranges::none_of(chosen,
                             [&](const auto& action) { return action && action->ID == award.StoryChatActionID; })) {
      continue;
    }
    for (const GoodsItem& item : award.GoodsAward) {
      // The goods go to the bag before the tip opens; the list only tells the tip what to show.
      window->AddGoodsItemInBag(item);
      goods.push_back(item);
    }
    for (const ExploreAPItem& item : award.APAward) {
      // Zero counts stay out, so rewards of nothing leave the map empty and AddActionPoint is not
      // called for them. Rewards of 3 and 2 for one property become a single entry of 5.
      const auto property = item.GetProperty();
      // Two rewards of one property among the chosen answers add up.
      if (property && item.Count() != 0) points[*property] += item.Count();
    }
  }
  // Without goods there is no tip to wait for, so the points are added at once.
  if (goods.empty()) {
    if (!points.empty()) window->AddActionPoint(points);
    return;
  }
  // The points are left to the tip's callback, which carries its own copy of them because it can
  // run after this function has returned.
  ShowAwardTip(goods, Bind(window, [window, points] {
                 if (!points.empty() && window) window->AddActionPoint(points);
               }));
}
