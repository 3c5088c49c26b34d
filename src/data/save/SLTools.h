#pragma once

#include <unordered_map>

#include "data/save/SaveTexts.h"

class BaseUserData;

// Writes records twice: into the key-value store and as files of the save folder. Release builds encrypt them.
// Any thread may write texts. A failure is reported once, until that record has been written again.
namespace SLTools {
std::string DefaultFolder();
// The save folder, created when missing. The first to set or read it decides where it is.
std::string persistentDataPath();
void SetPersistentDataPath(const std::string& folder);
std::string SaveFilePath(const std::string& fileName);

// The store takes all the texts in one transaction. The files follow at once, or with `Files::Later` they wait
// behind for WriteFilesBehind, each with its record's latest text; when the store refuses the pass they are written at
// once all the same, being the only copy. False when writing them again could do better. With `skipUnchanged`, a text
// that this process has already stored is not written again.
enum class Files { Now, Later };
bool SaveStrs(const SaveTexts& texts, bool skipUnchanged = false, Files files = Files::Now);
// Writes the files that wait behind the store, and the stamp once all have landed; false when one could not be, which
// then waits for the next call.
bool WriteFilesBehind();
bool HasFilesBehind();
// Whether they are to be written without waiting: one could not be written the last time, or the store has just taken
// a pass after refusing one.
bool FilesOverdue();
// For a stop that must write nothing more.
void DropFilesBehind();
// For a record that has just been read: what is stored may no longer be what this process wrote.
void ForgetWritten(const std::string& fileName);
bool SaveStr(const std::string& fileName, const std::string& text);

// These bypass the queue and leave the dirty marks alone. Main thread only.
bool Save(BaseUserData& record);
bool SaveAll();

// Which game and which pass last reached a copy; empty and 0 before the first stamped pass.
struct PassStamp {
  std::string game;
  int64_t pass = 0;
};
PassStamp StoreStamp();
PassStamp FileStamp();
// The store's stamp among rows read by key, as from a damaged database.
PassStamp StampAmong(const std::unordered_map<std::string, std::string>& rows);
// Later passes carry on from this stamp, or at least from that pass.
void ContinueFrom(const PassStamp& stamp);
void ContinueBeyond(int64_t pass);
// Each record's text also carries the pass that wrote it; 0 for a text of an earlier version, and for a number beyond
// any that a game reaches.
int64_t PassOf(std::string_view json);
// The text of a stored copy in any form, its pass included; empty when it does not decrypt or unpack.
std::string PlainText(const std::string& stored);
// The text as the record wrote it, in its own order.
std::string WithoutPass(const std::string& stored);

// Tells the player, on the main thread, that the game is not being saved; false when it could not be shown yet. Once
// it has been shown it is not called again in the process. The app fills it in.
inline bool (*tellPlayerOfFailure)() = nullptr;
}  // namespace SLTools
