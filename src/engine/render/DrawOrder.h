#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

class DrawScope;

// Everything that shows at this moment, from back to front: by layer, then order, then depth (a smaller z is nearer),
// then hierarchy. A canvas or sorting group takes one place as a whole. Drawing and hit-testing both follow it.
// It is a snapshot that costs a walk over the scene: make one, ask it, and drop it before game code runs. While no node
// or component comes, goes, moves in the tree, shows or hides, the walk visits only the nodes the last one found.
class DrawOrder {
 public:
  struct Entry {
    Node* node = nullptr;
    Drawable* drawable = nullptr;  // Null for a node that shows nothing.
    Rect clip;                     // In the world.
    float alpha = 1;               // Of the canvas groups above it.
    bool blocksRaycasts = true;
  };

  // What an order lists. Drawing needs only the drawables, which come in the same order as among all entries: the
  // nodes that show nothing are then neither listed nor sorted.
  enum class Listing : uint8_t { All, Drawables };

  explicit DrawOrder(Listing listing = Listing::All);
  ~DrawOrder();
  DrawOrder(const DrawOrder&) = delete;
  DrawOrder& operator=(const DrawOrder&) = delete;

  // One entry for each enabled drawable, and one for each active node without any unless only drawables are listed.
  const std::vector<Entry>& Entries() const { return m_Entries; }
  // The drawables that catch a pointer there, topmost first.
  std::vector<Ref<Drawable>> HitsAt(Vector2 worldPoint) const;
  // A node with a greater place is in front. -1 for an inactive node.
  int PlaceOf(const Ref<Node>& node) const;
  // Null for an inactive node.
  const Entry* EntryOf(const Ref<Node>& node) const;

  // For tests: how many orders have walked the whole tree, and whether every order must, rather than walking again
  // only the parts of the tree that changed since the last one.
  static int WholeWalks();
  // For tests: how many visits to nodes the walks have made since the program began, whole or in part.
  static int64_t VisitsRecorded();
  static void SetAlwaysWalkWhole(bool always);

 private:
  friend class DrawScope;

  struct Key {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float nearness = 0;
    auto operator<=>(const Key&) const = default;
  };
  struct Item {
    Key key;
    int group = -1;  // The group that takes this place, if it is not the entry.
    Entry entry;
  };

  // From the walk's visit at `at` down; gives the visit after those below it.
  size_t Walk(size_t at, DrawScope scope);
  void Flatten(int group);
  // Of each group, the places of its items in the order that its last sort found, kept for each listing.
  static std::vector<std::vector<uint32_t>>& SortedBefore(Listing listing);
  // The places of `items` by key, and by place in the tree among equal keys; `order` holds the last ones.
  static void SortByKey(const std::vector<Item>& items, std::vector<uint32_t>& order);
  // Lists that an order dropped, kept for the next one, so that a frame's order allocates nothing.
  static std::vector<Item> SpareGroup();
  static std::vector<std::vector<Item>>& SpareGroups();

  std::vector<std::vector<Item>> m_Groups;  // The first is the whole scene.
  std::vector<Entry> m_Entries;
  Listing m_Listing;
};

// What a node inherits on the walk down the tree.
class DrawScope {
 public:
  // From here down, things keep together: in hierarchy order for a canvas, else sorted among themselves.
  void BeginCanvas(const Node& node, SortingLayer layer, int order, bool breakOut);
  void BeginSortingGroup(const Node& node, SortingLayer layer, int order);
  bool IsInCanvas() const { return m_InCanvas; }

  Rect clip = kEverywhere;
  float alpha = 1;
  bool blocksRaycasts = true;

 private:
  friend class DrawOrder;
  static inline const Rect kEverywhere{Vector2(-1e6f), Vector2(1e6f)};

  explicit DrawScope(DrawOrder& order) : m_Order(&order) {}
  void BreakOut();
  void BreakOutIfLifted(SortingLayer layer, int order);
  void BeginGroup(const Node& node, SortingLayer layer, int order);
  void Add(Node& node, Drawable* drawable);
  DrawOrder::Key KeyOf(const Node& node, SortingLayer layer, int order) const;

  DrawOrder* m_Order;
  int m_Group = 0;
  DrawOrder::Key m_OutermostKey;
  bool m_ByHierarchy = false;
  bool m_InCanvas = false;
};

// A component that changes how its node and all below it are ordered, clipped or faded.
class DrawModifier : public Component {
  COMPONENT(DrawModifier, Component)

 public:
  virtual void Modify(DrawScope& scope) = 0;
  // A clip applies last, to the children only, so that a list which is lifted still clips its own cells.
  virtual bool AppliesLast() const { return false; }
};
