#pragma once

#include <string>
#include <string_view>

// Deflate in its fixed code alone, for the pieces of a save. zlib weighs its own codes for every block it ends, which
// costs a piece of a kilobyte more than packing it; the fixed code needs no weighing. A piece refers to nothing before
// it and ends at a whole byte, with an empty stored block, so that pieces can follow one another in one stream and
// each can be kept while the others change. Matches reach back at most 8 KiB, the window that a save's stream names.
namespace FixedDeflate {
// Appends `text` as such a piece: not the stream's last block, and with no header.
void AppendPiece(std::string_view text, std::string& out);
}  // namespace FixedDeflate
