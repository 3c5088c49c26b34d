#pragma once

#include "engine/Engine.h"
#include "engine/base/Event.h"
#include "ui/reddot/RedDotTypes.h"

// A badge that shows while its key is lit for its tag: `<RedDot key="Mission"/>`. A list cell points its badge at its
// own entry with ReRegisterReddot or SetTag.
class RedDot : public Component {
  COMPONENT(RedDot, Component, _RedDotKey, _tag, target, Priority)

 public:
  std::string RedDotKey() const { return m_RedDotKey.empty() ? _RedDotKey.Name() : m_RedDotKey; }
  bool IsActive() const { return _isActive; }
  const std::string& Tag() const { return _tag; }
  void SetTag(const std::string& tag);

  // Shows or hides the badge, not this component's node.
  void SetActive(bool lit);
  void RegisterReddot();
  void UnRegisterRedot();
  void ReRegisterReddot(const RedDotType& key, const std::string& tag = kDefaultDotTag);
  void ReRegisterReddot(const std::string& key, const std::string& tag = kDefaultDotTag);

  void OnFirstFrame() override;
  void OnDestroyed() override;

  OptionalRef<Node> target;
  int Priority = 0;
  Event<bool> OnStateChange;

 private:
  RedDotType _RedDotKey = RedDotTypes::Root;
  std::string m_RedDotKey;
  std::string _tag = kDefaultDotTag;
  bool _isActive = false;
};

// Of several badges in one place, draws only the lit one with the highest priority.
class RedDotPriority : public Component {
  COMPONENT(RedDotPriority, Component, m_RedDots)

 public:
  void OnEnabled() override;
  void OnDisabled() override;
  void StateChange(bool);

 private:
  std::vector<Ref<RedDot>> m_RedDots;
};
