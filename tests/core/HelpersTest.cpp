// Parsers, arithmetic, texts, random picks and node helpers.

#include "core/EngineExtensions.h"
#include "core/ExtendMethods.h"
#include "core/FileUtil.h"
#include "core/LinkedMap.h"
#include "core/NodeSearch.h"
#include "core/Settings.h"
#include "core/StringUtil.h"
#include "core/Tools.h"
#include "core/math/BigNumber.h"
#include "core/sdk/PlatformBridge.h"
#include "engine/ui/Text.h"
#include "support/TestSupport.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

TEST(Parsers, ReadNumbersOrGiveTheDefault) {
  constexpr int kDefault = 99;
  // ToInt cuts a fraction off where ToLong refuses it, and both want a digit before the point.
  // Only ToFloat takes grouping commas and exponents: "1,000e1" is 10000. The last two rows are
  // one beyond INT32_MAX and one beyond INT64_MAX, where the type that overflows gives the default
  // instead of wrapping.
  const std::tuple<const char*, int, int64_t, float> cases[] = {{" +12 ", 12, 12, 12},
                                                                {"12.7", 12, kDefault, 12.7f},
                                                                {"-3.9", -3, kDefault, -3.9f},
                                                                {"5.", 5, kDefault, 5},
                                                                {".5", kDefault, kDefault, 0.5f},
                                                                {"1,000e1", kDefault, kDefault, 10000},
                                                                {"2147483648", kDefault, 2147483648, 2147483648.0f},
                                                                {"9223372036854775808", kDefault, kDefault, 0x1p63f}};
  for (const auto& [text, asInt, asLong, asFloat] : cases) {
    EXPECT_EQ(std::tuple(ToInt(text, kDefault), ToLong(text, kDefault), ToFloat(text, kDefault)),
              std::tuple(asInt, asLong, asFloat))
        << text;
  }
  // Each of the three readers must fall back to 1, which adds up to 3. "1e99" is well formed but
  // beyond a float.
  for (const char* text : {"", "  ", "abc", "1.2.3", "+-1", "1 2", "nan", "1e99"}) {
    EXPECT_EQ(ToInt(text, 1) + ToLong(text, 1) + ToFloat(text, 1), 3) << text;
  }
}

TEST(MathTools, CalculatesOnMagnitudes) {
  using enum MathOperator;
  // Add works on absolute values: -5 and 3 give 8, and INT64_MIN, whose magnitude does not fit,
  // gives INT64_MAX. A sum that overflows leaves the first operand. Div rounds halves to even, so
  // 3.5 gives 4 and 2.5 gives 2, and 1 / 0 is held at INT64_MAX. SetValue shows the precision of a
  // double: 2^53 + 1 loses its last unit. Reset returns the fourth argument, sign included.
  const std::tuple<int64_t, MathOperator, int64_t, int64_t> cases[] = {{INT64_MAX - 7, Add, 10, INT64_MAX - 7},
                                                                       {-5, Add, 3, 8},
                                                                       {INT64_MIN, Add, 0, INT64_MAX},
                                                                       {5, Release, 8, -3},
                                                                       {7, Div, 2, 4},
                                                                       {5, Div, 2, 2},
                                                                       {1, Div, 0, INT64_MAX},
                                                                       {0, SetValue, (1LL << 53) + 1, 1LL << 53},
                                                                       {0, SetValue, INT64_MAX, INT64_MAX},
                                                                       {1, Reset, 1, -4}};
  for (const auto& [a, op, b, result] : cases) {
    EXPECT_EQ(MathTools::Calculate(a, b, op, -4), result) << a << EnumName(op) << b;
  }
  // 0 / 0 has no value to hold at a limit, so it throws, unlike 1 / 0.
  EXPECT_THROW(MathTools::Calculate(int64_t{0}, int64_t{0}, Div), std::overflow_error);
  // NaN becomes 0, values out of range stop at the nearest int, and 2.5 rounds to the even 2.
  EXPECT_THAT((std::vector{TruncToInt(NAN), TruncToInt(-1e30), CeilToInt(INFINITY), RoundToInt(2.5)}),
              ElementsAre(0, INT32_MIN, INT32_MAX, 2));
}

TEST(Texts, FormatAndAbbreviate) {
  // Arguments are put in one after another, so the "{2}" that came in for {0} is itself replaced
  // by True. A null leaves its mark standing, and a mark with a format is not recognised.
  EXPECT_EQ(MString::Format("{0}/{1}/{2}/{3} {0:F1}", "{2}", nullptr, true, ABNames::ui), "True/{1}/True/ui {0:F1}");
  EXPECT_EQ(MString::Format("{0} {1}", 0.1f, 100.0), "0.1 100");
  // Digits are cut, not rounded: 1999 gives 1.9K, and 999999 stays at 999.9K instead of reaching
  // 1000.0K. Negative numbers show as 0.
  const std::pair<int64_t, const char*> cases[] = {{999, "999"},      {1999, "1.9K"}, {999999, "999.9K"},
                                                   {1000000, "1.0M"}, {-1, "0"},      {INT64_MAX, "9.2Aa"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(_ToBigNumStr(number), text);
  // Thirty-three digits are 111 and ten groups of three, whose unit is Ae. One digit more is past
  // the last unit and gives an empty text.
  EXPECT_EQ(_ToBigNumStr(std::string(33, '1')), "111.1Ae");
  EXPECT_EQ(_ToBigNumStr(std::string(34, '1')), "");
  // The symbol U+2708, a private-use character and an unassigned one go along with the emoji; the
  // space and the accented letter stay.
  EXPECT_EQ(_FilterEmoji("旅😀行\u2708\uE000\u0378 é"), "旅行 é");
  // 3725 seconds are 62 minutes and 5 seconds, or 1 hour and 2 minutes; the second form leaves out
  // the zero days and the seconds.
  EXPECT_EQ(_ToMinSecond(3725) + _ToDayHourMin(3725), "62:051时2分");
  // The text ends in a match, so an empty last part is kept.
  EXPECT_THAT(Split_Regex("a1b22", "[0-9]+"), ElementsAre("a", "b", ""));
  // In the short form each digit stands for two: f008 is ff, 00, 00 and alpha 88.
  EXPECT_EQ(_ToColor("f008"), Color::FromBytes(255, 0, 0, 0x88));
  EXPECT_EQ(Tools::GetColorHex("#nonsense"), Color::Clear());
  // Counted in characters, since a Chinese character takes several bytes in UTF-8.
  EXPECT_EQ(StringUtil::Characters(GenerateChineseWordHelper::GenerateChineseWord(500, 1)).size(), 500u);
}

TEST(BigNumber, IsExactBeyond64Bits) {
  using K_SDKInt::Float;
  using K_SDKInt::Int;
  // Both columns are texts, so each result is compared in its written form: no leading zeros, no
  // trailing zeros in a fraction, no minus on zero. Unreadable input gives 0. Integer division
  // cuts toward zero and the remainder takes the sign of the dividend: -7 / 2 is -3 and leaves -1.
  // A quotient that does not end is cut after 50 places.
  const std::pair<std::string, std::string> cases[] = {{Int(" +007"), "7"},
                                                       {Int("-000"), "0"},
                                                       {Int("12x"), "0"},
                                                       {Int(-7) / 2, "-3"},
                                                       {Int(-7) % 2, "-1"},
                                                       {Int(std::string(30, '9')) + 1, "1" + std::string(30, '0')},
                                                       {Float("1.50"), "1.5"},
                                                       {Float("-0.0"), "0"},
                                                       {2 + Float(0.5f), "2.5"},
                                                       {Float("0.1") - "0.125", "-0.025"},
                                                       {Float("2.5") * 40, "100"},
                                                       {Float(1) / 3, "0." + std::string(50, '3')},
                                                       {Float("-2.9").ToInt(), "-2"}};
  for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
  EXPECT_TRUE(Float("1.9") < "2.1" && Int(-10) < -9);
  EXPECT_THROW(Float(1) / 0, std::domain_error);
}

TEST(RandomPicks, FollowTheWeights) {
  // Each item carries its index as its value, so the thousand picks can be counted by position.
  const auto draw = [](std::vector<int> weights) {
    std::vector<DefaultWeight> items;
    for (int i = 0; i < std::ssize(weights); ++i) items.emplace_back(weights[i], i);
    std::vector<int> counts(weights.size());
    for (const DefaultWeight& pick : _GetRandElementByWeight(items, 1000)) ++counts[pick.As<int>()];
    return counts;
  };
  // With no weight at all the first item is always taken; otherwise an item of weight 0 never is.
  EXPECT_THAT(draw({0, 0, 0}), ElementsAre(1000, 0, 0));
  EXPECT_THAT(draw({0, 5, 0}), ElementsAre(0, 1000, 0));
  EXPECT_NEAR(draw({3, 1})[0], 750, 50);
  // The sum of the two weights does not fit an int; a total that wrapped would upset the even
  // split.
  EXPECT_NEAR(draw({INT32_MAX, INT32_MAX})[0], 500, 50);
  EXPECT_FALSE(_GetRandElementByWeight(std::vector<Shared<DefaultWeight>>()));
}

TEST(RandomPicks, NeverRepeatWhereTheyPromiseNotTo) {
  // The weights are far apart, so picks that did not remove what they took would almost surely
  // give the heavy item twice.
  const std::vector weighted{MakeShared<DefaultWeight>(1, 0), MakeShared<DefaultWeight>(900, 0)};
  // The picks are random, so one good round would prove little.
  for (int i = 0; i < 20; ++i) {
    // More are asked for than there are. Equal values count as one, so the result is 1, 2 and 3.
    EXPECT_THAT(_GetRandElement(std::vector{1, 1, 2, 3}, 5), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(_GetRandElementByWeightAndRemove(weighted, 3), testing::UnorderedElementsAreArray(weighted));
    EXPECT_THAT(MathTools::ChooseDataByWeight(weighted, 1).value(), testing::SizeIs(1));
    std::vector list{1, 2, 3};
    RandomSortList(list);
    // Puts back the element that was taken out. The list is complete again only if exactly that
    // one had left it.
    list.push_back(_GetRandElementAndRemove(list).at(0));
    EXPECT_THAT(Tools::RandomSortList(list), UnorderedElementsAre(1, 2, 3));
  }
}

TEST(Collections, SortPageAndLookUp) {
  std::vector list{5, 1, 3};
  // Sorts the list itself, which the lines below rely on.
  EXPECT_THAT(_OrderBy(list, std::identity()), ElementsAre(1, 3, 5));
  EXPECT_THAT(_CastSplit(list, 2), ElementsAre(ElementsAre(1, 3), ElementsAre(5)));
  // 4 is not in 1, 3, 5; the result is the index of 5, the first greater value.
  EXPECT_EQ(_GetIndex(list, 4, std::identity()), 2);
  EXPECT_EQ(_Next(list, 3, std::less()), 5);
  EXPECT_EQ(GetString(list), "1,3,5");
  OrderedMap<std::string, int> table{{"z", 1}};
  _TryGetOrNewDicValue(table, "a", [] { return 2; });
  // "a" was added after "z" and stays after it: the order is that of arrival, not of the keys.
  EXPECT_THAT(_ToList(table), ElementsAre(1, 2));
  EXPECT_EQ(_TryGetValueSafely(table, "missing", 7), 7);
}

// Entries keep the order they came in through erasing in the middle, erasing while walking, coming back and moving.
TEST(Collections, ALinkedMapKeepsTheOrderOfArrival) {
  LinkedMap<std::string, int> table;
  // The values run from 0 for "a" to 4 for "e".
  for (const char* key : {"a", "b", "c", "d", "e"}) table[key] = key[0] - 'a';
  EXPECT_EQ(table.erase("c"), 1);
  EXPECT_EQ(table.erase("c"), 0);
  // Writing to a key that is present keeps its place, while "c", erased above, comes back at the
  // end.
  table["b"] = 10;
  table["c"] = 20;
  // Erasing ends the life of the current iterator, so the walk goes on from the one that erase
  // returns. It takes out "d", whose value is 3.
  for (auto entry = table.begin(); entry != table.end();)
    entry = entry->second == 3 ? table.erase(entry) : std::next(entry);
  const LinkedMap<std::string, int> moved = std::exchange(table, {});
  EXPECT_TRUE(table.empty());
  EXPECT_THAT(_ToList(moved), ElementsAre(0, 10, 4, 20));
  // Lookup by key must still work after the move, and an erased key must stay unknown.
  EXPECT_EQ(_TryGetValueSafely(moved, "e", -1), 4);
  EXPECT_EQ(_TryGetValueSafely(moved, "d", -1), -1);
  EXPECT_EQ(moved.back().first, "c");
}

TEST(Nodes, AreSearchedBreadthFirstAndRemovedExceptOne) {
  const auto root = Node::Create("root");
  Ref<Node> deep, shallow;
  // The flag has the missing nodes of the path created. The deeper "x" is made first, so the order
  // of creation cannot explain why the search by name finds the shallow one.
  GetChild(root, "a/b/x", true, deep);
  GetChild(root, "c/x", true, shallow);
  const auto label = shallow->AddComponent<Text>();
  EXPECT_EQ(FindChild_ByName(root, "x"), shallow);
  EXPECT_EQ(FindChild_ByName(root, "root"), root);
  EXPECT_EQ(FindComponent_BFS<Text>(root, "x"), label);
  EXPECT_THAT(FindComponentsInChildren<Text>(root), ElementsAre(label));
  // Depth first goes down a/b before it looks at c, so it meets the deeper "x".
  EXPECT_EQ(DFSVisit(root, [](const Ref<Node>& node) { return node->Name() == "x" ? node : nullptr; }), deep);
  // Alpha is held at its upper limit of 1.
  SetAlpha(label, 300);
  EXPECT_EQ(label->color.a, 1);

  // Spares the branch c, which holds the shallow "x", and destroys the branch a with the deep one.
  RemoveAllChild(root, shallow->Parent());
  Frame::Run(1);
  EXPECT_TRUE(shallow && !deep);
  // A null entry must be tolerated. The list is emptied, and the label's whole node goes, not just
  // the component.
  std::vector<Ref<Text>> labels{label, nullptr};
  EXPECT_TRUE(DestroyClear(labels).empty());
  Frame::Run(1);
  EXPECT_FALSE(shallow);
}

TEST(NumberTweens, CountInDigitsAndEndOnTheTargetText) {
  const auto label = Node::Create("label")->AddComponent<Text>();
  // From and to are the same text, so nothing is written and the label stays empty.
  _TweenTextNumber(label, "100", "100");
  Frame::RunFor(1);
  EXPECT_EQ(label->text, "");
  _TweenTextNumber(label, "100", "1.2K");
  Frame::RunFor(0.25);
  // A quarter of a second in, the label shows about 25, which lies between neither 100 and 1200
  // nor the final text; "1.2K" is written as given only at the end.
  EXPECT_NEAR(ToInt(label->text), 25, 5);
  Frame::RunFor(0.3);
  EXPECT_EQ(label->text, "1.2K");
  _TweenTextNumber(label, "0", "9");
  // The tween is still under way when its label goes, and the frames that follow must pass without
  // an error.
  Destroy(label->node());
  Frame::RunFor(1);
}

struct Package : PlatformBridge {
  explicit Package(std::string packageName) : name(std::move(packageName)) {}
  std::string GetPackageName() override { return name; }
  std::string name;
};

TEST(Tools, TellsTheChannelByItsNameOrThePackage) {
  // Channel name, package and expected result. A given name decides; without one the package is
  // searched, ignoring case, and one that matches nothing gives C_Other. The third package gives
  // C_MI although it ends in m4399.
  const std::array<std::string, 3> cases[] = {{"TapTap", "a.huawei", "C_TapTap"},
                                              {"", "a.HUAWEI", "C_HuaWei"},
                                              {"", "a.minigame.m4399", "C_MI"},
                                              {"", "a.b", "C_Other"},
                                              {"GooglePlay", "", "C_GooglePlay"}};
  for (const auto& each : cases) {
    // Setting and bridge hold for the whole process, so each case gets its own.
    InChildProcess([&] {
      Settings::Set("app.channel", each[0]);
      PlatformBridge::Install(MakeShared<Package>(each[1]));
      EXPECT_EQ(Tools::GetChannelStr(), each[2]);
    });
  }
}

TEST(Tools, TheDeviceIdLastsAsLongAsItsPreference) {
  const std::string id = Tools::GetDeviceID();
  // Only the copy in the data folder goes; the preference still holds the id, and the next call
  // writes the copy again.
  FileUtil::DeleteFile("device");
  EXPECT_EQ(Tools::GetTkID(), Tools::md5(id));
  EXPECT_EQ(FileUtil::ReadFile("device"), id);
  Preferences::DeleteAll();
  // The copy still holds the old id here, yet a new one is made: the preference decides, and the
  // copy follows it.
  EXPECT_NE(Tools::GetDeviceID(), id);
  EXPECT_EQ(FileUtil::ReadFile("device"), Tools::GetDeviceID());
}

}  // namespace
