#pragma once

#include <string>
#include <string_view>

// What the save cipher encrypts. A record's text is deflated first: the cipher rewrites everything from a text's first
// change on, which in a plain text is the rest of the record and in a deflated one a few dozen bytes, so that a pass
// adds one page of the database's log for a record where it added two or three. The stream is coded with the fixed
// code, whose bytes before a change stay as they were, and is followed by zero bytes to a length that it keeps while it
// grows by less than 24 bytes or shrinks by less than 96, since the database rewrites a record whose length changes
// whole. The text is deflated in pieces of 1 KiB, each on its own and ended at a whole byte: a piece that is as it was
// in the key's last text keeps its packed bytes, so that a pass deflates only the pieces that changed, and the whole
// is still one zlib stream. A packed text begins with a zero byte, which no JSON text does; anything else is a text of
// an earlier version and reads as it is.
namespace SavePacking {
// The packed form of `json`, the text to store for `key`; remembers its pieces and the length it chose. Each piece
// deflated anew is inflated again to check it; empty when one does not give its text back. Not locked: one writer
// at a time.
std::string Pack(const std::string& key, std::string_view json);
// The text that was packed; any other text as it is; empty for a packed text that is damaged.
std::string Unpack(std::string_view plain);
bool IsPacked(std::string_view plain);
// Starts the next text of `key` at its own length.
void Forget(const std::string& key);
void ForgetAll();
}  // namespace SavePacking
