#pragma once

#include "core/Singleton.h"

class AssistantFactory;
class CustomerFactory;

// Holds the two character factories of the present run: `GameFactoryMgr::CustomerFactory->...`.
class GameFactoryMgr : public Singleton<GameFactoryMgr>, public IMgr {
 public:
  // Makes new factories.
  void Init() override;
  // Empties them, and keeps them until the next Init.
  void Clear() override;

  static inline Shared<::CustomerFactory> CustomerFactory;
  static inline Shared<::AssistantFactory> AssistantFactory;
};
