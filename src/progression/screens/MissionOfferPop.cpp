/*
 * Turns a tap on an offer's buttons into a stored callback and then closes the popup. An answer
 * sets m_IsAnswered, so OnClosed reports a plain close only when no answer was given.
 */
#include "progression/screens/MissionOfferPop.h"

#include "core/ExtendMethods.h"
#include "data/GameDataMgr.h"
#include "hall/model/RoleCfgs.h"
#include "ui/Widgets.h"
#include "ui/widgets/GoodsItemsGroup.h"

REGISTER(MissionOfferPop)

void MissionOfferPop::Init(const OpenData&) {
  // The lambda reads m_OnAccept at the tap, so a callback set after Init still counts.
  BindAnswer(m_UIBtn_Get, Bind(this, [this] { m_OnAccept(); }));
  BindAnswer(m_UIBtn_Refuse, Bind(this, [this] { m_OnRefuse(); }));
  SetOnClick(m_UIBtn_Close, Bind(this, &MissionOfferPop::Close));
}

// The visitor waits for word, also when it is not the player who closes the offer.
void MissionOfferPop::OnClosed() {
  Base::OnClosed();
  if (!m_IsAnswered) m_OnClose();
}

void MissionOfferPop::BindAnswer(const Ref<UIButton>& button, const Action<>& answer) {
  SetOnClick(button, Bind(this, [this, answer] {
               // Set first, since the callback may itself close the popup and OnClosed would then
               // report a close as well.
               m_IsAnswered = true;
               answer();
               Close();
             }));
}

void MissionOfferPop::ShowRequest(const std::string& roleId, const std::string& nameKey,
                                  const std::string& descriptionKey) {
  m_KVTxt_Name->SetText(_ToLanguage(nameKey));
  m_KVTxt_Des->SetText(_ToLanguage(descriptionKey));
  if (const auto role = GameDataMgr::RoleCfgs()->GetConfig(roleId)) {
    LoadSpriteAsync(m_KVImg_Role, ABNames::character, role->IconRes);
  }
}
