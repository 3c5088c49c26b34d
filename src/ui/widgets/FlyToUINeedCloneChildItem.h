#pragma once

class KVImage;

// Marks the images of a fly-in effect that take the goods' icon and fly to the target.
class FlyToUINeedCloneChildItem : public Component {
  COMPONENT(FlyToUINeedCloneChildItem, Component, m_NeedClones)

 public:
  const std::vector<Ref<KVImage>>& GetNeedCloneTrans() const { return m_NeedClones; }

  std::vector<Ref<KVImage>> m_NeedClones;
};
