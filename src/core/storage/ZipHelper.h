#pragma once

#include <string>

#include "engine/Engine.h"

// Packs folders into zip archives and unpacks them. Nothing throws: failures are logged and reported to the
// callback, which always runs on the main thread.
namespace ZipHelper {

// Success, and the error's message on failure.
using UnZipCallBack = Action<bool, std::string>;

// With a filter, only the entries whose name contains it are unpacked.
void AsyncUnZip(const std::string& zipPath, const std::string& targetDir, UnZipCallBack callBack,
                const std::string& filterFileName = "");
// Unpacks at once, on the calling thread.
void UnZip(const std::string& zipPath, const std::string& targetDir, const UnZipCallBack& callBack);
// An empty archive path means the folder's own path with ".zip".
void AsyncZip(const std::string& dirPath, const std::string& zipFilePath, Action<bool> callBack);

// The work itself, without a callback. _UnZip gives 0 for success and 1 for failure.
int _UnZip(const std::string& zipFile, const std::string& targetDirectory, bool overWrite);
bool _ZipFile(const std::string& dirPath, const std::string& zipFilePath);

}  // namespace ZipHelper
