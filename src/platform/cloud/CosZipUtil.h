#pragma once

#include "engine/Engine.h"

// Packs the player's data for cloud storage, and unpacks what comes back. The installation's own settings and lock
// file are neither packed nor replaced.
namespace CosZipUtil {

inline constexpr uintmax_t kMaxArchiveBytes = 1'024'000;

// Writes the upload file of the saves or the crash logs. There is no answer before CosMgr::Init.
void ZipData(Action<bool> callBack, bool isLog);
// Unpacks the download file. With `move` it takes the place of the player's data, or else that is left as it was.
void UnZipData(Action<bool> callBack, bool move);
// Whether the archive can be unpacked.
void TestZipFile(const std::string& archive, Action<bool> callBack);

}  // namespace CosZipUtil
