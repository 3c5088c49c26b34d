#pragma once

#include "core/AssetBundleMgr.h"
#include "core/CoroutineMgr.h"

// Starts the asset library afresh and loads these bundles, running the frames that takes.
inline void LoadBundles(const std::vector<BundleName>& names) {
  const RoutineHandle init = CoroutineMgr::Instance()->StartRoutine(AssetBundleMgr::Instance()->Init());
  Frame::RunUntil([&] { return !init.IsRunning(); });
  for (const BundleName& name : names) AssetBundleMgr::Instance()->LoadABAsync(name, {});
  Frame::RunUntil([] { return !Asset::IsAnyLoading(); });
}
