#include "core/JsonUtil.h"

#include "core/EngineExtensions.h"
#include "support/TestSupport.h"

namespace {

ENUM(EMood, Calm, Glad = 5)

struct Item {
  int Count = 7;
  int count = 8;
  FIELDS(Count, count)
};

struct Record {
  std::string name = "unnamed";
  int64_t big = 0;
  float ratio = 0;
  bool flag = false;
  EMood mood = EMood::Calm;
  std::optional<std::string> note;
  Shared<Item> item;
  std::vector<int> numbers;
  OrderedMap<std::string, Item> byName;
  OrderedMap<int, float> byNumber;
  FIELDS(name, big, ratio, flag, mood, note, item, numbers, byName, byNumber)
};

struct Chain {
  Shared<Chain> next;
  FIELDS(next)
};

// Lists and maps whose entries are records, as a saved record keeps them.
struct Shelf {
  std::string name;
  std::vector<Shared<Item>> items;
  OrderedMap<std::string, Shared<Item>> byName;
  std::vector<Item> plain;
  std::vector<std::vector<int>> rows;
  FIELDS(name, items, byName, plain, rows)
};

// A damaged save text is read in part, as the sound `kept` reads, cut short or not as `cut` says, and it is told.
template <class T>
void ExpectReadInPart(const std::string& text, const std::string& kept, bool cut, T& read) {
  CapturedLog log;
  T expected;
  const JsonUtil::Fitted fitted = JsonUtil::ReadWhatFits(text, ValueOf(read), "Save");
  ASSERT_TRUE(JsonUtil::Read(kept, ValueOf(expected)));
  EXPECT_TRUE(fitted.read);
  EXPECT_FALSE(fitted.whole);
  EXPECT_EQ(fitted.cut, cut);
  EXPECT_EQ(JsonUtil::ToJson(read), JsonUtil::ToJson(expected));
  EXPECT_GT(log.Count("Save "), 0);
}

TEST(JsonUtil, WritesBackExactlyWhatItRead) {
  const std::string text =
      R"({"name":"旅\"行\n","big":-9223372036854775808,"ratio":0.1,"flag":true,"mood":5,"note":"","item":null,)"
      R"("numbers":[3,1],"byName":{"z":{"Count":1,"count":2}," a":{"Count":7,"count":8}},)"
      R"("byNumber":{"9":2.0,"-1":3.4028235e+38,"4":"NaN","5":"-Infinity"}})";
  EXPECT_EQ(JsonUtil::ToJson(JsonUtil::FromJson<Record>(text)), text);
  EXPECT_EQ(JsonUtil::FromJson<Record>(R"({"big":9223372036854775807})")->big, INT64_MAX);
}

TEST(JsonUtil, MatchesKeysExactlyThenIgnoringCase) {
  const auto record = JsonUtil::FromJson<Record>(
      "\xEF\xBB\xBF"
      R"({"BIG":"12","stranger":{"a":[1,{"big":2}]},"Mood":"Glad","item":{"count":1},"note":null,"numbers":null})");
  EXPECT_EQ(record->big, 12);
  EXPECT_EQ(record->name, "unnamed");
  EXPECT_EQ(record->mood, EMood::Glad);
  EXPECT_EQ(record->item->Count, 7);
  EXPECT_EQ(record->item->count, 1);
  EXPECT_FALSE(record->note);
}

TEST(JsonUtil, AddsToAListThatHasEntries) {
  Record record{.numbers = {1}};
  ASSERT_TRUE(JsonUtil::Read(R"({"numbers":[2]})", ValueOf(record)));
  EXPECT_THAT(record.numbers, testing::ElementsAre(1, 2));
}

TEST(JsonUtil, BadTextGivesNothingAndOneLineThatDoesNotQuoteIt) {
  const std::vector<std::string> texts{"{",
                                       "[]",
                                       R"({"name":"secret)",
                                       R"({"name":["secret"]})",
                                       R"({"big":"secret"})",
                                       R"({"big":9223372036854775808})",
                                       R"({"big":1.5})",
                                       R"({"big":null})",
                                       R"({"ratio":1e39})",
                                       R"({"mood":"secret"})",
                                       R"({"numbers":[2147483648]})",
                                       R"({"byNumber":{"secret":1}})",
                                       "{} secret",
                                       "{\"name\":\"\xff\"}",
                                       R"({"stranger":)" + std::string(1000000, '[')};
  for (const std::string& text : texts) {
    CapturedLog log;
    EXPECT_FALSE(JsonUtil::FromJson<Record>(text, "Save")) << text.substr(0, 40);
    EXPECT_EQ(log.Count("Save-----json"), 1);
    EXPECT_FALSE(log.Contains("secret"));
  }
  EXPECT_FALSE(JsonUtil::FromJson<Record>(""));
  EXPECT_FALSE(JsonUtil::FromJson<Record>("null"));
}

TEST(JsonUtil, IndentsOnlyWhenAskedAndNotOverruled) {
  const OrderedMap<std::string, std::vector<int>> value{{"a", {1}}, {"b", {}}};
  EXPECT_EQ(JsonUtil::ToJson(value, true), "{\n  \"a\": [\n    1\n  ],\n  \"b\": []\n}");
  EXPECT_EQ(JsonUtil::ToJson(value, true, "", true), R"({"a":[1],"b":[]})");
  EXPECT_EQ(JsonUtil::ToJson(Shared<Item>()), "");
}

// Texts are looked at eight bytes at a time: a byte to escape is found wherever it stands in a word or in the last few,
// and in keys as in values.
TEST(JsonUtil, EscapesEachByteThatNeedsItWhereverItStands) {
  const std::pair<char, std::string> escapes[] = {{'"', "\\\""},       {'\\', "\\\\"},      {'\n', "\\n"},
                                                  {'\x01', "\\u0001"}, {'\x1f', "\\u001f"}, {'\xff', "\uFFFD"}};
  for (const auto& [byte, escaped] : escapes) {
    for (size_t length = 1; length <= 17; ++length) {
      for (size_t at = 0; at < length; ++at) {
        std::string text(length, '~');
        text[at] = byte;
        const std::string quoted = "\"" + std::string(at, '~') + escaped + std::string(length - at - 1, '~') + "\"";
        EXPECT_EQ(JsonUtil::ToJson(OrderedMap<std::string, std::string>{{text, text}}),
                  "{" + quoted + ":" + quoted + "}")
            << static_cast<int>(byte) << " at " << at << " of " << length;
      }
    }
  }
  // UTF-8 stands as it is, from the least code of each length to the greatest; what only looks like it is replaced:
  // a shorter form than needed, a surrogate, a code beyond U+10FFFF, a sequence cut short, a stray continuation.
  const std::pair<std::string, std::string> texts[] = {{"", ""},
                                                       {" !#[]}\x7f\u65c5~", " !#[]}\x7f\u65c5~"},
                                                       {"\u0080\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010FFFF",
                                                        "\u0080\u07ff\u0800\ud7ff\ue000\uffff\U00010000\U0010FFFF"},
                                                       {"a\xC0\x80z", "a\uFFFD\uFFFDz"},
                                                       {"a\xE0\x9F\xBFz", "a\uFFFD\uFFFD\uFFFDz"},
                                                       {"a\xED\xA0\x80z", "a\uFFFD\uFFFD\uFFFDz"},
                                                       {"a\xF0\x8F\xBF\xBFz", "a\uFFFD\uFFFD\uFFFD\uFFFDz"},
                                                       {"a\xF4\x90\x80\x80z", "a\uFFFD\uFFFD\uFFFD\uFFFDz"},
                                                       {"a\xE6\x97z", "a\uFFFDz"},
                                                       {"\xE6\x97", "\uFFFD"},
                                                       {"a\x80z", "a\uFFFDz"}};
  for (const auto& [text, written] : texts) {
    EXPECT_EQ(JsonUtil::ToJson(std::vector<std::string>{text}), "[\"" + written + "\"]") << text;
  }
}

TEST(JsonUtil, TextThatIsNotUtf8CanStillBeReadBack) {
  EXPECT_EQ(JsonUtil::FromJson<Record>(JsonUtil::ToJson(Record{.name = "a\xff"}))->name, "a\uFFFD");
}

TEST(JsonUtil, ADamagedTextIsReadAsFarAsItGoes) {
  struct Case {
    std::string text;
    std::string kept;  // What the record holds beside its defaults, as a sound text.
    bool cut = false;
  };
  const std::vector<Case> cases = {
      {R"({"name":"trip","big":NaN,"flag":true})", R"({"name":"trip","flag":true})"},
      // An amount kept as text reads an infinity as a number beyond any count.
      {R"({"big":Infinity,"note":Infinity,"ratio":-Infinity,"name":"x"})", R"({"note":"1e400","name":"x"})"},
      {R"({"note":-Infinity,"numbers":[1,NaN,2,Infinity],"byNumber":{"1":NaN,"2":2.5}})",
       R"({"note":"-1e400","numbers":[1,2],"byNumber":{"2":2.5}})"},
      {R"({"big":12x3,"name":tru,"numbers":[1,-,2],"flag":true})", R"({"numbers":[1,2],"flag":true})"},
      {R"({"name":"a\q","big":07,"ratio":1.,"mood":"Glad","note":"\ud800x"})", R"({"mood":5,"note":"�x"})"},
      {R"({"name":["x"],"big":"many","numbers":{"a":1},"item":3,"flag":true})", R"({"flag":true})"},
      // Cut short, or broken off: what was read before stays, and a number that touches the end may have been cut.
      {R"({"name":"trip","numbers":[3,1)", R"({"name":"trip","numbers":[3]})", true},
      {R"({"name":"trip","big":42)", R"({"name":"trip"})", true},
      {R"({"name":"trip","flag":true)", R"({"name":"trip"})", true},
      {R"({"name":"trip","item":{"Count":5},"byName":{"a":{"Count":1,"count":2},"b":{"Cou)",
       R"({"name":"trip","item":{"Count":5},"byName":{"a":{"Count":1,"count":2},"b":{}}})", true},
      {R"({"name":"trip","note":"half)", R"({"name":"trip"})", true},
      {R"({"name":"trip" "big":42})", R"({"name":"trip"})", true},
      {R"({"name":"trip","big":42,})", R"({"name":"trip","big":42})", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    Record read;
    ExpectReadInPart(each.text, each.kept, each.cut, read);
  }

  // A sound text reads whole, and one that gives nothing is not read.
  Record record;
  const auto whole = JsonUtil::ReadWhatFits(R"({"name":"trip","numbers":[1]})", ValueOf(record));
  EXPECT_TRUE(whole.read && whole.whole && !whole.cut);
  EXPECT_THAT(whole.fields, testing::ElementsAre("name", "numbers"));
  for (const char* nothing : {"{", R"({"name":"tr)", R"({"name":)", "NaN", "not a record", "[1]", ""}) {
    Record empty;
    EXPECT_FALSE(JsonUtil::ReadWhatFits(nothing, ValueOf(empty)).read) << nothing;
  }
  Record deep;
  EXPECT_FALSE(JsonUtil::ReadWhatFits(R"({"stranger":)" + std::string(1000000, '['), ValueOf(deep)).whole);
}

TEST(JsonUtil, ASavedEntryOfTheWrongKindAKeyThatComesTwiceOrAnEndlessTextIsDamage) {
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  const std::string longName(3000, 'n'), longKey(1025, 'k');
  // 1023 bytes, then a character of three that the bound falls within.
  const std::string cutWithin = std::string(1023, 'a') + "旅" + "行";
  struct Case {
    std::string text;
    std::string kept;  // What the shelf holds, as a sound text.
    bool cut = false;
  };
  const std::vector<Case> cases = {
      // An entry that is not of its list's or map's kind is left out, however deep it goes.
      {R"({"items":[1,{"Count":1}],"byName":{"a":1,"b":{"Count":2}},"plain":[1,{"Count":3}]})",
       R"({"items":[{"Count":1}],"byName":{"b":{"Count":2}},"plain":[{"Count":3}]})"},
      {R"({"items":["x"],"byName":{"a":"x"},"plain":["x",{}],"rows":["x",[1]]})", R"({"plain":[{}],"rows":[[1]]})"},
      {R"({"items":[[[]],{}],"byName":{"a":[[]]},"plain":[[[]]],"rows":[[[]],[2,[3],4]]})",
       R"({"items":[{}],"rows":[[],[2,4]]})"},
      {R"({"name":"n","items":[)" + deep + R"(,{"Count":1}],"byName":{"a":)" + deep + R"(,"b":{}},"rows":[[1]]})",
       R"({"name":"n","items":[{"Count":1}],"byName":{"b":{}},"rows":[[1]]})"},
      {R"({"name":"n","items":[{"Count":1},)" + std::string(10000, '['), R"({"name":"n","items":[{"Count":1}]})", true},
      // Of a key that comes twice, in either case, the first stays.
      {R"({"name":"first","items":[],"name":"second","NAME":"third"})", R"({"name":"first"})"},
      {R"({"byName":{"a":{"Count":1,"Count":2},"b":{},"a":{"count":3}},"rows":[[1]],"rows":[[2]]})",
       R"({"byName":{"a":{"Count":1},"b":{}},"rows":[[1]]})"},
      // A text beyond any that the game saves is cut, at a character; such a key is passed over with its value.
      {R"({"name":")" + longName + R"("})", R"({"name":")" + longName.substr(0, JsonUtil::kMaxSavedText) + R"("})"},
      {R"({"name":")" + cutWithin + R"("})", R"({"name":")" + std::string(1023, 'a') + R"("})"},
      {R"({"byName":{")" + longKey + R"(":{"Count":1},"b":{}}})", R"({"byName":{"b":{}}})"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text.substr(0, 80));
    Shelf read, strict;
    ExpectReadInPart(each.text, each.kept, each.cut, read);
    for (const auto& item : read.items) EXPECT_TRUE(item);
    for (const auto& [key, item] : read.byName) EXPECT_TRUE(item) << key;
    EXPECT_FALSE(
        JsonUtil::Read(each.text, ValueOf(strict), "Save", JsonUtil::NullEntries::Drop, JsonUtil::kMaxSavedText));
  }
  // Texts of any length are read where no bound is asked for, as in the tables.
  Shelf table;
  EXPECT_TRUE(JsonUtil::Read(R"({"name":")" + longName + R"("})", ValueOf(table)));
  EXPECT_EQ(table.name, longName);
}

TEST(JsonUtil, ClonesDeeplyAndRefusesCycles) {
  const Record original{.item = MakeShared<Item>()};
  CloneObj(original)->item->Count = 1;
  EXPECT_EQ(original.item->Count, 7);

  const auto ring = MakeShared<Chain>();
  ring->next = ring;
  EXPECT_THROW(JsonUtil::ToJson(ring), std::runtime_error);
  ExpectedError error("Clone 失败 ");
  EXPECT_FALSE(CloneObj(ring));
  ring->next = nullptr;
}

}  // namespace
