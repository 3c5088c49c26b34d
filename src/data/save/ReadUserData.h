#pragma once

#include "data/BaseUserData.h"

// Turns what is stored back into records.
namespace ReadUserData {
// Before the records are loaded: both copies carry the stamp of the last save pass that reached them, and when the
// files' is of another game, the files come first.
void ChooseCopies();
// From UnstoredTexts, else the newer of the store's copy and the file by the pass that wrote each (the files' when the
// passes are equal and their stamp is later), else what fits of either, else an earlier copy kept aside, else new.
// Stored texts that are about to be replaced are first kept beside the save file as "<key>.unreadable*".
// Empty, with FoundLockedCopies, when a copy is a cipher text that the save key does not open and nothing else reads:
// only the player may have that set aside.
Shared<BaseUserData> Load(const RecordSlot& slot);
// After the last record: later passes go beyond every pass read, and when the store held records of passes beyond
// its own stamp, pages of two moments were mixed in it, so every record is written anew.
void FinishLoad(const std::vector<Shared<BaseUserData>>& records);

// Since ChooseCopies, the keys of the records that could not be read whole from either copy: read in part, brought
// back from a copy kept aside, or started anew; and of those that held values beyond the tables or any bound, which
// ClampLoaded and LoadedBounds brought within them. Their texts are kept aside as "<key>.unreadable*".
const std::vector<std::string>& SetAside();
// Since ChooseCopies; whether an earlier copy of that record, kept aside, reads under the present key.
bool FoundLockedCopies();
bool LockedCopyComesBack();
// The player's word, for the rest of the process: such copies are kept aside, and the record comes back from an
// earlier copy kept aside or starts anew.
void SetAsideLockedCopies();
// Plain or encrypted, whatever the build. Empty when the text is neither. No list or map holds an empty entry.
// With `whatFits`, values that do not fit their fields keep the fields' defaults.
Shared<BaseUserData> ParseData(const RecordSlot& slot, const std::string& text, bool whatFits = false);

std::string ReadSql(const std::string& fileName);
std::string ReadFile(const std::string& fileName);
}  // namespace ReadUserData
