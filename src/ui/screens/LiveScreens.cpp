/*
 * Keeps the screens of a layer from loading to destruction. FindOrCreate returns a listed screen
 * or makes one: GetRes supplies the template, Create instantiates and checks it, Init runs, and
 * the screen is listed. Show and Hide then switch it on and off while it stays listed, and Recycle
 * drops both screen and template. PlaceMask goes by the order of the nodes in the layer, not by
 * the list.
 */
#include "ui/screens/LiveScreens.h"

#include "core/Log.h"
#include "core/MEventCentre.h"
#include "core/MEventType.h"
#include "ui/UIEvents.h"

namespace {

// Marks a screen as being made until it is listed, or its making has failed.
struct LiveScreenMaking {
  std::set<std::string>& making;
  std::string name;
  // Runs on every way out of the making, so a failed one does not block the name for good.
  ~LiveScreenMaking() { making.erase(name); }
};

}  // namespace

Template LiveScreens::GetRes(const std::string& name, const std::string& abName) {
  if (m_Templates.contains(name)) return m_Templates.at(name);
  const auto source = AssetBundleMgr::Instance()->LoadAsset<Template>(abName, name);
  if (source) {
    // Only a success is kept, so a failed load is tried again at the next request.
    m_Templates[name] = source;
  } else {
    Log::e("加载资源失败 abName=" + abName + " , resName=" + name);
  }
  return source;
}

Ref<UIBase> LiveScreens::Create(const std::string& name, const std::string& abName, const Ref<Node>& parent) {
  const Template source = GetRes(name, abName);
  const Ref<Node> node = source ? source.Instantiate(parent) : nullptr;
  if (!node) return nullptr;
  const auto screen = node->GetComponent<UIBase>();
  if (screen && screen->Class().IsA(m_BaseClass)) return screen;
  Log::e(fmt::format("abName={} , resName={} ,资源不合规范。未包含{}组件", abName, name, m_BaseClass.name));
  // The node was instantiated under the parent, so a rejected one must be removed.
  Destroy(node);
  return nullptr;
}

Ref<UIBase> LiveScreens::FindOrCreate(const std::string& name, const std::string& abName, const Ref<Node>& parent,
                                      const OpenData& data) {
  Ref<UIBase> screen = Find(name);
  if (!screen) {
    // A screen whose making opens it again, as the map's window does when one of its buttons opens the map whose
    // focus opens the window, is opened once: a second one would be listed nowhere, and outlive every close.
    if (!m_Making.insert(name).second) return nullptr;
    const LiveScreenMaking making{m_Making, name};
    screen = Create(name, abName, parent);
    if (!screen) return nullptr;
    // Listed whatever Init does, so that a screen whose Init failed can still be closed.
    Guarded(name + "::Init", [&] { screen->Init(data); });
    Add(name, screen);
  }
  screen->uiName = name;
  return screen;
}

void LiveScreens::Show(const Ref<UIBase>& screen, const OpenData& data) {
  screen->SetActive(true);
  screen->OnOpen(data);
  screen->RefreshUI(data);
}

Ref<UIBase> LiveScreens::Hide(const std::string& name) {
  const Ref<UIBase> screen = Find(name);
  if (!screen) {
    Log::w("不存在可关闭" + m_Noun + "：" + name);
    return nullptr;
  }
  screen->OnClosed();
  screen->SetActive(false);
  return screen;
}

bool LiveScreens::Recycle(const std::string& name) {
  const Ref<UIBase> screen = Find(name);
  // Unlisted before OnRecycled runs, so code called from there no longer finds it; the local
  // reference keeps it usable.
  m_Screens.erase(name);
  if (!screen) {
    Log::w("不存在可回收" + m_Noun + "：" + name);
    return false;
  }
  // The next opening loads the template anew.
  if (m_Templates.erase(name) == 0) Log::w("不存在可释放资源的" + m_Noun + "：" + name);
  screen->OnRecycled();
  screen->SetActive(false);
  Destroy(screen->node());
  return true;
}

void LiveScreens::DestroyAll() {
  // OnClosed and OnRecycled are not called here, and the templates stay cached.
  for (const Ref<UIBase>& screen : All()) Destroy(screen->node());
  m_Screens.clear();
}

Ref<UIBase> LiveScreens::Find(const std::string& name) const {
  const auto found = m_Screens.find(name);
  return found == m_Screens.end() ? nullptr : found->second;
}

std::vector<Ref<UIBase>> LiveScreens::All() const {
  std::vector<Ref<UIBase>> screens;
  for (const auto& [name, screen] : m_Screens) {
    if (screen) screens.push_back(screen);
  }
  return screens;
}

int LiveScreens::ActiveCount() const {
  int count = 0;
  for (const auto& [name, screen] : m_Screens) count += screen && screen->IsActiveAndEnabled();
  return count;
}

void LiveScreens::Announce(const Ref<UIBase>& screen, bool opened) {
  if (opened) LogInfo("Opened " + screen->uiName);
  MEventCentre::Broadcast(MEventType::OnUIChangedArgs, OnUIChangedArgs{screen, opened ? 1 : 0});
}

Ref<UIBase> LiveScreens::PlaceMask(const Ref<Node>& mask, const Ref<Node>& layer) const {
  // Moved to the bottom first, so that the index of `top` counts the mask: in mask, A, B, the
  // topmost B stands at 2, the mask goes to 1, and the order becomes A, mask, B.
  mask->SetAsFirstSibling();
  Ref<UIBase> top;
  for (const Ref<Node>& child : layer->Children()) {
    const auto screen = child->ActiveSelf() ? child->GetComponentInChildren<UIBase>() : nullptr;
    // The last match wins, since later siblings are drawn over earlier ones.
    if (screen && screen->Class().IsA(m_BaseClass)) top = screen;
  }
  if (top) mask->SetSiblingIndex(top->node()->SiblingIndex() - 1);
  return top;
}

void LiveScreens::ReportWrongClass(const UIBase& screen, const ClassInfo& expected) {
  Log::e(fmt::format("The template {} carries a {} instead", expected.name, screen.Class().name));
}
