#include "data/save/GameDataSaveHelper.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/BaseUserData.h"
#include "data/save/SLTools.h"

namespace {

using Seconds = std::chrono::duration<double>;
constexpr Seconds kPassInterval = std::chrono::milliseconds(800);
constexpr Seconds kFilesInterval(GameDataSaveHelper::kFilesInterval);

struct SaveQueue {
  std::mutex passLock;  // Held for a whole pass, so that passes reach the disk in order. Taken before `lock`.
  std::mutex lock;      // Guards the next three, and is never held while writing.
  SaveTexts requestStrDic;
  bool StopThread = true;
  // The worker's next pass waits for the frame's texts. Set and cleared under `lock`.
  std::atomic<bool> wantsTexts = false;

  std::condition_variable stopped;
  std::condition_variable handedOver;
  std::thread worker;
  double nextVirtualPass = 0;
  // On a virtual host, main thread only: the texts for the coming pass have come, and a pass that found none waits for
  // the next frame's.
  bool textsHanded = false, virtualPassWaits = false;
  // When the files are to catch up with the store next, in Host::RealSeconds on a virtual host.
  double nextFiles = 0;
  std::chrono::steady_clock::time_point nextWorkerFiles;
};

// Never destroyed: the worker may still be running when the process exits.
SaveQueue& Queue() {
  static auto* queue = new SaveQueue;
  return *queue;
}

bool WaitForNextPass() {
  std::unique_lock guard(Queue().lock);
  return !Queue().stopped.wait_for(guard, kPassInterval, [] { return Queue().StopThread; });
}

// A frame that does not come within an interval, as while the game loads, holds up no pass: what was queued directly
// is written without the frame's texts.
bool WaitForTexts() {
  std::unique_lock guard(Queue().lock);
  Queue().wantsTexts = true;
  Queue().handedOver.wait_for(guard, kPassInterval, [] { return Queue().StopThread || !Queue().wantsTexts; });
  Queue().wantsTexts = false;
  return !Queue().StopThread;
}

// After the store has taken a pass.
void CatchUpFiles() {
  const auto now = std::chrono::steady_clock::now();
  if (now < Queue().nextWorkerFiles && !SLTools::FilesOverdue()) return;
  SLTools::WriteFilesBehind();
  Queue().nextWorkerFiles = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(kFilesInterval);
}

void RunWorker() {
  while (WaitForNextPass() && WaitForTexts()) {
    Guarded("save worker", &GameDataSaveHelper::WriteQueue);
    Guarded("save worker", &CatchUpFiles);
  }
}

// The frame of a pass pays for its encryption and its one transaction only: the frame before it makes the records'
// texts, and the files land on a later frame. When no texts came, the pass waits for the next frame, whose end writes
// it with or without them.
void RunVirtualPass() {
  if (!Host::IsVirtual()) return;
  SaveQueue& queue = Queue();
  const double now = Host::RealSeconds();
  const bool due = now >= queue.nextVirtualPass;
  if (due) queue.nextVirtualPass = now + kPassInterval.count();
  if (due && !queue.textsHanded && !queue.virtualPassWaits) {
    queue.virtualPassWaits = true;
  } else if (due || queue.virtualPassWaits) {
    queue.virtualPassWaits = queue.textsHanded = false;
    GameDataSaveHelper::WriteQueue();
    // A file that could not be written is tried again after every pass, as the store is.
    if (SLTools::FilesOverdue()) queue.nextFiles = now;
  } else if (now >= queue.nextFiles && SLTools::HasFilesBehind()) {
    queue.nextFiles = SLTools::WriteFilesBehind() ? now + kFilesInterval.count() : queue.nextVirtualPass;
  }
}

const FrameStep kVirtualPass(FramePhase::Background, &RunVirtualPass);

SaveTexts TakeQueued() {
  const std::lock_guard guard(Queue().lock);
  return std::exchange(Queue().requestStrDic, {});
}

// Texts that were queued meanwhile are newer, and stay.
void PutBack(const SaveTexts& texts) {
  const std::lock_guard guard(Queue().lock);
  if (!Queue().StopThread) Queue().requestStrDic.insert(texts.begin(), texts.end());
}

}  // namespace

void GameDataSaveHelper::Start() {
  const std::lock_guard guard(Queue().lock);
  if (!std::exchange(Queue().StopThread, false)) return;
  Queue().nextVirtualPass = Host::RealSeconds() + kPassInterval.count();
  Queue().textsHanded = Queue().virtualPassWaits = false;
  Queue().nextFiles = 0;
  Queue().nextWorkerFiles = {};
  if (!Host::IsVirtual()) Queue().worker = std::thread(&RunWorker);
}

void GameDataSaveHelper::Stop() {
  {
    const std::lock_guard guard(Queue().lock);
    Queue().StopThread = true;
    Queue().requestStrDic.clear();
  }
  Queue().stopped.notify_all();
  Queue().handedOver.notify_all();
  if (Queue().worker.joinable()) Queue().worker.join();
  SLTools::DropFilesBehind();
}

void GameDataSaveHelper::AddDataStr(const std::string& fileName, const std::string& text) {
  AddDataStrs({{fileName, text}});
}

void GameDataSaveHelper::AddDataStrs(const SaveTexts& texts) {
  const std::lock_guard guard(Queue().lock);
  if (Queue().StopThread) return;
  for (const auto& [fileName, text] : texts) Queue().requestStrDic[fileName] = text;
}

// Stopped, the queue drops the texts as it drops any. Only the main thread starts and stops the queue, so it reads
// StopThread without the lock.
bool GameDataSaveHelper::WantsTexts() {
  if (Queue().StopThread) return true;
  if (Host::IsVirtual()) {
    // Once for each pass, a frame ahead of it.
    return !Queue().textsHanded &&
           (Queue().virtualPassWaits || Host::RealSeconds() + Frame::kVirtualSeconds >= Queue().nextVirtualPass);
  }
  return Queue().wantsTexts.load();
}

void GameDataSaveHelper::HandOver(const SaveTexts& texts) {
  {
    const std::lock_guard guard(Queue().lock);
    if (!Queue().StopThread) {
      for (const auto& [fileName, text] : texts) Queue().requestStrDic[fileName] = text;
    }
    Queue().wantsTexts = false;
    Queue().textsHanded = true;
  }
  Queue().handedOver.notify_all();
}

// Records belong to the main thread, so even this queues a text.
void GameDataSaveHelper::AddData(BaseUserData& record) { record.Save(); }

namespace {

bool WritePass(SLTools::Files files) {
  const std::lock_guard pass(Queue().passLock);
  const SaveTexts texts = TakeQueued();
  // A record marked dirty often comes out as it was; the direct saves still write everything.
  if (SLTools::SaveStrs(texts, true, files)) return true;
  PutBack(texts);
  return false;
}

}  // namespace

bool GameDataSaveHelper::Flush() { return WritePass(SLTools::Files::Now); }

bool GameDataSaveHelper::WriteQueue() { return WritePass(SLTools::Files::Later); }

SaveTexts GameDataSaveHelper::Pending() {
  const std::lock_guard pass(Queue().passLock);
  const std::lock_guard guard(Queue().lock);
  return Queue().requestStrDic;
}
