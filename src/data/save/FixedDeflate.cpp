#include "data/save/FixedDeflate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Matches of four bytes or more pay for themselves in the fixed code. A few tries along a hash chain find most of what
// a record repeats: its keys and the shape of its entries.
constexpr size_t kLeastMatch = 4, kMostMatch = 258, kGoodMatch = 64, kMostDistance = 8192;
constexpr int kMostTries = 4, kHashBits = 12;

constexpr uint32_t Reversed(uint32_t code, int length) {
  uint32_t reversed = 0;
  for (int i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
  return reversed;
}

// A code with its bits in the order they are written, the lowest first.
struct Code {
  uint16_t bits = 0;
  uint8_t length = 0;
};

constexpr uint16_t kEndOfBlock = 256, kFirstLength = 257;

// The fixed code of each literal, the end of a block and each length.
constexpr std::array<Code, 288> kSymbolCodes = [] {
  std::array<Code, 288> codes{};
  for (uint32_t symbol = 0; symbol < codes.size(); ++symbol) {
    const auto [code, length] = symbol < 144   ? std::pair(0x30 + symbol, 8)
                                : symbol < 256 ? std::pair(0x190 + symbol - 144, 9)
                                : symbol < 280 ? std::pair(symbol - 256, 7)
                                               : std::pair(0xC0 + symbol - 280, 8);
    codes[symbol] = {static_cast<uint16_t>(Reversed(code, length)), static_cast<uint8_t>(length)};
  }
  return codes;
}();

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                    33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The length code of each match length.
constexpr std::array<uint8_t, kMostMatch + 1> kLengthCodes = [] {
  std::array<uint8_t, kMostMatch + 1> codes{};
  for (size_t code = 0; code + 1 < kLengthBase.size(); ++code) {
    for (size_t length = kLengthBase[code]; length < kLengthBase[code] + (1u << kLengthExtra[code]); ++length) {
      codes[length] = static_cast<uint8_t>(code);
    }
  }
  codes[kMostMatch] = kLengthBase.size() - 1;
  return codes;
}();

class BitWriter {
 public:
  explicit BitWriter(std::string& out) : m_Out(out) {}

  void Put(uint32_t bits, int length) {
    m_Bits |= static_cast<uint64_t>(bits) << m_Count;
    m_Count += length;
    if (m_Count >= 32) {
      const uint32_t word = static_cast<uint32_t>(m_Bits);
      const char bytes[] = {static_cast<char>(word), static_cast<char>(word >> 8), static_cast<char>(word >> 16),
                            static_cast<char>(word >> 24)};
      m_Out.append(bytes, sizeof(bytes));
      m_Bits >>= 32;
      m_Count -= 32;
    }
  }
  void Put(const Code& code) { Put(code.bits, code.length); }

  // Fills the last byte with zero bits.
  void EndByte() {
    for (; m_Count > 0; m_Count -= 8, m_Bits >>= 8) m_Out += static_cast<char>(m_Bits);
    m_Bits = 0;
    m_Count = 0;
  }

 private:
  std::string& m_Out;
  uint64_t m_Bits = 0;
  int m_Count = 0;
};

uint32_t Load32(const char* at) {
  uint32_t word = 0;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

uint64_t Load64(const char* at) {
  uint64_t word = 0;
  std::memcpy(&word, at, sizeof(word));
  return word;
}

size_t HashAt(const char* at) { return (Load32(at) * 2654435761u) >> (32 - kHashBits); }

// How many bytes from `a` on are alike to those from `b` on, at most `most`.
size_t MatchLength(const char* a, const char* b, size_t most) {
  size_t length = 0;
  for (; length + 8 <= most; length += 8) {
    if (const uint64_t differ = Load64(a + length) ^ Load64(b + length); differ != 0) {
      return length + static_cast<size_t>(std::countr_zero(differ)) / 8;
    }
  }
  while (length < most && a[length] == b[length]) ++length;
  return length;
}

// Hash chains over the positions of one piece after another. A position is its piece's first one plus its place in
// it, so an entry of an earlier piece is below the piece's first one and the table need not be cleared between pieces.
struct Chains {
  std::array<uint32_t, size_t{1} << kHashBits> heads{};
  std::vector<uint32_t> earlier;  // By the place in the piece: the position that the same hash had before it.
  uint32_t first = 1;

  void Start(size_t length) {
    if (first > (uint32_t{1} << 31)) {
      heads.fill(0);
      first = 1;
    }
    if (earlier.size() < length) earlier.resize(length);
  }
  void Finish(size_t length) { first += static_cast<uint32_t>(length) + 1; }

  // The position that had the hash before.
  uint32_t Insert(std::string_view text, size_t at) {
    uint32_t& head = heads[HashAt(text.data() + at)];
    const uint32_t before = head;
    earlier[at] = before;
    head = first + static_cast<uint32_t>(at);
    return before;
  }
};

void PutMatch(BitWriter& bits, size_t length, size_t distance) {
  const uint8_t lengthCode = kLengthCodes[length];
  bits.Put(kSymbolCodes[kFirstLength + lengthCode]);
  bits.Put(static_cast<uint32_t>(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
  const size_t distanceCode =
      std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) - kDistanceBase.begin() - 1;
  bits.Put(Reversed(static_cast<uint32_t>(distanceCode), 5), 5);
  bits.Put(static_cast<uint32_t>(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
}

}  // namespace

void FixedDeflate::AppendPiece(std::string_view text, std::string& out) {
  static Chains chains;
  chains.Start(text.size());
  BitWriter bits(out);
  // Not the last block, in the fixed code.
  bits.Put(0b010, 3);
  for (size_t at = 0; at < text.size();) {
    size_t bestLength = 0, bestDistance = 0;
    if (at + kLeastMatch <= text.size()) {
      const size_t most = std::min(kMostMatch, text.size() - at);
      uint32_t candidate = chains.Insert(text, at);
      for (int tries = 0; tries < kMostTries && candidate >= chains.first; ++tries) {
        const size_t from = candidate - chains.first;
        if (at - from > kMostDistance) break;
        if (text[from + bestLength] == text[at + bestLength]) {
          const size_t length = MatchLength(text.data() + from, text.data() + at, most);
          if (length > bestLength) {
            bestLength = length;
            bestDistance = at - from;
            if (length >= kGoodMatch || length == most) break;
          }
        }
        candidate = chains.earlier[from];
      }
    }
    if (bestLength < kLeastMatch) {
      bits.Put(kSymbolCodes[static_cast<unsigned char>(text[at])]);
      ++at;
      continue;
    }
    PutMatch(bits, bestLength, bestDistance);
    const size_t end = at + bestLength;
    for (++at; at < end && at + kLeastMatch <= text.size(); ++at) chains.Insert(text, at);
    at = end;
  }
  chains.Finish(text.size());
  bits.Put(kSymbolCodes[kEndOfBlock]);
  // An empty stored block, which begins at the next whole byte.
  bits.Put(0b000, 3);
  bits.EndByte();
  out.append("\0\0\xFF\xFF", 4);
}
