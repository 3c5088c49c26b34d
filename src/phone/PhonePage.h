#pragma once

#include "ui/screens/GroupBase.h"

class Pop_Phone;

// A page of the phone. Pages lie in the phone's template and are shown and hidden, never created.
class PhonePage : public GroupBase {
  COMPONENT(PhonePage, GroupBase)

 public:
  // Shows and draws the page.
  void Init(const Ref<Pop_Phone>& phone);
  virtual void RefreshUI() {}

 protected:
  void Hide() { SetActive(false); }
  void HideOnClick(const Ref<UIButton>& button);
  void BackToSettings();
  // Shows another page, growing it out of the button.
  void ZoomTo(const Ref<PhonePage>& page, const Ref<Node>& pageRect, const Ref<UIButton>& button);

  Ref<Pop_Phone> m_PopPhone;
};
