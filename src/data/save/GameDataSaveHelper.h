#pragma once

#include "data/save/SaveTexts.h"

class BaseUserData;

// The queue between the frame and the disk. A worker writes what is queued into the store every 800 ms, all in one
// transaction, and keeps what it could not write for its next pass. Before each pass it asks the frame for the records
// that changed since the last (WantsTexts), and waits for them for up to one more interval. The record files, which
// are read only when the store cannot be, follow it every 30 seconds with the latest text of each record, and at every
// pass while one cannot be written. On a virtual host the passes run between frames instead: the frame before a pass
// hands its texts over, and the files land on a frame of their own.
namespace GameDataSaveHelper {
inline constexpr double kFilesInterval = 30;
// The queue begins stopped, and drops whatever it is given while it is.
void Start();
// Discards what is queued. Once it returns, nothing more is written.
void Stop();

// A later text replaces an earlier one of the same key. These never wait for the disk.
void AddDataStr(const std::string& fileName, const std::string& text);
// The texts reach the disk together or not at all.
void AddDataStrs(const SaveTexts& texts);
void AddData(BaseUserData& record);
// Whether the queue takes the frame's texts now: a pass is about to start and waits for them, or the queue is stopped
// and drops them as it drops any. Main thread.
bool WantsTexts();
// Queues the texts, none as well, and lets the waiting pass go on with them.
void HandOver(const SaveTexts& texts);

// Writes the queue and every file behind the store now, on the calling thread. False when texts remain.
bool Flush();
// A pass as the worker makes it: the queue into the store now, its files later.
bool WriteQueue();
SaveTexts Pending();
}  // namespace GameDataSaveHelper
