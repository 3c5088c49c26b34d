#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/scene/Node.h"

// Puts the curves of a controller on one animator's nodes, and remembers the rest pose to go back to.
// A value that something else writes meanwhile, such as the layout or a tween, becomes the new rest value.
class Poser {
 public:
  Poser(const AnimatorGraph& graph, Ref<Node> root);

  // Whether it moves the node it is on, which then cannot tell by its place whether it is seen.
  bool MovesItsRoot() const { return m_MovesRoot; }
  // The first track whose node or field is missing; empty when there is none.
  std::string FindMistake();
  // Binds the state's tracks, and lets whatever it does not animate return to rest.
  void Begin(const AnimatorState& state);
  // Without `looks`, only what the game can tell apart: activity and other fields, not place, size, colour or sprite.
  void Show(const AnimatorState& state, double seconds, bool looks = true);
  // Leaves activity to the next Begin, since this is called while nodes are being deactivated.
  void Rest();

 private:
  // What the pass of every frame reads for one property, kept small and side by side.
  struct Binding {
    Node* node = nullptr;  // To be followed only while `live`.
    AnimatedProperty::Kind kind{};
    bool live = false;     // The target lived when the handles were last checked.
    bool onField = false;  // The target is a component's field, which may go without its node.
    bool posed = false, reported = false;
    float rest = 0, written = 0;
  };
  // The handles behind a binding. They need checking only when a posed node has been buried since the last check.
  struct Link {
    Ref<Node> node;
    Ref<Object> target;  // What holds the value: the node or one of its components.
    Value field;
    Sprite restSprite;
    // For opacity: where the node keeps it, as found at that stamp of the node.
    float* alpha = nullptr;
    uint64_t alphaStamp = ~uint64_t{0};
  };

  // What went wrong, or nothing.
  std::string Connect(int property);
  void CheckLinks();
  void Pose(int property, float value);
  void PoseTransform(Binding& binding, float value);
  // The number to write where `found` is, and the binding's rest and last written value.
  template <bool kOffset>
  static float PoseOver(Binding& binding, float found, float value);
  void Restore(int property);
  float* AlphaOf(int property);
  [[gnu::noinline]] float GetAlpha(int property);
  [[gnu::noinline]] void SetAlpha(int property, float value);
  float Get(int property);
  void Set(int property, float value);

  // What Show reads first comes first.
  std::vector<Binding> m_Bindings;  // By property, as are the links.
  uint64_t m_CheckedBurials = 0;
  std::vector<Link> m_Links;
  const AnimatorGraph& m_Graph;
  Ref<Node> m_Root;
  bool m_MovesRoot = false;
};
