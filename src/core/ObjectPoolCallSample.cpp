#include "core/NamedRoutines.h"
#include "core/SimpleObjectPool.h"
#include "engine/input/Input.h"

// Shows how a pool is driven: the key Q spawns the template "Test", which goes back two seconds later.
class ObjectPoolCallSample : public Component {
  COMPONENT(ObjectPoolCallSample, Component)

 public:
  void OnFirstFrame() override { m_Pool.Init(MakeShared<NodePoolHelper>(), kCapacity); }
  void OnDisabled() override { m_Pool.Dispose(); }

  void FrameTick() override {
    m_Pool.Update();
    if (!Input::KeyPressed(Key::Q)) return;
    const Ref<Node> spawned = m_Pool.Spawn(kTemplate);
    StartRoutine(CallAfterSeconds(kSecondsInUse, Bind(this, [this, spawned] {
                                    if (spawned) m_Pool.UnSpawn(kTemplate, spawned);
                                  })));
  }

 private:
  static constexpr const char* kTemplate = "Test";
  static constexpr int kCapacity = 50;
  static constexpr float kSecondsInUse = 2;

  SimpleObjectPool<Ref<Node>> m_Pool;
};

REGISTER(ObjectPoolCallSample)
