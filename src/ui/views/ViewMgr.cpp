/*
 * Open reuses a view from viewDic or has Build make one from the template that GetRes caches, then
 * initialises it, brings it to the front and activates it. LoadAndOpen wraps this in a screen
 * transition and a bundle load. Close and Clear drop views together with their templates.
 * Independently of the views, FrameTick works off the queue of graph names.
 */
#include "ui/views/ViewMgr.h"

#include "core/Collections.h"
#include "core/Log.h"
#include "engine/nav/NavGraph.h"
#include "ui/screens/UITransitions.h"

REGISTER(ViewMgr)

namespace {

constexpr int kFramesPerScan = 5;

Ref<Node> GameRoot() { return ViewMgr::gameRoot ? ViewMgr::gameRoot() : nullptr; }

}  // namespace

Ref<ViewBase> ViewMgr::Open(const std::string& viewName, const BundleName& abName) {
  Ref<ViewBase> view = Find(viewName);
  if (!view) view = Build(viewName, abName);
  if (!view) return nullptr;
  view->Init();
  view->node()->SetAsLastSibling();
  view->SetActive(true);
  view->OnOpen();
  return view;
}

Ref<ViewBase> ViewMgr::Build(const std::string& viewName, const BundleName& abName) {
  const Template source = GetRes(viewName, abName);
  const Ref<Node> root = source ? source.Instantiate(GameRoot()) : nullptr;
  if (!root) return nullptr;
  // A view is registered only once its component is found. Otherwise the new node is destroyed, so
  // no stray object stays under the root.
  if (const Ref<ViewBase> view = root->GetComponent<ViewBase>()) return viewDic[viewName] = view;
  Log::e("abName=" + abName.text + " , resName=" + viewName + " ,资源不合规范。未包含ViewBase组件");
  Destroy(root);
  return nullptr;
}

Template ViewMgr::GetRes(const std::string& viewName, const BundleName& abName) {
  if (m_Templates.contains(viewName)) return m_Templates.at(viewName);
  if (const Template source = AssetBundleMgr::Instance()->LoadAsset<Template>(abName, viewName)) {
    return m_Templates[viewName] = source;
  }
  Log::e("加载资源失败 abName=" + abName.text + " , resName=" + viewName);
  return {};
}

void ViewMgr::LoadAndOpen(const std::string& viewName, const BundleName& abName, Action<Ref<ViewBase>> onOpened) {
  const Action<> open = Bind(this, [this, viewName, abName, onOpened] {
    const Ref<ViewBase> view = Open(viewName, abName);
    if (view) view->OnOpen();
    // The callback also runs when opening failed, with an empty view, and the transition is hidden
    // in either case.
    onOpened(view);
    UITransitions::Instance()->Hide();
  });
  // The bundle is requested from within the transition's callback, after beforeLoad, and the view
  // is opened only when the load calls back.
  UITransitions::Instance()->Play([abName, open] {
    if (ViewMgr::beforeLoad) ViewMgr::beforeLoad();
    AssetBundleMgr::Instance()->LoadABAsync(abName, open);
  });
}

void ViewMgr::Close(const std::string& viewName) {
  const Ref<ViewBase> view = Find(viewName);
  if (!view) return LogWarning("不存在可关闭View：" + viewName);
  // OnClosed comes first, while the view can still be found by name and its node has not been
  // destroyed.
  view->OnClosed();
  Destroy(view->node());
  viewDic.erase(viewName);
  if (m_Templates.erase(viewName) == 0) LogWarning("不存在可释放资源的View：" + viewName);
}

void ViewMgr::Clear() {
  // The loop runs over a separate list, so an OnClosed that closes a view does not disturb it.
  for (const Ref<ViewBase>& view : _ToList(viewDic)) {
    if (!view) continue;
    view->OnClosed();
    view->SetActive(false);
    Destroy(view->node());
  }
  viewDic.clear();
  m_Templates.clear();
  waiteRefreshNav.clear();
  if (onClear) onClear();
}

void ViewMgr::AddToWaiteScanNavGraph(const std::string& graphName) {
  // A graph that already waits is not queued twice.
  if (std::ranges::count(waiteRefreshNav, graphName) == 0) waiteRefreshNav.push_back(graphName);
}

void ViewMgr::FrameTick() {
  // With two graphs waiting, one is taken at frame 5 and the other at frame 10. A name whose graph
  // is not found is dropped and still uses up its turn.
  if (Time::FrameCount() % kFramesPerScan != 0 || waiteRefreshNav.empty()) return;
  const Ref<NavGraph> graph = NavGraph::Find(waiteRefreshNav.front());
  waiteRefreshNav.pop_front();
  if (graph) graph->Scan();
}
