/*
 * Fills two popups about partners: one shows a single partner with its level, its bonuses and its
 * skill, the other lists the kinds of skill that signed partners have brought. For the first,
 * OnOpen turns the id into the config rows of the current and the next level, and the refresh
 * methods choose what to show by which of the two exist. A missing current row stands for a
 * partner not signed yet, a missing next row for one with nothing further to reach. The list popup
 * collects its kinds once in OnOpen and hands them to table cells.
 */
#include "worldmap/screens/Pop_SpotServiceDetail.h"

#include "core/AssetBundleMgr.h"
#include "core/ExtendMethods.h"
#include "core/MString.h"
#include "data/GameDataMgr.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"
#include "ui/widgets/PropertyChangeTemplete.h"
#include "ui/widgets/WidgetHelpers.h"
#include "worldmap/model/RouteUserData.h"
#include "worldmap/model/ServiceSkillCfgs.h"
#include "worldmap/model/ServiceSkillTypeCfgs.h"
#include "worldmap/model/SpotServiceCfgs.h"

REGISTER(Sol_SpotServiceFeature)
REGISTER(Pop_SpotServiceDetail)
REGISTER(Sol_ServiceSkillCell)
REGISTER(Pop_ServiceSkillList)

namespace {

Sprite LoadUISprite(const std::string& name) { return AssetBundleMgr::Instance()->LoadSprite("ui", name); }

// Sums over level rows, in the order score, signing bonus, good rate; the brace initialisation in
// RefreshAffectInfoUI relies on this order.
struct Totals {
  int64_t score = 0, signBonus = 0, goodRate = 0;
};

// What the partner's levels up to `level` add together.
Totals SumUpTo(const SpotServiceCfgsItem& service, int64_t level) {
  Totals sums;
  for (const auto& row : service.Lv) {
    // Rows are gains per level, not running totals, and `level` itself counts. With scores of 10,
    // 15 and 20 for levels 1 to 3, level 2 gives 25. Rows above are skipped rather than ending the
    // loop, so their order doesn't matter.
    if (row->Level > level) continue;
    sums.score += row->AwardSpotScore;
    sums.signBonus += row->SignCoinsBuff;
    sums.goodRate += row->PerCusGoodRate;
  }
  return sums;
}

std::string Write(const char* key, int64_t value) { return MString::Format(_ToLanguage(key), std::to_string(value)); }

}  // namespace

// Skill line

void Sol_SpotServiceFeature::Init(const std::string& title, const std::string& description) {
  m_KVTxt_Name->SetText(_ToLanguage(title));
  m_KVTxt_Des->SetText(_ToLanguage(description));
}

// Details

Ref<Pop_SpotServiceDetail> Pop_SpotServiceDetail::Open() { return PopMgr::Instance()->Open<Pop_SpotServiceDetail>(); }

void Pop_SpotServiceDetail::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_SpotServiceDetail::Close));
}

void Pop_SpotServiceDetail::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  const auto args = data.As<Common_StringArgs>();
  // Without arguments the id is empty, InitData then leaves all three rows null, and the refresh
  // methods hide their parts or return early.
  m_ServiceId = args ? args->m_Msg : "";
  InitData();
}

// The level is read only here, and RefreshUI works from the stored rows. After a change of level
// this must run again, or the popup keeps showing the old one. At level 2, for example, the rows
// are those of levels 2 and 3.
void Pop_SpotServiceDetail::InitData() {
  m_ServiceCfg = m_ServiceId.empty() ? nullptr : GameDataMgr::SpotServiceCfgs()->GetConfig(m_ServiceId);
  const int64_t level = m_ServiceCfg ? GameDataMgr::_RouteUserData()->GetSpotServiceLv(m_ServiceId) : 0;
  m_CurLv = m_ServiceCfg ? m_ServiceCfg->GetLvCfg(level) : nullptr;
  m_NextLv = m_ServiceCfg ? m_ServiceCfg->GetLvCfg(level + 1) : nullptr;
}

void Pop_SpotServiceDetail::RefreshUI(const OpenData&) {
  RefreshBaseInfoUI();
  RefreshAffectInfoUI();
  RefreshServiceFeatureUI();
  RefreshUpLvTipUI();
}

void Pop_SpotServiceDetail::RefreshBaseInfoUI() {
  if (!m_ServiceCfg) return;
  m_KVTxt_Name->SetText(_ToLanguage(m_ServiceCfg->NameID));
  m_KVImg_Icon->SetSprite(LoadUISprite(m_ServiceCfg->IconRes));
  m_KVImg_Bg->SetSprite(LoadUISprite(m_ServiceCfg->BgRes));
  m_KVImg_Star->SetActive(static_cast<bool>(m_CurLv));
  if (m_CurLv) m_KVTxt_Lv->SetText(std::to_string(m_CurLv->Level));
  // Three states: no current row, a current row with a next one, and a current row with none after
  // it.
  m_KVTxt_Status->SetText(_ToLanguage(!m_CurLv   ? "Pop_SpotServiceDetail_1002"
                                      : m_NextLv ? "Pop_SpotServiceDetail_1001"
                                                 : "Pop_SpotServiceDetail_1003"));
}

// Draws one row for each of the three bonuses. With both level rows present, each shows the total
// now beside the total at the next level; with only one of them, it shows a single value. Rows are
// cloned from a hidden template, and those of the last refresh are discarded first so they don't
// add up.
void Pop_SpotServiceDetail::RefreshAffectInfoUI() {
  for (const auto& row : m_PropertyChangeL) Discard(row->node());
  m_PropertyChangeL.clear();
  m_CageInfo_Templete->SetActive(false);
  m_Tran_Title->SetActive(m_CurLv && m_NextLv);
  if (!m_ServiceCfg || (!m_CurLv && !m_NextLv)) return;
  const char* titles[] = {"Pop_SpotServiceDetail_1007", "Pop_SpotServiceDetail_1008", "Pop_SpotServiceDetail_1009"};
  const char* values[] = {"Pop_SpotServiceDetail_1010_F1", "Pop_SpotServiceDetail_1011_F1",
                          "Pop_SpotServiceDetail_1012_F1"};
  Totals now, next;
  if (m_CurLv) now = SumUpTo(*m_ServiceCfg, m_CurLv->Level);
  if (m_NextLv) next = SumUpTo(*m_ServiceCfg, m_NextLv->Level);
  // Not signed yet: what the first level brings on its own.
  if (!m_CurLv) now = {m_NextLv->AwardSpotScore, m_NextLv->SignCoinsBuff, m_NextLv->PerCusGoodRate};
  // The four arrays are read by the same index, so a bonus added or moved in one has to be added
  // or moved in the others.
  const int64_t nowValues[] = {now.score, now.signBonus, now.goodRate};
  const int64_t nextValues[] = {next.score, next.signBonus, next.goodRate};
  const bool compares = m_CurLv && m_NextLv;
  for (size_t i = 0; i < std::size(titles); ++i) {
    const auto row = Instantiate(m_CageInfo_Templete, m_CageInfo_Templete->node()->Parent());
    row->SetActive(true);
    if (compares) {
      // With scores of 10, 15 and 20 for levels 1 to 3, a partner at level 2 shows 25 here and 45
      // as the last value.
      row->Init().SetTitle(_ToLanguage(titles[i])).SetPre(Write(values[i], nowValues[i]));
      row->SetLast(Write(values[i], nextValues[i]));
    } else {
      // The value joins the title, and both value fields are emptied because there is nothing to
      // compare.
      row->Init().SetTitle(_ToLanguage(titles[i]) + " " + Write(values[i], nowValues[i])).SetPre("").SetLast("");
    }
    row->RefreshUI();
    m_PropertyChangeL.push_back(row);
  }
}

void Pop_SpotServiceDetail::RefreshServiceFeatureUI() {
  for (const auto& row : m_SolSpotServiceFeatureL) Discard(row->node());
  m_SolSpotServiceFeatureL.clear();
  m_Sol_SpotServiceFeature->SetActive(false);
  const auto skill = m_ServiceCfg ? GameDataMgr::ServiceSkillCfgs()->GetConfig(m_ServiceCfg->SkillID) : nullptr;
  // A partner not signed yet shows what the skill does at its first level.
  const auto level = m_CurLv ? m_CurLv : m_NextLv;
  if (skill && level) {
    const auto row = Instantiate(m_Sol_SpotServiceFeature, m_Sol_SpotServiceFeature->node()->Parent());
    row->SetActive(true);
    row->Init(skill->GetName(), skill->GetLocalAffectDes(level->Level));
    m_SolSpotServiceFeatureL.push_back(row);
  }
  // Hides the whole section when the partner, its skill or both level rows are missing.
  m_Tran_ServiceFeature->SetActive(!m_SolSpotServiceFeatureL.empty());
}

void Pop_SpotServiceDetail::RefreshUpLvTipUI() { m_Tran_UpServiceTip->SetActive(static_cast<bool>(m_NextLv)); }

// Skill kinds

void Sol_ServiceSkillCell::Init(const Shared<ServiceSkillTypeCfgsItem>& type) {
  m_Type = type;
  RefreshUI();
}

void Sol_ServiceSkillCell::RefreshUI() {
  if (!m_Type) return;
  m_KVTxt_Name->SetText(_ToLanguage(m_Type->NameID));
  m_KVImg_IconBg->SetSprite(LoadUISprite(m_Type->BgRes));
  m_KVImg_Icon->SetSprite(LoadUISprite(m_Type->IconRes));
  m_KVTxt_GlobalAffect->SetText(GameDataMgr::ServiceSkillTypeCfgs()->GetGlobalAffectDes(m_Type->ID));
}

Ref<Pop_ServiceSkillList> Pop_ServiceSkillList::Open() { return PopMgr::Instance()->Open<Pop_ServiceSkillList>(); }

void Pop_ServiceSkillList::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_ServiceSkillList::Close));
}

void Pop_ServiceSkillList::OnOpen(const OpenData& data) {
  Base::OnOpen(data);
  m_ServiceSkillTypeL.clear();
  for (const auto& service : GameDataMgr::SpotServiceCfgs()->datas) {
    if (GameDataMgr::_RouteUserData()->GetSpotServiceLv(service->ID) <= 0) continue;
    const auto skill = GameDataMgr::ServiceSkillCfgs()->GetConfig(service->SkillID);
    const auto type = skill ? GameDataMgr::ServiceSkillTypeCfgs()->GetConfig(skill->SkillTypeID) : nullptr;
    // Several partners can share a kind, which is listed once, at the place of the first: skills
    // of kinds A, B and A give A, B. The comparison is by pointer, so it depends on GetConfig
    // returning the same object for the same id.
    if (type && std::ranges::find(m_ServiceSkillTypeL, type) == m_ServiceSkillTypeL.end()) {
      m_ServiceSkillTypeL.push_back(type);
    }
  }
}

void Pop_ServiceSkillList::RefreshUI(const OpenData&) {
  m_Tran_Empty->SetActive(m_ServiceSkillTypeL.empty());
  // The callback reads the member list whenever a cell is filled, not a copy, so the count given
  // here has to match the list for as long as the table is shown.
  m_TV_Skill->Show<Sol_ServiceSkillCell>(static_cast<int>(m_ServiceSkillTypeL.size()),
                                         Bind(this, [this](Sol_ServiceSkillCell& cell, int index) {
                                           cell.Init(m_ServiceSkillTypeL.at(static_cast<size_t>(index)));
                                         }));
}
