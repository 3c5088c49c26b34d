#include "data/save/SavePacking.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "data/save/FixedDeflate.h"

namespace {

class SavePackingTest : public testing::Test {
 protected:
  void SetUp() override { SavePacking::ForgetAll(); }
  void TearDown() override { SavePacking::ForgetAll(); }

  // Letters that hardly compress, so that a packed text follows the length of its text.
  static std::string Scrambled(size_t length, uint32_t seed = 1) {
    std::string text;
    for (size_t i = 0; i < length; ++i) {
      seed = seed * 1664525u + 1013904223u;
      text += static_cast<char>('a' + (seed >> 24) % 26);
    }
    return text;
  }

  static size_t SharedStart(const std::string& a, const std::string& b) {
    return std::ranges::mismatch(a, b).in1 - a.begin();
  }
};

TEST_F(SavePackingTest, APackedTextUnpacksToItsTextAndAnyOtherReadsAsItStands) {
  const std::string large = R"({"datas":{)" + Scrambled(20000) + R"(":1},"SavePass":12})";
  for (const std::string& text :
       {std::string(), std::string("{}"), std::string(R"({"name":"旅行社 \"Sunny\"","n":-1})"),
        std::string("{\n  \"a\": 1\n}"), large}) {
    const std::string packed = SavePacking::Pack("R", text);
    EXPECT_TRUE(SavePacking::IsPacked(packed));
    EXPECT_EQ(SavePacking::Unpack(packed), text);
    EXPECT_FALSE(SavePacking::IsPacked(text));
    EXPECT_EQ(SavePacking::Unpack(text), text) << "a text of an earlier version";
  }
  EXPECT_LT(SavePacking::Pack("S", R"({"l":[)" + std::string(3000, '7') + "]}").size(), 100u);
}

// A pass packs only the pieces of a text that changed and keeps the packed bytes of the others, whatever the change:
// in the first piece, the middle or the last, growing or shrinking across pieces, or none. The entries repeat, so a
// kept piece that leant on the text before it would read wrongly after a change there.
TEST_F(SavePackingTest, SuccessiveTextsOfAKeyUnpackToEachText) {
  std::string start = R"({"datas":[)";
  for (int i = 0; i < 60; ++i) start += fmt::format(R"({{"id":{},"name":"shop {}","takings":{}}},)", i, i % 7, i * 31);
  const auto changed = [&](size_t at, std::string_view by) {
    return start.substr(0, at) + std::string(by) + start.substr(at);
  };
  const std::string passes[] = {
      start,
      changed(1, "1"),
      changed(1500, "2"),
      changed(1500, "2"),
      changed(1500, "333") + Scrambled(900, 3),
      changed(2100, "4").substr(0, 2300),
      start.substr(0, 2048),
      start.substr(0, 1000),
      start + R"("SavePass":3})",
      "",
      start,
  };
  for (const std::string& text : passes) {
    EXPECT_EQ(SavePacking::Unpack(SavePacking::Pack("R", text)), text) << text.size();
  }
}

// A piece reads on its own through a window of the 8 KiB that the stream's header names: every byte value, a run of
// many longest matches, and repeats from nearer and farther than the window. It is read a little at a time, as only
// then does the window hold no more than it names.
TEST_F(SavePackingTest, APieceInflatesAloneWithinTheStreamsWindow) {
  std::string bytes;
  for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 7 % 256);
  const std::string far = Scrambled(300, 5) + Scrambled(8000, 6) + Scrambled(300, 5);
  for (const std::string& text : {std::string("x"), bytes, std::string(1000, 'a'), far}) {
    std::string piece;
    FixedDeflate::AppendPiece(text, piece);
    z_stream stream{};
    ASSERT_EQ(inflateInit2(&stream, -13), Z_OK);
    stream.next_in = reinterpret_cast<Bytef*>(piece.data());
    stream.avail_in = static_cast<uInt>(piece.size());
    std::string out;
    int status = Z_OK;
    while (status == Z_OK && out.size() <= text.size()) {
      char chunk[64];
      stream.next_out = reinterpret_cast<Bytef*>(chunk);
      stream.avail_out = sizeof(chunk);
      status = inflate(&stream, Z_SYNC_FLUSH);
      out.append(chunk, sizeof(chunk) - stream.avail_out);
      if (status == Z_BUF_ERROR && stream.avail_in == 0) break;
    }
    inflateEnd(&stream);
    EXPECT_NE(status, Z_DATA_ERROR) << text.size();
    EXPECT_EQ(stream.avail_in, 0u) << "the piece ends at a whole byte";
    EXPECT_EQ(out, text) << text.size();
  }
}

TEST_F(SavePackingTest, ADamagedPackedTextUnpacksToNothing) {
  const std::string text = R"({"money":1234567,"name":")" + Scrambled(300) + R"("})";
  const std::string packed = SavePacking::Pack("R", text);
  const size_t stream = packed.find_last_not_of('\0') + 1;
  std::string flipped = packed, filled = packed;
  flipped[stream / 2] ^= 0x10;
  filled.back() = 'x';
  for (const std::string& damaged : {flipped, filled, packed.substr(0, stream - 1), packed.substr(0, 2)}) {
    EXPECT_EQ(SavePacking::Unpack(damaged), "");
  }
  EXPECT_EQ(SavePacking::Unpack(packed.substr(0, stream)), text) << "the fill may be missing";
}

// A change leaves the packed bytes before it as they were, and the length stays while it can: the database then
// writes only the pages from the change on.
TEST_F(SavePackingTest, AChangeRewritesOnlyWhatFollowsItAndTheLengthStays) {
  const std::string start = R"({"a":")" + Scrambled(3000) + R"(","count":)";
  std::string last = SavePacking::Pack("R", start + "1}");
  for (const char* count : {"2", "3000", "12345678"}) {
    const std::string packed = SavePacking::Pack("R", start + count + "}");
    EXPECT_EQ(packed.size(), last.size()) << count;
    EXPECT_GE(SharedStart(packed, last), last.size() - 48) << count;
    last = packed;
  }
  const std::string middle = SavePacking::Pack("R", start.substr(0, 1500) + "X" + start.substr(1501) + "1}");
  EXPECT_GE(SharedStart(middle, last), 1000u);

  const struct {
    size_t length;
    bool same;
  } passes[] = {{1000, false}, {1010, true}, {1018, true}, {1040, false}, {980, true}, {950, false}};
  size_t length = 0;
  for (const auto& [textLength, same] : passes) {
    const std::string packed = SavePacking::Pack("S", Scrambled(textLength, 7));
    EXPECT_EQ(packed.size() == length, same) << textLength;
    length = packed.size();
  }
  SavePacking::Forget("S");
  EXPECT_LT(SavePacking::Pack("S", Scrambled(940, 7)).size(), length) << "a forgotten text starts at its own length";
}

}  // namespace
