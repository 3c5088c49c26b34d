#include "data/save/SavePacking.h"

#include <zlib.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// A zero byte and the form's number.
constexpr std::string_view kPackedMark("\0\1", 2);
constexpr size_t kPackRoomToGrow = 24, kPackMostFill = 96;
// The zlib form, whose check sum finds a damaged stream. The quickest level packs a record within a few per cent of the
// best, and a window of 8 KB reaches the entries that a record repeats: a pass packs each record it writes. Reading
// takes any window.
constexpr int kPackLevel = 1, kPackWindowBits = 13, kPackMemory = 7, kUnpackWindowBits = 15;

constexpr size_t kLeastRoom = 1024;

std::map<std::string, size_t> g_PackedLengths;

// Kept from one text to the next, which spares setting its tables up for each.
z_stream& Deflater() {
  static z_stream* stream = [] {
    auto* made = new z_stream{};
    if (deflateInit2(made, kPackLevel, Z_DEFLATED, kPackWindowBits, kPackMemory, Z_FIXED) != Z_OK) {
      throw std::runtime_error("deflate cannot start");
    }
    return made;
  }();
  deflateReset(stream);
  return *stream;
}

// One per thread, as the save thread reads back what it packs while the game may be loading.
z_stream& Inflater() {
  struct Kept {
    z_stream stream{};
    bool ready = inflateInit2(&stream, kUnpackWindowBits) == Z_OK;
    ~Kept() {
      if (ready) inflateEnd(&stream);
    }
  };
  thread_local Kept kept;
  if (!kept.ready || inflateReset(&kept.stream) != Z_OK) throw std::runtime_error("inflate cannot start");
  return kept.stream;
}

}  // namespace

std::string SavePacking::Pack(const std::string& key, std::string_view json) {
  z_stream& stream = Deflater();
  std::string packed(kPackedMark);
  packed.resize(kPackedMark.size() + deflateBound(&stream, json.size()));
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(json.data()));
  stream.avail_in = static_cast<uInt>(json.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data() + kPackedMark.size());
  stream.avail_out = static_cast<uInt>(packed.size() - kPackedMark.size());
  const int status = deflate(&stream, Z_FINISH);
  packed.resize(packed.size() - stream.avail_out);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate did not finish");

  size_t& length = g_PackedLengths[key];
  if (packed.size() > length || length - packed.size() > kPackMostFill) length = packed.size() + kPackRoomToGrow;
  packed.resize(length, '\0');
  return packed;
}

bool SavePacking::IsPacked(std::string_view plain) { return plain.starts_with(kPackedMark); }

std::string SavePacking::Unpack(std::string_view plain) {
  if (!IsPacked(plain)) return std::string(plain);
  z_stream& stream = Inflater();
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data() + kPackedMark.size()));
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

void SavePacking::Forget(const std::string& key) { g_PackedLengths.erase(key); }

void SavePacking::ForgetAll() { g_PackedLengths.clear(); }
