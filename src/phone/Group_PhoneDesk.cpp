/*
 * Wires the icons of the phone's home screen. Settings, more games and tips are pages inside the
 * phone and zoom out of their icon, while the album and the warehouse open on their own.
 */
#include "phone/Group_PhoneDesk.h"

#include "core/ExtendMethods.h"
#include "hall/model/CustomerAlbum.h"
#include "phone/Group_MoreGame.h"
#include "phone/Group_Setting.h"
#include "phone/Pop_Phone.h"
#include "phone/Pop_Warehouse.h"
#include "ui/widgets/UIButton.h"

REGISTER(Group_PhoneDesk)
REGISTER(Group_LockScreen)
REGISTER(Group_GameCheats)

void Group_PhoneDesk::OnCreated() {
  // The phone is read at the tap, not here, since PhonePage::Init is what sets it.
  SetOnClick(m_UIBtn_Close, Bind(this, [this] { m_PopPhone->PlayExit(); }));
  SetOnClick(m_UIBtn_Setting, Bind(this, &Group_PhoneDesk::OpenSettings));
  SetOnClick(m_UIBtn_MoreGame, Bind(this, &Group_PhoneDesk::OpenMoreGames));
  SetOnClick(m_UIBtn_Cheats, Bind(this, &Group_PhoneDesk::OpenSecrets));
  SetOnClick(m_UIBtn_HandBook, [] { CustomerAlbum::Open("CusMap"); });
  SetOnClick(m_UIBtn_Warehouse, [] { Pop_Warehouse::Open(); });
}

// The desk does not hide itself, so it is still there when the page closes.
void Group_PhoneDesk::OpenSettings() {
  const Ref<Group_Setting> page = m_PopPhone->m_Group_Setting;
  ZoomTo(page, page->m_RTran_Setting, m_UIBtn_Setting);
}

void Group_PhoneDesk::OpenMoreGames() {
  const Ref<Group_MoreGame> page = m_PopPhone->m_Group_MoreGame;
  ZoomTo(page, page->m_RTran_MoreGame, m_UIBtn_MoreGame);
}

// The first opening of the phone also gets here, by invoking m_UIBtn_Cheats.
void Group_PhoneDesk::OpenSecrets() {
  const Ref<Group_GameCheats> page = m_PopPhone->m_Group_GameCheats;
  ZoomTo(page, page->m_RTran_GameCheats, m_UIBtn_Cheats);
}
