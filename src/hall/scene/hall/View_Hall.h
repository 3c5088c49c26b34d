#pragma once

#include "ui/views/ViewBase.h"

// The inside of the agency: its places, and the characters that walk among them.
class View_Hall : public ViewBase {
  COMPONENT(View_Hall, ViewBase, m_CharacterContent, m_NavGraphName)

 public:
  void OnOpen() override;
  void OnEnabled() override;
  void RefreshNav();
  const Ref<Node>& characterContent() const { return m_CharacterContent; }

  // Every place of that class, in the template's order.
  template <class T>
  std::vector<Ref<T>> FindSlots() const {
    std::vector<Ref<T>> found;
    for (const Ref<Slot_Base>& slot : m_AllSlots) {
      if (const Ref<T> match = slot.As<T>()) found.push_back(match);
    }
    return found;
  }

 private:
  Routine ICheckNeedToShowRateUs();

  Ref<Node> m_CharacterContent;
  std::string m_NavGraphName;
};
