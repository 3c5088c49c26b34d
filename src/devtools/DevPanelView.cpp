/*
 * Maps the keys of the immediate-mode layer to nodes that outlive a pass. BeginPass clears the
 * used marks, Item makes or reuses a node and marks it, and EndPass removes what stayed unmarked.
 * A tap is recorded in the item's entry and waits there until TakeClick.
 */
#include "devtools/DevPanelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/UIMgr.h"
#include "ui/widgets/WidgetHelpers.h"

REGISTER(DevPanelView)

Ref<DevPanelView> DevPanelView::Get() {
  if (s_Instance) return s_Instance;
  const Ref<UIMgr> ui = UIMgr::Instance();
  if (!ui || !ui->m_WindowContent) return nullptr;
  // Over the windows and the HUD, under the popups that its entries open.
  const Ref<Node> parent = ui->m_WindowContent->Parent();
  s_Instance = InstantiateWith<DevPanelView>(BundleName("ui"), "DevPanel", parent);
  if (!s_Instance) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    if (parent->GetChild(i) == ui->m_WindowContent) {
      s_Instance->node()->SetSiblingIndex(i + 1);
      break;
    }
  }
  return s_Instance;
}

void DevPanelView::OnDestroyed() {
  // Destroying some other view leaves the current one registered.
  if (s_Instance && &*s_Instance == this) s_Instance = nullptr;
}

void DevPanelView::BeginPass() {
  for (auto& [id, entry] : m_Items) entry.used = false;
}

void DevPanelView::EndPass() {
  for (auto it = m_Items.begin(); it != m_Items.end();) {
    // An entry also goes when its node has vanished, even if it was drawn in this pass.
    if (it->second.used && it->second.node) {
      ++it;
      continue;
    }
    Discard(it->second.node);
    it = m_Items.erase(it);
  }
}

Ref<Node> DevPanelView::Item(const void* id, Kind kind, Rect rect, const std::string& name, bool& isNew) {
  Entry& entry = m_Items[id];
  // A new key starts with an empty entry and so counts as new; a key that changes its kind gets a
  // fresh node too.
  isNew = !entry.node || entry.kind != kind;
  if (isNew) {
    Discard(entry.node);
    const Ref<Node>& pattern = kind == Kind::Button  ? m_ButtonPattern
                               : kind == Kind::Label ? m_LabelPattern
                                                     : m_InputPattern;
    entry = Entry{Instantiate(pattern, m_Content), kind};
    entry.node->SetActive(true);
    if (kind == Kind::Button) {
      entry.node->GetComponent<Button>()->onClick.Add(Bind(this, [this, id] {
        // Looks the id up at the tap instead of keeping a reference, since the entry may be erased
        // by then.
        if (const auto found = m_Items.find(id); found != m_Items.end()) found->second.clicked = true;
      }));
    }
  }
  entry.used = true;
  entry.node->SetName(name);
  entry.node->SetAnchors({0, 1}, {0, 1});
  entry.node->SetPivot({0, 1});
  // Rectangles grow downwards while anchored positions grow upwards, hence the minus.
  entry.node->SetAnchoredPosition({rect.min.x, -rect.min.y});
  entry.node->SetSize(rect.Size());
  return entry.node;
}

bool DevPanelView::TakeClick(const void* id) {
  const auto found = m_Items.find(id);
  if (found == m_Items.end() || !found->second.clicked) return false;
  found->second.clicked = false;
  return true;
}

void DevPanelView::SetContentWidth(float width) { m_Content->SetSize({width, 1138}); }
