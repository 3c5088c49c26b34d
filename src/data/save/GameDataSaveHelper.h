#pragma once

#include "data/save/SaveTexts.h"

class BaseUserData;

// The queue between the frame and the disk. A worker writes what is queued every 800 ms, all in one transaction, and
// keeps what it could not write for its next pass. On a virtual host the passes run between frames instead.
namespace GameDataSaveHelper {
// The queue begins stopped, and drops whatever it is given while it is.
void Start();
// Discards what is queued. Once it returns, nothing more is written.
void Stop();

// A later text replaces an earlier one of the same key. These never wait for the disk.
void AddDataStr(const std::string& fileName, const std::string& text);
// The texts reach the disk together or not at all.
void AddDataStrs(const SaveTexts& texts);
void AddData(BaseUserData& record);

// Writes the queue now, on the calling thread. False when texts remain.
bool Flush();
SaveTexts Pending();
}  // namespace GameDataSaveHelper
