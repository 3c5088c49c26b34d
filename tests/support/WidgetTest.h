#pragma once

#include "engine/templates/Template.h"
#include "support/UiTest.h"
#include "ui/UIMgr.h"

// For a widget by itself, outside any screen.
class WidgetTest : public UiTest {
 protected:
  // Puts the template text in the middle of the screen, and gives its first T.
  template <class T>
  Ref<T> Show(const std::string& xml) {
    const Ref<Node> root = Template::Parse("Sample", xml).Instantiate(UIMgr::Instance()->m_WindowContent);
    driver.Step();
    return root->GetComponentInChildren<T>();
  }
};
