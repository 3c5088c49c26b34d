/*
 * Lists achievements by chain, fills a cell for each listed row, and builds the list again after
 * progress or a claim. ListRows groups the table by ActionType and sorts the steps by their state
 * in the user data. A cell claims through its own entry and then calls the group, whose Init reads
 * the changed state.
 */
#include "progression/screens/Group_Achievement.h"

#include "core/ExtendMethods.h"
#include "core/MEventCentre.h"
#include "engine/ui/Slider.h"
#include "progression/model/AchievementCfgs.h"
#include "progression/model/AchievementUserData.h"
#include "progression/model/ProgressionEvents.h"
#include "progression/observers/BaseActionConditionObsever.h"
#include "ui/Widgets.h"

REGISTER(Group_Achievement)
REGISTER(Sol_Achievement)

namespace {

using Rows = std::vector<Shared<AchievementCfgsItem>>;

// Callers count on an entry for each row of the table.
Shared<AchievementUserDataArgs> EntryOf(const AchievementCfgsItem& row) {
  Shared<AchievementUserDataArgs> entry;
  GameDataMgr::_AchievementUserData()->Find(row.ID, entry);
  return entry;
}

OrderedMap<std::string, Rows> Chains() {
  Rows rows = GameDataMgr::AchievementCfgs()->GetListCopy();
  // The stable sort keeps table order among rows with equal Order, and each chain inherits the
  // sorted order as it is filled.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
  OrderedMap<std::string, Rows> chains;
  for (const auto& row : rows) chains[row->ActionType].push_back(row);
  return chains;
}

}  // namespace

Rows Group_Achievement::ListRows() {
  Rows complete, running, claimed;
  for (const auto& [kind, chain] : Chains()) {
    // Set at the first unclaimed step, which hides the later ones. With step 1 claimed and steps 2
    // and 3 both done, 1 goes to claimed, 2 to complete, and 3 stays out until 2 is claimed.
    bool hasShownStep = false;
    for (const auto& row : chain) {
      const auto entry = EntryOf(*row);
      if (entry->HasClaimAward) {
        claimed.push_back(row);
      } else if (!std::exchange(hasShownStep, true)) {
        (entry->CheckProgress() ? complete : running).push_back(row);
      }
    }
  }
  complete.insert(complete.end(), running.begin(), running.end());
  complete.insert(complete.end(), claimed.begin(), claimed.end());
  return complete;
}

void Group_Achievement::Init() {
  m_Cfgs = ListRows();
  m_TV_Achievement->Show<Sol_Achievement>(
      static_cast<int>(m_Cfgs.size()),
      Bind(this, [this](Sol_Achievement& cell, int index) { cell.Init(this, *m_Cfgs.at(index)); }));
}

void Group_Achievement::OnEnabled() {
  MEventCentre::AddListener(this, MEventType::OnAchievementProgressUpdateArgs, Bind(this, &Self::OnProgress));
}

void Group_Achievement::OnDisabled() { MEventCentre::RemoveListener(this); }

void Sol_Achievement::Init(const Ref<Group_Achievement>& group, const AchievementCfgsItem& row) {
  SetOnClick(m_UIBtn_Get, Bind(this, &Sol_Achievement::Claim));
  m_GroupAchievement = group;
  m_AchievementData = EntryOf(row);

  m_KVTxt_Name->SetText(_ToLanguage(row.NameID));
  m_KVTxt_Des->SetText(BaseActionConditionObsever::ConvertToString(row, row.DescriptionID));
  ShowProgress(row, *m_AchievementData, m_AchievementData->CheckProgress());
  ShowAwards(row.Awards);
}

void Sol_Achievement::Claim() {
  // The claim comes first, because the group lists again from HasClaimAward.
  m_AchievementData->ClaimAwards();
  m_GroupAchievement->OnClaimAchievementAwards();
}
