#include "data/save/SaveLayout.h"

#include <gtest/gtest.h>

namespace {

// Without the blanks before the closing brace.
std::string Unfilled(const std::string& stored) {
  return stored.size() < 2 ? stored : stored.substr(0, stored.find_last_not_of(' ', stored.size() - 2) + 1) + "}";
}

class SaveLayoutTest : public testing::Test {
 protected:
  void SetUp() override { SaveLayout::ForgetAll(); }
  void TearDown() override { SaveLayout::ForgetAll(); }
};

// Successive texts of one record: each is stored with what changed at its end, and reads back as it was written.
TEST_F(SaveLayoutTest, WhatChangedIsStoredLastAndReadsBackInItsOwnOrder) {
  const struct {
    std::string text;
    std::string storedEnd;  // How the stored text ends, its note included.
  } passes[] = {
      {R"({"id":"a","n":{"x":1,"y":2,"z":3,"w":4},"l":[1,2,3,4,5],"s":"q"})", R"("s":"q"})"},
      {R"({"id":"a","n":{"x":9,"y":2,"z":3,"w":4},"l":[1,2,3,4,5],"s":"q"})",
       R"("n":{"y":2,"z":3,"w":4,"x":9},"SaveOrder":{"n":[0],"":[1]}})"},
      {R"({"id":"a","n":{"x":10,"y":2,"z":3,"w":4},"l":[1,7,3,4,5],"s":"q"})",
       R"("n":{"y":2,"z":3,"w":4,"x":10},"l":[1,3,4,5,7],"SaveOrder":{"n":[0],"l":[1],"":[1,2]}})"},
      // A new entry and one gone: the rest keep their places.
      {R"({"id":"a","n":{"x":10,"y":2,"w":4,"v":0},"l":[1,7,3,4,5],"s":"q"})",
       R"("l":[1,3,4,5,7],"n":{"y":2,"w":4,"x":10,"v":0},"SaveOrder":{"n":[0,3],"l":[1],"":[2,1]}})"},
      // Texts that are not arranged: a small or empty record, and an indented one.
      {R"({"id":"b"})", R"({"id":"b"})"},
      {"{}", "{}"},
      {"{\n  \"id\": \"a\"\n}", "{\n  \"id\": \"a\"\n}"},
      {R"({"id":"a","n":{"x":1,"y":2,"z":3,"w":4}})", R"({"id":"a","n":{"x":1,"y":2,"z":3,"w":4}})"},
  };
  for (const auto& [text, storedEnd] : passes) {
    const std::string stored = SaveLayout::Arrange("R", text);
    EXPECT_TRUE(Unfilled(stored).ends_with(storedEnd)) << stored;
    // Only the note is added, before the closing brace.
    const size_t note = stored.find(",\"SaveOrder\"");
    EXPECT_EQ(note == std::string::npos ? stored.size() : note + 1, text.size()) << stored;
    EXPECT_EQ(SaveLayout::Restore(stored), text);
    // Members added after the record was arranged stay where they are.
    const std::string withPass = stored.substr(0, stored.rfind('}')) + ",\"SavePass\":5}";
    if (stored.starts_with("{\"")) {
      EXPECT_EQ(SaveLayout::Restore(withPass), text.substr(0, text.rfind('}')) + ",\"SavePass\":5}");
    }
  }
}

// The database rewrites a record whose length changes whole, so an arranged text keeps its length while it can.
TEST_F(SaveLayoutTest, AnArrangedTextKeepsItsLengthWhileItGrowsOrShrinksALittle) {
  const auto text = [](size_t length) { return R"({"a":")" + std::string(length, 'x') + R"(","b":2,"c":3,"d":4})"; };
  SaveLayout::Arrange("R", text(10));
  const size_t first = SaveLayout::Arrange("R", text(11)).size();
  const struct {
    size_t length;
    bool same;
  } passes[] = {{12, true}, {35, true}, {36, false}, {37, true}, {300, false}, {228, true}, {227, false}};
  size_t last = first;
  for (const auto& [length, same] : passes) {
    const std::string stored = SaveLayout::Arrange("R", text(length));
    EXPECT_EQ(stored.size() == last, same) << length << " " << stored;
    EXPECT_EQ(SaveLayout::Restore(stored), text(length));
    last = stored.size();
  }
}

TEST_F(SaveLayoutTest, EachRecordKeepsItsOwnLayoutUntilItIsForgotten) {
  const std::string first = R"({"a":1,"b":2,"c":3,"d":4})", second = R"({"a":5,"b":2,"c":3,"d":4})";
  SaveLayout::Arrange("R", first);
  SaveLayout::Arrange("S", second);
  EXPECT_NE(SaveLayout::Arrange("R", second), second);
  EXPECT_EQ(SaveLayout::Arrange("S", second), second);
  SaveLayout::Forget("R");
  EXPECT_EQ(SaveLayout::Arrange("R", first), first);
}

// A note that does not fit its text leaves the text as it stands, to be read in its stored order.
TEST_F(SaveLayoutTest, ANoteThatDoesNotFitLeavesTheText) {
  for (const std::string text : {
           R"({"a":1,"b":2,"SaveOrder":{"":[2]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":[0,0]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":[0,1,0]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":[-1]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":["0"]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":0}})",
           R"({"a":1,"b":2,"SaveOrder":[0]})",
           R"({"a":1,"b":{"c":1},"SaveOrder":{"b":[1]}})",
           R"({"a":1,"b":2,"SaveOrder":{"":[0})",
           R"({"a":"}","b":2,"SaveOrder")",
           R"({"a":1, "b":2,"SaveOrder":{"":[0]}})",
           R"([1,2])",
           "",
       }) {
    EXPECT_EQ(SaveLayout::Restore(text), text);
  }
  EXPECT_EQ(SaveLayout::Restore(R"({"a":"\"}","b":[1,2],"SaveOrder":{"b":[0],"":[0]}})"), R"({"b":[2,1],"a":"\"}"})");
}

// Texts hold quotes, backslashes and brackets of their own: an entry ends only where its value does.
TEST_F(SaveLayoutTest, QuotesBackslashesAndBracketsInTextsStayInTheirEntries) {
  for (const std::string value : {R"("a\\")", R"("\\\"]}")", R"("\\\\")", R"("[{\"x\":\\}]")", R"("")", R"("\"")"}) {
    const std::string first = R"({"k":[)" + value + R"(,"b",{"c":)" + value + R"(},"d"],"e":1,"f":2,"g":3})";
    const std::string second = R"({"k":[)" + value + R"(,"b",{"c":"x"},"d"],"e":1,"f":2,"g":)" + value + "}";
    SaveLayout::ForgetAll();
    EXPECT_EQ(SaveLayout::Arrange("R", first), first);
    const std::string stored = SaveLayout::Arrange("R", second);
    // The changed entry of the list and the changed member move to the end, whole.
    EXPECT_TRUE(Unfilled(stored).ends_with(R"({"c":"x"}],"g":)" + value + R"(,"SaveOrder":{"k":[2],"":[0,3]}})"))
        << stored;
    EXPECT_EQ(SaveLayout::Restore(stored), second) << stored;
  }
}

}  // namespace
