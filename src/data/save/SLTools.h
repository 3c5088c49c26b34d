#pragma once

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

// The store takes all the texts in one transaction. False when writing them again could do better. With
// `skipUnchanged`, a text that this process has already stored in both places is not written again.
bool SaveStrs(const SaveTexts& texts, bool skipUnchanged = false);
// For a record that has just been read: what is stored may no longer be what this process wrote.
void ForgetWritten(const std::string& fileName);
bool SaveStr(const std::string& fileName, const std::string& text);

// These bypass the queue and leave the dirty marks alone. Main thread only.
bool Save(BaseUserData& record);
bool SaveAll();
}  // namespace SLTools
