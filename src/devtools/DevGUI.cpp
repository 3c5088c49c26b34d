/*
 * Builds the developer panel's tree of pages and draws the current one, pass by pass.
 * DevGUIRenderer::OnGUI opens a pass on the view, lets the current container draw its entries and
 * closes the pass; the entries call DevGUI with their own address as the key. A press is handled
 * inside the pass, where it may switch the container or close the panel. The root has to exist
 * before the pages register, since DevViewMaker walks down from it.
 */
#include "devtools/DevGUI.h"

#include "core/Log.h"
#include "devtools/DevPanelView.h"
#include "devtools/DevelopeButtonRegister.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Develope {

namespace {

// Rectangles are from the page's top left, y downwards, in the 640 x 1138 of the screen.
Rect At(float x, float y, float width, float height) { return Rect{{x, y}, {x + width, y + height}}; }

void SetLabel(const Ref<Node>& node, const std::string& text) {
  if (const Ref<Text> label = node->GetComponentInChildren<Text>()) label->SetText(text);
}

}  // namespace

void DevPannel::AddContent(std::shared_ptr<IDevGUIRenderer> entry) {
  for (const auto& each : m_Contents)
    if (each == entry) return;
  m_Contents.push_back(std::move(entry));
}

std::shared_ptr<IDevGUIRenderer> DevPannel::FindChild(const std::string& nameID) const {
  for (const auto& each : m_Contents)
    if (each->NameID() == nameID) return each;
  return nullptr;
}

Rect DevPannel::CellRect(int index) const {
  // Integer division gives the column and the remainder the row. With the default sizes, index 17
  // is column 1, row 2, so x is 210 and y is 120.
  return At(static_cast<float>(index / perColumnShowCount * (btnSpacing + btnWidth)),
            static_cast<float>(index % perColumnShowCount * (btnSpacing + btnHeight)), static_cast<float>(btnWidth),
            static_cast<float>(btnHeight));
}

void DevPannel::OnGUI(Rect) {
  if (const Ref<DevPanelView> view = DevPanelView::Current()) {
    // The + 1 covers a partly filled last column: 16 entries make 2 columns, 420 wide. An empty
    // page still gets one.
    const int columns = static_cast<int>(m_Contents.size()) / perColumnShowCount + 1;
    view->SetContentWidth(static_cast<float>(columns * (btnWidth + btnSpacing)));
  }
  // A press may change the page; what was drawn of this one stays until the next pass.
  const auto entries = m_Contents;
  for (size_t i = 0; i < entries.size(); ++i) entries[i]->OnGUI(CellRect(static_cast<int>(i)));
}

void BaseDevButton::OnGUI(Rect rect) {
  if (DevGUI::Button(this, rect, NameID())) OnClick();
}

void DevButtonBack::Back() {
  // The root's button is built with a null parent, so there it closes the panel instead of
  // changing the page.
  if (const auto prev = PrevPannel()) return DevGUIRenderer::SetPannel(prev);
  DevGUIRenderer::ToggleVisible(false);
}

void DevButtonNext::Next() { DevGUIRenderer::SetPannel(m_Next); }

void DevButtonDelegate::OnGUI(Rect rect) {
  BaseDevButton::OnGUI(rect);
  if (!getName) return;
  const std::string name = getName();
  const size_t slash = name.rfind('/');
  SetNameID(slash == std::string::npos ? name : name.substr(slash + 1));
}

void DevLabel::OnGUI(Rect rect) { DevGUI::Label(this, rect, getName ? getName() : m_NameID); }

void DevGUIRenderer::Init() {
  root = std::make_shared<DevPannel>("Root");
  root->AddContent(std::make_shared<DevButtonBack>("关闭", nullptr));
  DevelopeButtonRegister::CreateAll();
  m_CurrentContainer = root;
}

void DevGUIRenderer::OnGUI() {
  const Ref<DevPanelView> shown = DevPanelView::Current();
  if (!IsOpen || !m_CurrentContainer) {
    // A closed panel is hidden, not destroyed, and keeps its items for the next opening. Current
    // never makes a view, so a panel that was never opened has no nodes.
    if (shown) shown->node()->SetActive(false);
    return;
  }
  const Ref<DevPanelView> view = DevPanelView::Get();
  if (!view) return;
  view->node()->SetActive(true);
  view->BeginPass();
  // The container and renderer interfaces are unrelated; the cast works because DevPannel
  // implements both.
  const auto container = std::dynamic_pointer_cast<IDevGUIRenderer>(m_CurrentContainer);
  if (container) container->OnGUI(At(0, 0, 640, 1138));
  view->EndPass();
}

// Walks the path piece by piece from the root. Empty pieces are skipped, so "A//B" equals "A/B"
// and an empty path puts the entry on the root page.
void DevViewMaker::AddContent(const std::string& folderPath, std::shared_ptr<IDevGUIRenderer> entry) {
  std::shared_ptr<IDevGUIContainer> current = DevGUIRenderer::root;
  size_t start = 0;
  while (start <= folderPath.size()) {
    size_t end = folderPath.find('/', start);
    if (end == std::string::npos) end = folderPath.size();
    const std::string piece = folderPath.substr(start, end - start);
    start = end + 1;
    if (piece.empty()) continue;
    const auto found = current->FindChild(piece);
    if (!found) {
      auto folder = std::make_shared<DevPannel>(piece);
      folder->AddContent(std::make_shared<DevButtonBack>("返回", current));
      // The parent owns this link and the link owns the folder, while the back button holds the
      // parent weakly, so there is no ownership cycle. A later path finds the link under the
      // folder's name and gets the folder from NextPannel.
      current->AddContent(std::make_shared<DevButtonNext>(piece, folder));
      current = folder;
    } else if (const auto container = std::dynamic_pointer_cast<IDevGUIContainer>(found)) {
      current = container;
    } else if (const auto linker = std::dynamic_pointer_cast<IDevGUILinkerCommand>(found)) {
      if (const auto next = linker->NextPannel()) {
        current = next;
      } else {
        Log::e(fmt::format("<color=red>{0}</color> 没有下级界面", piece));
      }
    } else {
      Log::e(fmt::format("<color=red>{0}</color> type=={1} , 不是 IDevGUIContainer 类型", piece, typeid(entry).name()));
    }
  }
  current->AddContent(std::move(entry));
}

}  // namespace Develope

void DevInput::OnGUI(Rect rect) {
  const std::string typed = DevGUI::TextField(this, rect, m_NameID, m_Input);
  if (typed == m_Input) return;
  // Stored before the callback, so the next pass compares against the new text. Typing "12" over
  // two passes calls back with "1" and then "12".
  m_Input = typed;
  if (onInputComplete) onInputComplete(typed);
}

namespace DevGUI {

bool Button(const void* id, Rect rect, const std::string& label) {
  const Ref<DevPanelView> view = DevPanelView::Current();
  if (!view) return false;
  bool isNew = false;
  // Item comes first because it marks the entry as drawn; EndPass would otherwise discard the
  // node.
  Develope::SetLabel(view->Item(id, DevPanelView::Kind::Button, rect, label, isNew), label);
  return view->TakeClick(id);
}

void Label(const void* id, Rect rect, const std::string& text) {
  const Ref<DevPanelView> view = DevPanelView::Current();
  if (!view) return;
  bool isNew = false;
  Develope::SetLabel(view->Item(id, DevPanelView::Kind::Label, rect, text, isNew), text);
}

std::string TextField(const void* id, Rect rect, const std::string& name, const std::string& text) {
  const Ref<DevPanelView> view = DevPanelView::Current();
  // With no view the old text comes back, so DevInput sees no change and runs no callback.
  if (!view) return text;
  bool isNew = false;
  const Ref<Node> node = view->Item(id, DevPanelView::Kind::Input, rect, name, isNew);
  const Ref<InputField> field = node->GetComponent<InputField>();
  // Only a new node receives the stored text. After that the field holds the text, and writing it
  // in every pass would undo the typing.
  if (isNew) field->SetText(text, false);
  return field->GetText();
}

}  // namespace DevGUI
