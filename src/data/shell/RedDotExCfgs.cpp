/*
 * Walks the rows as a tree, from each branch start down through its children, and hands over a
 * node before its children. The rows may refer to each other in a loop, so the walk carries the
 * ids on its way down and cuts a child that is already among them.
 */
#include "data/shell/RedDotExCfgs.h"

#include "core/Log.h"

REGISTER_TABLE(RedDotExCfgs, 430)

void RedDotExCfgs::InsertBranches(const AddNode& addNode) const {
  for (const auto& row : datas) {
    if (row->IsAddRootDot == 1) Insert(*row, {}, addNode);
  }
}

// `path` is a copy for each call, so it holds this row and its ancestors but no siblings. With A
// above B and B naming A again, B is handed over without that child.
void RedDotExCfgs::Insert(const RedDotExCfgsItem& row, std::set<std::string> path, const AddNode& addNode) const {
  path.insert(row.ID);
  std::vector<std::string> children;
  for (const auto& child : row.RedDotChildCfgs) {
    if (path.contains(child.ID)) {
      Log::e("RedDotExCfgs", fmt::format("{} would be below itself, as a child of {}", child.ID, row.ID));
    } else {
      children.push_back(child.ID);
    }
  }
  addNode(row.ID, children);
  for (const std::string& id : children) {
    // A child without a row of its own still stands in its parent's list, but gets no call for
    // itself.
    if (const auto child = GetConfig(id)) Insert(*child, path, addNode);
  }
}
