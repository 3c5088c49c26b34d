#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Prefetch.h"
#include "engine/scene/RunningVersion.h"

REGISTER(DrawModifier)

namespace {

// Items that a spare list may hold room for beyond four times what its group last filled.
constexpr size_t kSpareRoom = 256;

// What the last walk down the tree found, kept while the tree stays as it was: each active node from the top down,
// with its running modifiers and drawables, so that the next walk looks at nothing else.
struct Visit {
  Node* node;
  uint64_t serial;                // Of the node, which may be gone since and another made where it lay.
  uint32_t modifiers, drawables;  // Where the node's own begin in `Walked`.
  uint16_t modifiersFirst, modifiersLast, drawableCount;
  uint32_t end;  // The visit after all those below this node.
};

struct Walked {
  bool valid = false;
  uint64_t tree = 0, running = 0;
  std::vector<Visit> visits;
  std::vector<DrawModifier*> modifiers;  // Of each node, those that apply first, then those that apply last.
  std::vector<Drawable*> drawables;
  std::array<size_t, 2> entries{};  // Of the last order of each listing.
  bool alwaysWhole = false;
  int wholeWalks = 0;
  int64_t visitsRecorded = 0;
};

Walked g_Walked;

// The lists of the walk before, kept so that looking again at parts of the tree allocates nothing.
Walked g_Before;
// The nodes whose part of the tree changed since the last walk.
std::vector<Node*> g_Changed;

// Those nodes again, for looking up the node of each visit: a table of pointers by open addressing, at most half full,
// so that a search always ends.
class ChangedSet {
 public:
  void Fill(const std::vector<Node*>& nodes) {
    const size_t size = std::bit_ceil(std::max<size_t>(16, nodes.size() * 2));
    m_Shift = 64 - std::countr_zero(size);
    m_Slots.assign(size, nullptr);
    for (const Node* node : nodes) {
      size_t at = SlotOf(node);
      while (m_Slots[at] && m_Slots[at] != node) at = (at + 1) & (size - 1);
      m_Slots[at] = node;
    }
  }

  bool Contains(const Node* node) const {
    for (size_t at = SlotOf(node);; at = (at + 1) & (m_Slots.size() - 1)) {
      if (m_Slots[at] == node) return true;
      if (!m_Slots[at]) return false;
    }
  }

 private:
  size_t SlotOf(const Node* node) const { return (reinterpret_cast<uintptr_t>(node) * 0x9e3779b97f4a7c15) >> m_Shift; }

  std::vector<const Node*> m_Slots;
  int m_Shift = 64;
};

ChangedSet g_ChangedSet;

// What a component's class is to the walk. Asked once per class: a crowd comes and goes often, and casting each
// component of the scene every time cost more than the walk itself.
struct Roles {
  bool modifier = false, drawable = false;
};

Roles RolesOf(const Component& component) {
  // A few classes make up most of the scene: the last one seen in each of a few slots is asked first.
  struct Slot {
    const std::type_info* type = nullptr;
    Roles roles;
  };
  constexpr size_t kSlots = 64;
  static std::array<Slot, kSlots> recent;
  static std::unordered_map<const std::type_info*, Roles> known;
  const std::type_info* type = &typeid(component);
  Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % kSlots];
  if (slot.type == type) return slot.roles;
  const auto [at, fresh] = known.try_emplace(type);
  if (fresh) {
    at->second = {dynamic_cast<const DrawModifier*>(&component) != nullptr,
                  dynamic_cast<const Drawable*>(&component) != nullptr};
  }
  slot = {type, at->second};
  return at->second;
}

bool PassesThrough(const Visit& visit) { return visit.drawableCount + visit.modifiersFirst + visit.modifiersLast == 0; }

// What the walk reads of a node and of a component lies near their start.
constexpr size_t kNodeBytes = 128, kComponentBytes = 128;
// Children whose memory is asked for ahead of their turn.
constexpr size_t kChildrenAhead = 4;

// Records the node's own visit, its end still to come; false for a node that is not active.
bool RecordOwn(Node& node) {
  if (!node.ActiveInHierarchy()) return false;
  Walked& walked = g_Walked;
  Visit visit{&node, node.Serial(), static_cast<uint32_t>(walked.modifiers.size()),
              static_cast<uint32_t>(walked.drawables.size())};
  // Those that apply first, then those that apply last, each in the node's order; done before the children are.
  static std::vector<DrawModifier*> last;
  last.clear();
  for (const auto& component : node.ComponentList()) Prefetch(component.get(), kComponentBytes);
  for (const auto& component : node.ComponentList()) {
    if (!component->IsActiveAndEnabled()) continue;
    const Roles roles = RolesOf(*component);
    if (roles.modifier) {
      auto* modifier = static_cast<DrawModifier*>(component.get());
      if (modifier->AppliesLast()) {
        last.push_back(modifier);
      } else {
        walked.modifiers.push_back(modifier);
        ++visit.modifiersFirst;
      }
    }
    if (roles.drawable) {
      walked.drawables.push_back(static_cast<Drawable*>(component.get()));
      ++visit.drawableCount;
    }
  }
  walked.modifiers.insert(walked.modifiers.end(), last.begin(), last.end());
  visit.modifiersLast = static_cast<uint16_t>(last.size());
  walked.visits.push_back(visit);
  ++walked.visitsRecorded;
  return true;
}

void Record(Node& node) {
  Walked& walked = g_Walked;
  const size_t at = walked.visits.size();
  if (!RecordOwn(node)) return;
  const std::vector<std::shared_ptr<Node>>& children = node.ChildList();
  for (size_t i = 0; i < std::min(kChildrenAhead, children.size()); ++i) Prefetch(children[i].get(), kNodeBytes);
  for (size_t i = 0; i < children.size(); ++i) {
    if (i + kChildrenAhead < children.size()) Prefetch(children[i + kChildrenAhead].get(), kNodeBytes);
    Record(*children[i]);
  }
  walked.visits[at].end = static_cast<uint32_t>(walked.visits.size());
}

void RecordAgain(const Walked& before, size_t at);

// Lists the walk again from the changes alone: the visits of the walk before from `from` to `to`, whole subtrees, are
// carried over as they were, unless their node is among the changed ones, which are recorded again (RecordAgain). The
// runs of visits between those are copied in one piece, and the ends of the copies are then moved on by how far the
// run that each end falls in moved.

void CarryOver(const Walked& before, size_t from, size_t to) {
  Walked& walked = g_Walked;
  struct Run {
    size_t begin, count;  // Of the visits before.
    int64_t shift;        // From where a visit of the run was to where it is now.
  };
  // One list for each depth of carrying over within a node recorded again.
  static std::deque<std::vector<Run>> lists;
  static size_t depth = 0;
  if (lists.size() == depth) lists.emplace_back();
  std::vector<Run>& runs = lists[depth++];
  runs.clear();
  const auto placeOf = [](size_t count) { return static_cast<int64_t>(count); };
  for (size_t at = from; at < to;) {
    size_t changed = at;
    while (changed < to && !g_ChangedSet.Contains(before.visits[changed].node)) ++changed;
    runs.push_back({at, changed - at, placeOf(walked.visits.size()) - placeOf(at)});
    if (changed > at) {
      const Visit& first = before.visits[at];
      const bool last = changed == before.visits.size();
      const size_t modifiersEnd = last ? before.modifiers.size() : before.visits[changed].modifiers;
      const size_t drawablesEnd = last ? before.drawables.size() : before.visits[changed].drawables;
      const int64_t modifierShift = placeOf(walked.modifiers.size()) - placeOf(first.modifiers);
      const int64_t drawableShift = placeOf(walked.drawables.size()) - placeOf(first.drawables);
      walked.modifiers.insert(walked.modifiers.end(), before.modifiers.begin() + first.modifiers,
                              before.modifiers.begin() + modifiersEnd);
      walked.drawables.insert(walked.drawables.end(), before.drawables.begin() + first.drawables,
                              before.drawables.begin() + drawablesEnd);
      const size_t copiedFrom = walked.visits.size();
      walked.visits.insert(walked.visits.end(), before.visits.begin() + at, before.visits.begin() + changed);
      for (size_t i = copiedFrom; i < walked.visits.size(); ++i) {
        Visit& copy = walked.visits[i];
        copy.modifiers = static_cast<uint32_t>(copy.modifiers + modifierShift);
        copy.drawables = static_cast<uint32_t>(copy.drawables + drawableShift);
      }
    }
    if (changed == to) break;
    RecordAgain(before, changed);
    at = before.visits[changed].end;
  }
  // An end falls in the last run that begins at or before it: one at a changed node lands where its new visits begin,
  // one after the changed ones where the next run begins. The end of them all moved as the last run did, or lands
  // after the last new visits.
  runs.push_back({to, 0, placeOf(walked.visits.size()) - placeOf(to)});
  for (size_t run = 0; run + 1 < runs.size(); ++run) {
    const size_t now = static_cast<size_t>(placeOf(runs[run].begin) + runs[run].shift);
    for (size_t i = now; i < now + runs[run].count; ++i) {
      uint32_t& end = walked.visits[i].end;
      const auto in = std::ranges::upper_bound(runs, size_t{end}, {}, &Run::begin) - 1;
      end = static_cast<uint32_t>(end + in->shift);
    }
  }
  --depth;
}

// A node that changed, recorded again: its own visit anew, then each child's part of the walk before carried over
// where the child was there before (the same node, not one made since where another lay), else recorded anew. A
// node's children coming, going or moving, which is most of what changes, so costs no more than their own visits.
void RecordAgain(const Walked& before, size_t at) {
  Node& node = *before.visits[at].node;
  Walked& walked = g_Walked;
  const size_t own = walked.visits.size();
  if (!RecordOwn(node)) return;
  std::vector<size_t> children;  // Their visits before, in order.
  for (size_t i = at + 1; i < before.visits[at].end; i = before.visits[i].end) children.push_back(i);
  const auto was = [&](size_t k, const Node& child) {
    return before.visits[children[k]].node == &child && before.visits[children[k]].serial == child.Serial();
  };
  size_t next = 0;  // Mostly they stay in order.
  for (const auto& child : node.ChildList()) {
    size_t k = next;
    if (k >= children.size() || !was(k, *child)) {
      k = 0;
      while (k < children.size() && !was(k, *child)) ++k;
    }
    if (k == children.size()) {
      Record(*child);
      continue;
    }
    next = k + 1;
    CarryOver(before, children[k], before.visits[children[k]].end);
  }
  walked.visits[own].end = static_cast<uint32_t>(walked.visits.size());
}

void RecordAll() {
  Walked& walked = g_Walked;
  ++walked.wholeWalks;
  walked.visits.clear();
  walked.modifiers.clear();
  walked.drawables.clear();
  for (const auto& root : Node::SceneRoot().ChildList()) Record(*root);
}

// Brings the walk up to the tree, looking again only at the parts of it that changed when it knows them.
void Relist() {
  Walked& walked = g_Walked;
  const bool known = Node::TakeChangedNodes(g_Changed);
  if (!walked.valid || !known) {
    RecordAll();
    return;
  }
  g_ChangedSet.Fill(g_Changed);
  std::swap(walked.visits, g_Before.visits);
  std::swap(walked.modifiers, g_Before.modifiers);
  std::swap(walked.drawables, g_Before.drawables);
  walked.visits.clear();
  walked.modifiers.clear();
  walked.drawables.clear();
  const std::vector<Visit>& before = g_Before.visits;
  if (!g_ChangedSet.Contains(&Node::SceneRoot())) {
    CarryOver(g_Before, 0, before.size());
    return;
  }
  // A root came, went or moved (often a node made at the top and then moved below another): each root that was there
  // before is carried over from where the last walk found it. A node that has been made since has changed itself.
  static std::vector<std::pair<Node*, size_t>> roots;
  roots.clear();
  for (size_t at = 0; at < before.size(); at = before[at].end) roots.emplace_back(before[at].node, at);
  for (const auto& root : Node::SceneRoot().ChildList()) {
    const auto found = std::ranges::find(roots, root.get(), &std::pair<Node*, size_t>::first);
    if (found == roots.end()) {
      Record(*root);
    } else {
      CarryOver(g_Before, found->second, before[found->second].end);
    }
  }
}

// Of the walk, the visits that a listing of drawables only looks at: a node that has neither drawables nor modifiers
// adds nothing and hands its scope down as it came, so those below it are walked as if they were its parent's own.
// Made again from the walk whenever that changes.
struct Drawn {
  bool valid = false;
  std::vector<Visit> visits;
};

Drawn g_Drawn;

const std::vector<Visit>& DrawnVisits() {
  if (g_Drawn.valid) return g_Drawn.visits;
  const std::vector<Visit>& visits = g_Walked.visits;
  // Of each visit, how many of those before it are kept, and of them all at the end.
  static std::vector<uint32_t> keptBefore;
  keptBefore.resize(visits.size() + 1);
  uint32_t kept = 0;
  for (size_t at = 0; at < visits.size(); ++at) {
    keptBefore[at] = kept;
    kept += !PassesThrough(visits[at]);
  }
  keptBefore[visits.size()] = kept;
  g_Drawn.visits.clear();
  for (const Visit& visit : visits) {
    if (PassesThrough(visit)) continue;
    g_Drawn.visits.push_back(visit);
    g_Drawn.visits.back().end = keptBefore[visit.end];
  }
  g_Drawn.valid = true;
  return g_Drawn.visits;
}

// The visits that the order being made walks.
const std::vector<Visit>* g_Walking = nullptr;

}  // namespace

int DrawOrder::WholeWalks() { return g_Walked.wholeWalks; }

int64_t DrawOrder::VisitsRecorded() { return g_Walked.visitsRecorded; }

void DrawOrder::SetAlwaysWalkWhole(bool always) { g_Walked.alwaysWhole = always; }

std::vector<std::vector<DrawOrder::Item>>& DrawOrder::SpareGroups() {
  static std::vector<std::vector<Item>> spare;
  return spare;
}

std::vector<DrawOrder::Item> DrawOrder::SpareGroup() {
  std::vector<std::vector<Item>>& spare = SpareGroups();
  if (spare.empty()) return {};
  std::vector<Item> group = std::move(spare.back());
  spare.pop_back();
  group.clear();
  return group;
}

DrawOrder::~DrawOrder() {
  // Given back last first, so that the next order, which takes them as this one did, gives each group its own list
  // again: passed round, every list would grow to the size of the largest group, and stay so. One that holds far more
  // room than its group filled is let go of.
  std::vector<std::vector<Item>>& spare = SpareGroups();
  for (auto group = m_Groups.rbegin(); group != m_Groups.rend(); ++group) {
    if (group->capacity() > kSpareRoom && group->capacity() > 4 * group->size()) continue;
    spare.push_back(std::move(*group));
  }
}

DrawOrder::DrawOrder(Listing listing) : m_Listing(listing) {
  m_Groups.push_back(SpareGroup());
  Walked& walked = g_Walked;
  if (walked.alwaysWhole) walked.valid = false;
  if (!walked.valid || walked.tree != Node::TreeVersion() || walked.running != RunningVersion()) {
    Relist();
    g_Drawn.valid = false;
    walked.valid = true;
    walked.tree = Node::TreeVersion();
    walked.running = RunningVersion();
  }
  const std::vector<Visit>& visits = listing == Listing::All ? walked.visits : DrawnVisits();
  g_Walking = &visits;
  for (size_t at = 0; at < visits.size();) at = Walk(at, DrawScope(*this));
  size_t& entries = walked.entries[static_cast<size_t>(listing)];
  m_Entries.reserve(entries);
  // Made large enough first, as each group's own is held while those within it are flattened.
  std::vector<std::vector<uint32_t>>& sorted = SortedBefore(listing);
  if (sorted.size() < m_Groups.size()) sorted.resize(m_Groups.size());
  Flatten(0);
  entries = m_Entries.size();
}

size_t DrawOrder::Walk(size_t at, DrawScope scope) {
  const Walked& walked = g_Walked;
  const std::vector<Visit>& visits = *g_Walking;
  const Visit& visit = visits[at];
  // The nodes lie all over the heap: the memory of those a few visits ahead is asked for now.
  constexpr size_t kVisitsAhead = 6;
  if (at + kVisitsAhead < visits.size()) {
    const Visit& ahead = visits[at + kVisitsAhead];
    ahead.node->PrefetchTransform();
    for (int i = 0; i < ahead.drawableCount; ++i) Prefetch(walked.drawables[ahead.drawables + i], sizeof(Drawable));
    for (int i = 0; i < ahead.modifiersFirst + ahead.modifiersLast; ++i) {
      Prefetch(walked.modifiers[ahead.modifiers + i], sizeof(DrawModifier));
    }
  }
  DrawModifier* const* modifiers = walked.modifiers.data() + visit.modifiers;
  for (int i = 0; i < visit.modifiersFirst; ++i) modifiers[i]->Modify(scope);
  Drawable* const* drawables = walked.drawables.data() + visit.drawables;
  for (int i = 0; i < visit.drawableCount; ++i) DrawScope(scope).Add(*visit.node, drawables[i]);
  // A node's own entry changes nothing in the scope that those below it inherit.
  if (visit.drawableCount == 0 && m_Listing == Listing::All) scope.Add(*visit.node, nullptr);
  for (int i = 0; i < visit.modifiersLast; ++i) modifiers[visit.modifiersFirst + i]->Modify(scope);
  size_t next = at + 1;
  while (next < visit.end) next = Walk(next, scope);
  return visit.end;
}

void DrawOrder::Flatten(int group) {
  const std::vector<Item>& items = m_Groups[group];
  const auto add = [&](const Item& item) {
    if (item.group < 0) {
      m_Entries.push_back(item.entry);
    } else {
      Flatten(item.group);
    }
  };
  // Those kept by hierarchy are in order already, and so are most groups whose depths stay as they were.
  std::vector<uint32_t>& sorted = SortedBefore(m_Listing)[group];
  if (std::ranges::is_sorted(items, {}, &Item::key)) {
    sorted.clear();
    for (const Item& item : items) add(item);
    return;
  }
  SortByKey(items, sorted);
  for (const uint32_t at : sorted) add(items[at]);
}

std::vector<std::vector<uint32_t>>& DrawOrder::SortedBefore(Listing listing) {
  static std::array<std::vector<std::vector<uint32_t>>, 2> sorted;
  return sorted[static_cast<size_t>(listing)];
}

void DrawOrder::SortByKey(const std::vector<Item>& items, std::vector<uint32_t>& order) {
  // The key and then the place in the tree: no two items are alike, so any sort gives what a stable one would.
  struct Place {
    Key key;
    uint32_t at;
  };
  const auto before = [](const Place& a, const Place& b) {
    if (a.key < b.key) return true;
    return !(b.key < a.key) && a.at < b.at;
  };
  static std::vector<Place> places;
  places.clear();
  const size_t count = items.size();
  // A walking crowd changes its depths a little from frame to frame: starting from the order that the group had the
  // last time, a few steps of sorting by insertion put it right. The last order stands for a group of the same size
  // only, and when the group changed more than that, it is sorted anew.
  if (order.size() == count) {
    for (const uint32_t at : order) places.push_back({items[at].key, at});
  } else {
    for (uint32_t at = 0; at < count; ++at) places.push_back({items[at].key, at});
  }
  size_t steps = 0;
  const size_t mostSteps = 4 * count + 64;
  for (size_t i = 1; i < count && steps <= mostSteps; ++i) {
    const Place place = places[i];
    size_t to = i;
    for (; to > 0 && before(place, places[to - 1]); --to) places[to] = places[to - 1];
    places[to] = place;
    steps += i - to;
  }
  if (steps > mostSteps) std::ranges::sort(places, before);
  order.resize(count);
  for (size_t i = 0; i < count; ++i) order[i] = places[i].at;
}

std::vector<Ref<Drawable>> DrawOrder::HitsAt(Vector2 worldPoint) const {
  std::vector<Ref<Drawable>> hits;
  for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend(); ++entry) {
    if (!entry->drawable || !entry->blocksRaycasts || !entry->clip.Contains(worldPoint)) continue;
    if (entry->drawable->IsHit(worldPoint)) hits.push_back(entry->drawable);
  }
  return hits;
}

int DrawOrder::PlaceOf(const Ref<Node>& node) const {
  int place = static_cast<int>(m_Entries.size()) - 1;
  while (place >= 0 && m_Entries[place].node != node.Get()) --place;
  return place;
}

const DrawOrder::Entry* DrawOrder::EntryOf(const Ref<Node>& node) const {
  const int place = PlaceOf(node);
  return place < 0 ? nullptr : &m_Entries[place];
}

void DrawScope::BeginCanvas(const Node& node, SortingLayer layer, int order, bool breakOut) {
  if (breakOut) BreakOut();
  BeginGroup(node, layer, order);
  m_ByHierarchy = m_InCanvas = true;
}

void DrawScope::BeginSortingGroup(const Node& node, SortingLayer layer, int order) {
  BreakOutIfLifted(layer, order);
  BeginGroup(node, layer, order);
  m_ByHierarchy = false;
}

void DrawScope::BreakOut() {
  m_Group = 0;
  m_ByHierarchy = false;
  clip = kEverywhere;
}

void DrawScope::BreakOutIfLifted(SortingLayer layer, int order) {
  if (m_Group == 0 || layer < SortingLayer::Foreground) return;
  if (std::tie(layer, order) > std::tie(m_OutermostKey.layer, m_OutermostKey.order)) BreakOut();
}

DrawOrder::Key DrawScope::KeyOf(const Node& node, SortingLayer layer, int order) const {
  return m_ByHierarchy ? DrawOrder::Key() : DrawOrder::Key{layer, order, -node.Position().z};
}

void DrawScope::BeginGroup(const Node& node, SortingLayer layer, int order) {
  auto& groups = m_Order->m_Groups;
  const DrawOrder::Key key = KeyOf(node, layer, order);
  if (m_Group == 0) m_OutermostKey = key;
  const int group = static_cast<int>(groups.size());
  groups[m_Group].push_back({key, group, {}});
  groups.push_back(DrawOrder::SpareGroup());
  m_Group = group;
}

void DrawScope::Add(Node& node, Drawable* drawable) {
  const SortingLayer layer = drawable ? drawable->sortingLayer : SortingLayer::Default;
  const int order = drawable ? drawable->sortingOrder : 0;
  // A lone drawable leaves only a group of a lower layer: within a layer, its order is meant for its own group.
  if (layer > m_OutermostKey.layer) BreakOutIfLifted(layer, order);
  m_Order->m_Groups[m_Group].push_back({KeyOf(node, layer, order), -1, {&node, drawable, clip, alpha, blocksRaycasts}});
}
