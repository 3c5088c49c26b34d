#pragma once

#include "core/Singleton.h"
#include "ui/reddot/RedDotTypes.h"

class RedDot;
class RedDotData;
struct IRedDotData;

// The rules that light and clear the dots.
struct IRedDotListener {
  virtual ~IRedDotListener() = default;
  virtual void RegistListener() = 0;
};

// A key of the tree with the keys below it.
struct ReddotDataItem {
  std::string key;
  std::vector<std::string> children;
  FIELDS(key, children)
};

// The tree of red dots. A leaf is lit for a set of tags, such as the ids of the facilities that can be bought, and
// these are saved. Any other key is lit while a leaf below it is lit for any tag.
class ReddotMgr : public Singleton<ReddotMgr> {
 public:
  // Builds the tree from the resource "ReddotDataCfg" and starts the rules, if there are any.
  void Init(Shared<IRedDotData> record, const Shared<IRedDotListener>& rules);
  void Clear();
  bool IsInit() const { return m_IsInit; }
  void AddReddotNode(const ReddotDataItem& item);

  // Throws before Init, and for a key that is no leaf.
  void MarkReddot(const std::string& key, bool state, const std::string& tag = kDefaultDotTag);
  void MarkReddot(const RedDotType& key, bool state, const std::string& tag = kDefaultDotTag) {
    MarkReddot(key.Name(), state, tag);
  }
  // Clears every tag of a leaf. A record that resets itself while it loads comes before Init, which then catches up.
  void ClearKey(const std::string& key);
  void ClearKey(const RedDotType& key) { ClearKey(key.Name()); }
  bool GetKeyState(const std::string& key);
  bool GetKeyState(const RedDotType& key) { return GetKeyState(key.Name()); }

  void RegisterReddot(const Ref<RedDot>& widget);
  void UnRegisterReddot(const Ref<RedDot>& widget);

  std::vector<std::string> GetLeafKeys() const;
  void DebugState() const;

 private:
  struct ReddotNode {
    bool IsLeafNode() const { return m_children.empty(); }

    std::string Key;
    std::vector<ReddotNode*> m_children, m_parents;
    std::vector<Ref<RedDot>> m_Reddots;
  };

  void RequireInit() const;
  ReddotNode& NodeOrNew(const std::string& key);
  // Null, with a warning, for an unknown key.
  ReddotNode* FindOrWarn(const std::string& key);
  // The empty tag stands for any.
  bool IsLit(const ReddotNode& node, const std::string& tag = "") const;
  void ShowState(const ReddotNode& node, bool state, const std::string& tag = "");

  OrderedMap<std::string, Shared<ReddotNode>> m_ReddotNodeDic;
  Shared<RedDotData> _reddotData;
  std::set<std::string> m_ClearedBeforeInit;
  bool m_IsInit = false;
};
