#pragma once

#include "core/AssetBundleMgr.h"
#include "support/TestSupport.h"

// Starts the asset library and loads the bundles, for tests that do not launch the game.
inline void LoadBundles(std::initializer_list<ABNames> names) {
  const auto assets = AssetBundleMgr::Instance();
  const RoutineHandle init = Node::Create("Loader")->AddComponent<Component>()->StartRoutine(assets->Init());
  ASSERT_TRUE(Frame::RunUntil([&] { return !init.IsRunning(); }));
  for (const ABNames name : names) assets->LoadABAsync(name, nullptr);
  ASSERT_TRUE(Frame::RunUntil([&] { return !assets->IsAnyLoading(); }));
}
