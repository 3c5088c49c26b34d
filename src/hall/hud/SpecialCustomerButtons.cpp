/*
 * Drives two shortcut buttons to the special visitors at work in a view that the player is not
 * looking at. Both ask SpecialCustomerObserver for the visitor whenever they refresh, which is on
 * creation, after a tap and on broadcast events. The answer decides whether the button is visible,
 * which face it shows and where a tap leads.
 */
#include "hall/hud/SpecialCustomerButtons.h"

#include "characters/model/CharacterEvents.h"
#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/MEventCentre.h"
#include "data/GameDataMgr.h"
#include "hall/crowd/special/CustomerBehaviour_Behav6.h"
#include "hall/crowd/special/SpecialCustomerObserver.h"
#include "hall/model/RoleCfgs.h"
#include "ui/scene/ScenesNavigation.h"
#include "ui/widgets/KVImage.h"
#include "ui/widgets/KVText.h"
#include "ui/widgets/UIButton.h"

REGISTER(FBtn_BuffSpcu)
REGISTER(FBtn_DebuffSpcu)

namespace {

constexpr const char* kPoacher = "SpeCus_6";

// The current visitor of that kind, unless the player is looking at its view.
Ref<CustomerNode> UnseenVisitor(ESpCusType kind) {
  const auto& observer = SpecialCustomerObserver::Instance();
  // No observer means no visitor, so a refresh before the game has started just hides the button.
  if (!observer) return nullptr;
  const auto visitor = kind == ESpCusType::Buff ? observer->curSceneBuffSpcuCus() : observer->curSceneDebuffSpcuCus();
  return visitor && !ScenesNavigation::IsFocused(visitor->curView) ? visitor : nullptr;
}

Shared<SpecCustomerCfgsItem> UnseenVisitorRow(ESpCusType kind) {
  const auto visitor = UnseenVisitor(kind);
  return visitor ? GameDataMgr::SpecCustomerCfgs()->GetConfig(visitor->customerArgs->m_CusCfgId) : nullptr;
}

void GoToVisitor(ESpCusType kind) {
  if (const auto visitor = UnseenVisitor(kind)) BaseSceneNode::FocusView(visitor->curView);
}

}  // namespace

void FBtn_BuffSpcu::OnCreated() {
  Base::OnCreated();
  RefreshUI();
  // Added at creation and not on enabling, because RefreshUI switches the node off and a later
  // arrival has to bring it back.
  MEventCentre::AddListener(MEventType::OnSpcuCusInSceneArgs, Bind(this, &Self::OnSpcuCusInSceneArgs));
}

void FBtn_BuffSpcu::OnClickButton() {
  GoToVisitor(ESpCusType::Buff);
  // The visitor's view may now be in focus, which hides the button.
  RefreshUI();
}

void FBtn_BuffSpcu::RefreshUI() {
  const auto row = UnseenVisitorRow(ESpCusType::Buff);
  SetBtnShowStatus(static_cast<bool>(row));
  const auto role = row ? GameDataMgr::RoleCfgs()->GetConfig(row->RoleID) : nullptr;
  // The button is already visible while the picture loads; without a role it keeps its former
  // picture.
  if (role) LoadSpriteAsync(m_KVImg_CusIcon, ABNames::character, role->IconRes);
}

void FBtn_DebuffSpcu::OnCreated() {
  Base::OnCreated();
  RefreshUI();
  MEventCentre::AddListener(MEventType::OnSpcuCusInSceneArgs, Bind(this, &Self::OnSpcuCusInSceneArgs));
  MEventCentre::AddListener(MEventType::OnBehav6RecruitCustomer, Bind(this, &Self::OnBehav6RecruitCustomer));
}

void FBtn_DebuffSpcu::OnClickButton() {
  GoToVisitor(ESpCusType::Debuff);
  RefreshUI();
}

void FBtn_DebuffSpcu::RefreshUI() {
  const auto row = UnseenVisitorRow(ESpCusType::Debuff);
  if (!row) return SetBtnShowStatus(false, "");
  SetBtnShowStatus(true, row->ID);
  ShowIcon(row->RoleID);
}

void FBtn_DebuffSpcu::SetBtnShowStatus(bool show, const std::string& cfgId) {
  node()->SetActive(show);
  m_CardObj->SetActive(cfgId == kPoacher);
  // Written at each refresh, even when the card is hidden; a recruitCount of 7 reads 7/30.
  m_NumText->SetText(MString::Format("{0}/30", CustomerBehaviour_Behav6::recruitCount));
}

void FBtn_DebuffSpcu::ShowIcon(const std::string& roleId) {
  const auto role = GameDataMgr::RoleCfgs()->GetConfig(roleId);
  if (!role) return Log::e("Fbtn_DebuffSpcu RoleCfgsItem is NULL");
  // Loaded at once, unlike the other button's icon. A missing role or picture is logged and leaves
  // the former face on a button that is already visible.
  const Sprite icon = LoadAsset<Sprite>(ABNames::character, role->IconRes);
  if (!icon) return Log::e("Fbtn_DebuffSpcu LoadSprite is NULL");
  m_KVImg_CusIcon->SetSprite(icon);
}
