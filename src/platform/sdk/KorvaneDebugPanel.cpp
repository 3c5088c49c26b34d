/*
 * Creates the panel from its template under the UI manager's node, and fills its grid with copies
 * of one button item. The caller sets the init action right after showing it; the first frame
 * scales the layout and then runs that action, which adds the buttons.
 */
#include "platform/sdk/KorvaneDebugPanel.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "engine/templates/Template.h"
#include "engine/ui/LayoutGroups.h"
#include "ui/UIMgr.h"
#include "ui/Widgets.h"

namespace K_SDK {

REGISTER(KorvaneDebugPanel)

namespace {

// The template's sizes are meant for a screen of this size.
constexpr Vector2 kReferenceScreen(1136, 640);

}  // namespace

Ref<KorvaneDebugPanel> KorvaneDebugPanel::ShowKorvaneDebugPanel() {
  const auto source = Content::LoadResource<Template>("KorvaneDebugPanel");
  return source.Instantiate(UIMgr::Instance()->node())->GetComponent<KorvaneDebugPanel>();
}

void KorvaneDebugPanel::AddBtn(std::string name, const Action<>& action) {
  // The number is the count of names so far: after two buttons, a nameless third is called "2".
  if (name.empty()) name = std::to_string(m_Names.size());
  if (!m_Names.insert(name).second) return Log::e("KorvaneDebugPanel", "There is already a button named " + name);
  const Ref<UIButton> button = Instantiate(m_BtnItem, m_BtnGroup->node());
  button->SetActive(true);
  button->GetComponentInChildren<Text>()->SetText(name);
  SetOnClick(button, action);
}

void KorvaneDebugPanel::OnFirstFrame() {
  SetOnClick(m_Btn_Close, Bind(this, [this] { Destroy(node()); }));
  const Vector2 screen = Host::ScreenSize();
  // Fits by the shorter side: 1920 x 1080 gives 1080 / 640 = 1.6875, and 1080 x 1920 gives 1080 /
  // 1136, about 0.95.
  const float fit = screen.x > screen.y ? screen.y / kReferenceScreen.y : screen.x / kReferenceScreen.x;
  m_BtnGroup->cell *= fit;
  m_BtnGroup->gap *= fit;
  m_Btn_Close->node()->SetLocalScale(fit);
  m_InitAction();
}

}  // namespace K_SDK
