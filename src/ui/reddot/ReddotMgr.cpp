/*
 * Keeps the graph of red-dot keys, the saved tags of its leaves and the badges registered for each
 * key. A change goes to the record first; ShowState then sets the leaf's badges and climbs to the
 * parents, whose state is worked out anew from below. Init has to run before keys are marked or
 * badges registered, while ClearKey may come earlier.
 */
#include "ui/reddot/ReddotMgr.h"

#include "core/Collections.h"
#include "core/JsonUtil.h"
#include "core/Log.h"
#include "data/shell/RedDotUserData.h"
#include "engine/assets/Bundle.h"
#include "ui/reddot/RedDot.h"

// The lit tags of the leaves, as the saved record has them.
class RedDotData {
 public:
  explicit RedDotData(Shared<IRedDotData> record) : _iRedDotData(std::move(record)) {}

  bool HasTag(const std::string& key, const std::string& tag) const {
    const auto found = _RedDotDic().find(key);
    if (found == _RedDotDic().end()) return false;
    // An emptied tag list counts as unlit, the same as a missing key.
    return tag.empty() ? !found->second.empty() : Contains(found->second, tag);
  }

  // False when nothing changed.
  bool SetRedDotState(const std::string& key, bool state, const std::string& tag) {
    // Lighting a lit tag or clearing an unlit one ends here without a save, which also keeps a tag
    // from being listed twice. Unlike in HasTag, an empty `tag` is compared literally by Contains.
    if (state == (HasTag(key, "") && Contains(_RedDotDic()[key], tag))) return false;
    if (state) {
      _RedDotDic()[key].push_back(tag);
    } else {
      std::erase(_RedDotDic()[key], tag);
    }
    _iRedDotData->Save();
    return true;
  }

  void ClearKey(const std::string& key) {
    if (HasTag(key, "")) _RedDotDic()[key].clear();
    _iRedDotData->Save();
  }

 private:
  IRedDotData::Tags& _RedDotDic() const { return _iRedDotData->GetRedDotDic(); }

  Shared<IRedDotData> _iRedDotData;
};

namespace {

struct ReddotDataCfg {
  std::vector<ReddotDataItem> data;
  FIELDS(data)
};

std::string UnknownKey(const std::string& key) { return "[RedDot] unknown key '" + key + "'"; }

}  // namespace

void ReddotMgr::Init(Shared<IRedDotData> record, const Shared<IRedDotListener>& rules) {
  Clear();
  _reddotData = MakeShared<RedDotData>(std::move(record));
  const auto file = Content::LoadResource<TextAsset>("ReddotDataCfg");
  if (const auto config = file ? JsonUtil::FromJson<ReddotDataCfg>(file.Text()) : nullptr) {
    // Set before the loops, because AddReddotNode refuses to work without it and ClearKey would
    // only put its key back in the waiting set.
    m_IsInit = true;
    for (const ReddotDataItem& item : config->data) AddReddotNode(item);
    // Needs the finished tree to find the nodes. The exchange empties the set, so a later Init
    // doesn't clear the same keys again.
    for (const std::string& key : std::exchange(m_ClearedBeforeInit, {})) ClearKey(key);
  } else {
    Log::e("==未发现配置文件 ReddotDataCfg");
  }
  if (rules) rules->RegistListener();
}

void ReddotMgr::Clear() {
  m_ReddotNodeDic.clear();
  _reddotData = nullptr;
  m_IsInit = false;
}

void ReddotMgr::AddReddotNode(const ReddotDataItem& item) {
  if (!m_IsInit) return Log::e("m_ReddotNodeDic is NULL");
  // Nodes are held by shared pointers, so this reference and the raw links stay valid while the
  // map grows, until Clear. A key may be named as a child before its own item comes: A with child
  // B, then B with child D, gives A, B, D in one chain.
  ReddotNode& parent = NodeOrNew(item.key);
  for (const std::string& key : item.children) {
    ReddotNode& child = NodeOrNew(key);
    parent.m_children.push_back(&child);
    child.m_parents.push_back(&parent);
  }
}

void ReddotMgr::MarkReddot(const std::string& key, bool state, const std::string& tag) {
  RequireInit();
  if (!m_ReddotNodeDic.contains(key)) throw std::logic_error(UnknownKey(key));
  const ReddotNode& leaf = *m_ReddotNodeDic.at(key);
  if (!leaf.IsLeafNode()) throw std::logic_error("[RedDot] not a leaf [" + key + "]");
  if (_reddotData->SetRedDotState(key, state, tag)) ShowState(leaf, state, tag);
}

void ReddotMgr::ClearKey(const std::string& key) {
  if (!m_IsInit) {
    m_ClearedBeforeInit.insert(key);
    return;
  }
  _reddotData->ClearKey(key);
  // The empty tag reaches the node's badges whatever their tags. The state is asked again rather
  // than taken as false, since a key with children depends on them.
  if (const ReddotNode* node = FindOrWarn(key)) ShowState(*node, IsLit(*node));
}

bool ReddotMgr::GetKeyState(const std::string& key) {
  const ReddotNode* node = FindOrWarn(key);
  return node && IsLit(*node);
}

void ReddotMgr::RegisterReddot(const Ref<RedDot>& widget) {
  RequireInit();
  ReddotNode* node = FindOrWarn(widget->RedDotKey());
  if (!node) return;
  // Registering twice lists the badge once but refreshes its state, which is what SetTag relies on
  // after changing the tag.
  if (!Contains(node->m_Reddots, widget)) node->m_Reddots.push_back(widget);
  widget->SetActive(IsLit(*node, widget->Tag()));
}

void ReddotMgr::UnRegisterReddot(const Ref<RedDot>& widget) {
  // At a restart the tree goes before the screens do.
  ReddotNode* node = m_IsInit ? FindOrWarn(widget->RedDotKey()) : nullptr;
  if (!node) return;
  // References to badges that no longer exist are dropped along the way.
  std::erase_if(node->m_Reddots, [&](const Ref<RedDot>& each) { return !each || each == widget; });
  widget->SetActive(false);
}

std::vector<std::string> ReddotMgr::GetLeafKeys() const {
  std::vector<std::string> keys;
  for (const auto& [key, node] : m_ReddotNodeDic) {
    if (node->IsLeafNode()) keys.push_back(key);
  }
  return keys;
}

void ReddotMgr::DebugState() const {
  std::string lines;
  for (const auto& [key, node] : m_ReddotNodeDic) lines += MString::Format("key:{0}, state:{1}\n", key, IsLit(*node));
  LogInfo(lines);
}

void ReddotMgr::RequireInit() const {
  if (!m_IsInit) throw std::logic_error("[RedDot] ReddotMgr.Init has not run");
}

ReddotMgr::ReddotNode& ReddotMgr::NodeOrNew(const std::string& key) {
  // The subscript adds a null pointer for a new key, which the next line fills.
  Shared<ReddotNode>& node = m_ReddotNodeDic[key];
  if (!node) node = MakeShared<ReddotNode>(ReddotNode{.Key = key});
  return *node;
}

ReddotMgr::ReddotNode* ReddotMgr::FindOrWarn(const std::string& key) {
  const auto found = m_ReddotNodeDic.find(key);
  if (found != m_ReddotNodeDic.end()) return found->second.get();
  LogWarning(UnknownKey(key));
  return nullptr;
}

bool ReddotMgr::IsLit(const ReddotNode& node, const std::string& tag) const {
  // The tag matters for leaves alone; a parent asks its children for any tag. The configured graph
  // must have no cycle, or the recursion here and in ShowState would not end.
  if (node.IsLeafNode()) return _reddotData->HasTag(node.Key, tag);
  return std::ranges::any_of(node.m_children, [this](const ReddotNode* child) { return IsLit(*child); });
}

// Sets the node's badges of that tag, then brings everything above it up to date.
void ReddotMgr::ShowState(const ReddotNode& node, bool state, const std::string& tag) {
  // Walks a copy, because SetActive invokes listeners, which may register or remove badges of this
  // node.
  for (const Ref<RedDot>& widget : std::vector(node.m_Reddots)) {
    if (widget && (tag.empty() || widget->Tag() == tag)) widget->SetActive(state);
  }
  // Each parent is asked afresh: when one of two lit leaves goes out, the parent stays lit through
  // the other.
  for (const ReddotNode* parent : node.m_parents) ShowState(*parent, IsLit(*parent));
}
