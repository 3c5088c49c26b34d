#include "data/save/SavePacking.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "data/save/FixedDeflate.h"

namespace {

// A zero byte and the form's number.
constexpr std::string_view kPackedMark("\0\1", 2);
constexpr size_t kPackRoomToGrow = 24, kPackMostFill = 96;
// Reading takes any window.
constexpr int kUnpackWindowBits = 15;
// The plain bytes of a piece, the last one of a text excepted.
constexpr size_t kPieceBytes = 1024;
// The zlib header of the window of 8 KiB that the pieces' matches keep within, and an empty last block in the fixed
// code.
constexpr std::string_view kStreamHead("\x58\x09", 2), kStreamEnd("\x03\x00", 2);

constexpr size_t kLeastRoom = 1024;

// Where a piece ends in the stream, and the check sum of its text.
struct Piece {
  size_t end = 0;
  uLong adler = 0;
};

// The last text of a key and what it was packed into: the stream before its end, and its pieces.
struct Packed {
  std::string text;
  std::string stream;
  std::vector<Piece> pieces;
  size_t length = 0;  // That packed texts are filled to.
};

std::map<std::string, Packed, std::less<>> g_Packed;

struct KeptInflater {
  z_stream stream{};
  bool ready;
  explicit KeptInflater(int windowBits) : ready(inflateInit2(&stream, windowBits) == Z_OK) {}
  ~KeptInflater() {
    if (ready) inflateEnd(&stream);
  }
  z_stream& Reset() {
    if (!ready || inflateReset(&stream) != Z_OK) throw std::runtime_error("inflate cannot start");
    return stream;
  }
};

// One per thread, as the save thread reads back what it packs while the game may be loading.
z_stream& Inflater() {
  thread_local KeptInflater kept(kUnpackWindowBits);
  return kept.Reset();
}

z_stream& PieceInflater() {
  thread_local KeptInflater kept(-kUnpackWindowBits);
  return kept.Reset();
}

Bytef* In(std::string_view text) { return reinterpret_cast<Bytef*>(const_cast<char*>(text.data())); }

// Whether a piece deflated anew gives its text back.
bool Inflates(std::string_view deflated, std::string_view piece) {
  z_stream& stream = PieceInflater();
  std::string text(piece.size() + 1, '\0');
  stream.next_in = In(deflated);
  stream.avail_in = static_cast<uInt>(deflated.size());
  stream.next_out = reinterpret_cast<Bytef*>(text.data());
  stream.avail_out = static_cast<uInt>(text.size());
  const int status = inflate(&stream, Z_SYNC_FLUSH);
  return status == Z_OK && stream.avail_in == 0 && stream.avail_out == 1 &&
         std::string_view(text).substr(0, piece.size()) == piece;
}

void AppendBigEndian(std::string& out, uLong value) {
  for (const int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

std::string SavePacking::Pack(const std::string& key, std::string_view json) {
  Packed& last = g_Packed[key];
  Packed next;
  next.text = json;
  next.stream.reserve(std::max(last.stream.size(), json.size() / 4) + kPieceBytes);
  next.stream += kPackedMark;
  next.stream += kStreamHead;
  uLong adler = adler32(0, nullptr, 0);
  for (size_t at = 0, index = 0; at < json.size(); at += kPieceBytes, ++index) {
    const std::string_view piece = json.substr(at, kPieceBytes);
    Piece packed;
    if (index < last.pieces.size() && std::string_view(last.text).substr(at, kPieceBytes) == piece) {
      const size_t start = index == 0 ? kPackedMark.size() + kStreamHead.size() : last.pieces[index - 1].end;
      next.stream.append(last.stream, start, last.pieces[index].end - start);
      packed.adler = last.pieces[index].adler;
    } else {
      const size_t start = next.stream.size();
      FixedDeflate::AppendPiece(piece, next.stream);
      if (!Inflates(std::string_view(next.stream).substr(start), piece)) {
        g_Packed.erase(key);
        return "";
      }
      packed.adler = adler32(adler32(0, nullptr, 0), In(piece), static_cast<uInt>(piece.size()));
    }
    packed.end = next.stream.size();
    next.pieces.push_back(packed);
    adler = adler32_combine(adler, packed.adler, static_cast<z_off_t>(piece.size()));
  }

  std::string text = next.stream;
  text += kStreamEnd;
  AppendBigEndian(text, adler);
  next.length = last.length;
  if (text.size() > next.length || next.length - text.size() > kPackMostFill)
    next.length = text.size() + kPackRoomToGrow;
  text.resize(next.length, '\0');
  last = std::move(next);
  return text;
}

bool SavePacking::IsPacked(std::string_view plain) { return plain.starts_with(kPackedMark); }

std::string SavePacking::Unpack(std::string_view plain) {
  if (!IsPacked(plain)) return std::string(plain);
  z_stream& stream = Inflater();
  stream.next_in = In(plain.substr(kPackedMark.size()));
  stream.avail_in = static_cast<uInt>(plain.size() - kPackedMark.size());
  std::string json;
  int status = Z_OK;
  // A record packs to a fifth of its text or so: room for four times the packed length, doubled while it is short.
  size_t room = std::max<size_t>(4 * plain.size(), kLeastRoom);
  while (status == Z_OK) {
    const size_t done = json.size();
    json.resize(done + room);
    stream.next_out = reinterpret_cast<Bytef*>(json.data() + done);
    stream.avail_out = static_cast<uInt>(room);
    room = json.size();
    status = inflate(&stream, Z_NO_FLUSH);
    json.resize(json.size() - stream.avail_out);
  }
  // Only the fill may follow the stream.
  const std::string_view rest(reinterpret_cast<const char*>(stream.next_in), stream.avail_in);
  if (status != Z_STREAM_END || rest.find_first_not_of('\0') != std::string_view::npos) return "";
  return json;
}

void SavePacking::Forget(const std::string& key) { g_Packed.erase(key); }

void SavePacking::ForgetAll() { g_Packed.clear(); }
