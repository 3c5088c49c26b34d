#include "data/save/GameDataSaveHelper.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/BaseUserData.h"
#include "data/save/SLTools.h"

namespace {

constexpr std::chrono::duration<double> kPassInterval = std::chrono::milliseconds(800);

struct SaveQueue {
  std::mutex passLock;  // Held for a whole pass, so that passes reach the disk in order. Taken before `lock`.
  std::mutex lock;      // Guards the next two, and is never held while writing.
  SaveTexts requestStrDic;
  bool StopThread = true;

  std::condition_variable stopped;
  std::thread worker;
  double nextVirtualPass = 0;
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

void RunWorker() {
  while (WaitForNextPass()) Guarded("save worker", &GameDataSaveHelper::Flush);
}

void RunVirtualPass() {
  if (!Host::IsVirtual() || Host::RealSeconds() < Queue().nextVirtualPass) return;
  Queue().nextVirtualPass = Host::RealSeconds() + kPassInterval.count();
  GameDataSaveHelper::Flush();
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
  if (!Host::IsVirtual()) Queue().worker = std::thread(&RunWorker);
}

void GameDataSaveHelper::Stop() {
  {
    const std::lock_guard guard(Queue().lock);
    Queue().StopThread = true;
    Queue().requestStrDic.clear();
  }
  Queue().stopped.notify_all();
  if (Queue().worker.joinable()) Queue().worker.join();
}

void GameDataSaveHelper::AddDataStr(const std::string& fileName, const std::string& text) {
  AddDataStrs({{fileName, text}});
}

void GameDataSaveHelper::AddDataStrs(const SaveTexts& texts) {
  const std::lock_guard guard(Queue().lock);
  if (Queue().StopThread) return;
  for (const auto& [fileName, text] : texts) Queue().requestStrDic[fileName] = text;
}

// Records belong to the main thread, so even this queues a text.
void GameDataSaveHelper::AddData(BaseUserData& record) { record.Save(); }

bool GameDataSaveHelper::Flush() {
  const std::lock_guard pass(Queue().passLock);
  const SaveTexts texts = TakeQueued();
  // A record marked dirty often comes out as it was; the direct saves still write everything.
  if (texts.empty() || SLTools::SaveStrs(texts, true)) return true;
  PutBack(texts);
  return false;
}

SaveTexts GameDataSaveHelper::Pending() {
  const std::lock_guard pass(Queue().passLock);
  const std::lock_guard guard(Queue().lock);
  return Queue().requestStrDic;
}
