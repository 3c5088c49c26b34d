#pragma once

#include "data/BaseUserData.h"

// Turns what is stored back into records.
namespace ReadUserData {
// Before the records are loaded: both copies carry the stamp of the last save pass that reached them, and when the
// files' is of another game or later than the store's, the files come first.
void ChooseCopies();
// From UnstoredTexts, else the store's copy, else the file, else what fits of either, else new. Stored texts that a new
// record is about to replace are first kept beside the save file as "<key>.unreadable".
Shared<BaseUserData> Load(const RecordSlot& slot);
// Plain or encrypted, whatever the build. Empty when the text is neither. No list or map holds an empty entry.
// With `whatFits`, values that do not fit their fields keep the fields' defaults.
Shared<BaseUserData> ParseData(const RecordSlot& slot, const std::string& text, bool whatFits = false);

std::string ReadSql(const std::string& fileName);
std::string ReadFile(const std::string& fileName);
}  // namespace ReadUserData
