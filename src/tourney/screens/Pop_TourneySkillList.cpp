/*
 * Lists the tourney skills of release type Ele in a table view. OnOpen fetches the configs,
 * RefreshUI sizes the table to them, and the table's callback hands a config to a cell, which
 * draws itself from it.
 */
#include "tourney/screens/Pop_TourneySkillList.h"

#include "core/ExtendMethods.h"
#include "tourney/model/TourneySkillCfgs.h"
#include "ui/Widgets.h"
#include "ui/screens/PopMgr.h"

REGISTER(Sol_TourneySkillCell)
REGISTER(Pop_TourneySkillList)

void Sol_TourneySkillCell::Init(const Shared<TourneySkillCfgsItem>& skill) {
  tourneySkillCfg = skill;
  RefreshUI();
}

void Sol_TourneySkillCell::RefreshUI() {
  // A null config leaves the cell as it was.
  if (!tourneySkillCfg) return;
  m_KVTxt_Name->SetText(_ToLanguage(tourneySkillCfg->NameID));
  if (m_KVImg_IconBg) m_KVImg_IconBg->SetActive(false);
  LoadSpriteAsync(m_KVImg_Icon, "ui", tourneySkillCfg->IconRes);
  m_KVTxt_Des->SetText(_ToLanguage(tourneySkillCfg->DesID));
}

Ref<Pop_TourneySkillList> Pop_TourneySkillList::Open() { return PopMgr::Instance()->Open<Pop_TourneySkillList>(); }

void Pop_TourneySkillList::Init(const OpenData&) {
  SetOnClick(m_UIBtn_Close, Bind(this, &Pop_TourneySkillList::Close), "SoundEffect_Click");
}

void Pop_TourneySkillList::OnOpen(const OpenData& data) {
  // Fetched before the base OnOpen, so the list is already there for whatever that call sets off.
  m_TourneySkillTypeL = GameDataMgr::TourneySkillCfgs()->GetAllReleaseTypeSkillCfg(ETourneySkillReleaseType::Ele);
  Base::OnOpen(data);
}

void Pop_TourneySkillList::RefreshUI(const OpenData&) {
  if (m_Sol_TourneySkillCell) m_Sol_TourneySkillCell->SetActive(false);
  // The callback holds its own copy, so the indexes stay valid even if the member is replaced
  // later.
  const auto skills = m_TourneySkillTypeL;
  m_TV_List->Show<Sol_TourneySkillCell>(
      static_cast<int>(skills.size()),
      [skills](Sol_TourneySkillCell& cell, int index) { cell.Init(skills.at(index)); });
}
