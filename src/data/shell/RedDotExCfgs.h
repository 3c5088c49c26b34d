#pragma once

#include "data/BaseCfgs.h"

struct RedDotChildCfgsItem {
  std::string FID;
  std::string ID;
  FIELDS(FID, ID)
};

// A node of the red-dot tree with its children.
struct RedDotExCfgsItem {
  std::string ID;
  int64_t IsAddRootDot = 0;  // 1: starts a branch; other rows count only when reached as a child
  std::vector<RedDotChildCfgsItem> RedDotChildCfgs;
  FIELDS(ID, IsAddRootDot, RedDotChildCfgs)
};

// The branches that join the red-dot tree at game start.
class RedDotExCfgs : public BaseCfgs<RedDotExCfgsItem> {
 public:
  using AddNode = std::function<void(const std::string& key, const std::vector<std::string>& children)>;

  // Hands over every node of every branch, depth first: once for each of its parents, but never below itself.
  void InsertBranches(const AddNode& addNode) const;

 private:
  void Insert(const RedDotExCfgsItem& row, std::set<std::string> path, const AddNode& addNode) const;
};

DECLARE_TABLE(RedDotExCfgs)
