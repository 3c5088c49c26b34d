#pragma once

#include "engine/Engine.h"

class TAStoreUserDataArgs;

// Offers tour groups at the built stores: one every interval while the game runs, the ones due for the time it was
// closed, and drops those that waited too long for a guide. Lives on the game manager's node until a restart.
class TGGroupDispatch : public Component {
  COMPONENT(TGGroupDispatch, Component)

 public:
  static Ref<TGGroupDispatch> Instance();
  // Forgets the generator at a restart.
  static void DestroyInstance();

  void Init();
  void GenTGroupMission(int genCount);
  static bool IsSystemUnlock();
  // Seconds until the next offer.
  int64_t GetRefreshRemainTime() const;

  // The newest five stores are the likeliest: the reversed list's first five get falling weights, the others keep
  // theirs.
  static void WeighStores(std::vector<Shared<TAStoreUserDataArgs>>& newestFirst);

  void OnEnabled() override;
  void OnDisabled() override;

  int64_t interval = 150;
  OrderedMap<std::string, int64_t> endTimeDic;

 private:
  Routine Check();
  void RebuildDeadlines();

  static inline Ref<TGGroupDispatch> m_Instance;
};
