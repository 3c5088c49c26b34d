/*
 * Holds what the phone's pages share: being shown, hiding, returning to the settings and zooming
 * to one another.
 */
#include "phone/PhonePage.h"

#include "core/ExtendMethods.h"
#include "phone/Group_Setting.h"
#include "phone/Pop_Phone.h"
#include "ui/widgets/UIButton.h"

REGISTER(PhonePage)

void PhonePage::Init(const Ref<Pop_Phone>& phone) {
  // Set first, since activation and RefreshUI may already need the phone.
  m_PopPhone = phone;
  SetActive(true);
  RefreshUI();
}

void PhonePage::HideOnClick(const Ref<UIButton>& button) { SetOnClick(button, Bind(this, &PhonePage::Hide)); }

void PhonePage::BackToSettings() {
  Hide();
  m_PopPhone->m_Group_Setting->Init(m_PopPhone);
}

void PhonePage::ZoomTo(const Ref<PhonePage>& page, const Ref<Node>& pageRect, const Ref<UIButton>& button) {
  // The page is active and drawn before the animation measures its rectangle.
  page->Init(m_PopPhone);
  m_PopPhone->PlayShowTargetAnim(button->node(), pageRect);
}
