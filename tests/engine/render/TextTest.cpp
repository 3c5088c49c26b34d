/*
 * Checks text from line breaking down to the kept glyph bitmaps. The TextTest cases change one
 * Text component and ask it for carets, sizes and line counts, or sample its pixels. The revision
 * test works on bare TextLayout objects, and the cache tests on Font, GlyphCache and EmojiCache
 * directly. Both cache tests count how often the maker callback runs, since that is what tells a
 * kept entry from one made again. Their steps build on each other, as the order of use decides
 * what is dropped.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderFixture.h"
#include "engine/render/text/EmojiCache.h"
#include "engine/render/text/GlyphCache.h"
#include "engine/render/text/TextLayout.h"

namespace {

// Holds one Text of font size 20 that the tests alter in place. It is aligned to the top left
// because Wrapped recognises a new line by its left edge.
class TextTest : public RenderFixture {
 protected:
  void SetUp() override {
    m_Text = Build("<Canvas><Text fontSize='20' textAlign='TopLeft'/></Canvas>")->GetComponentInChildren<Text>();
  }

  void Show(const std::string& text, Vector2 box) {
    m_Text->text = text;
    m_Text->node()->SetSize(box);
  }

  // The text with "|" where each further line starts.
  std::string Wrapped(const std::string& text, float width) {
    // The height leaves ample room, so the width alone decides the breaks.
    Show(text, {width, 1000});
    std::string marked;
    for (int i = 0; i < std::ssize(text); ++i) {
      // UTF-8 continuation bytes have 10 as their top bits. Skipping them keeps a mark from
      // landing inside a three byte Chinese character.
      const bool startsCharacter = (text[i] & 0xc0) != 0x80;
      // A caret back at the x of the first one starts a line. In "one\n\ntwo" the second newline
      // and the t both do, while the first newline still sits at the end of "one".
      if (i > 0 && startsCharacter && m_Text->CaretPosition(i).x == m_Text->CaretPosition(0).x) marked += '|';
      marked += text[i];
    }
    return marked;
  }

  Ref<Text> m_Text;
};

TEST_F(TextTest, WrapsBetweenWordsAndChineseCharactersButNotBeforePunctuation) {
  // The space at a break stays on the line before it.
  EXPECT_EQ(Wrapped("a sunny day out", 90), "a sunny |day out");
  EXPECT_EQ(Wrapped("one\n\ntwo", 500), "one\n|\n|two");
  // A Chinese character is as wide as the font size, so 80 holds four of them.
  EXPECT_EQ(Wrapped("欢迎来到旅行社", 80), "欢迎来到|旅行社");
  // Four characters would fit here, but then the comma would open the second line, so the
  // character before it moves down too.
  EXPECT_EQ(Wrapped("欢迎光临，朋友", 80), "欢迎光|临，朋友");
  // An opening bracket may not end a line, though there is room for it as the fourth character.
  EXPECT_EQ(Wrapped("欢迎你（朋友）", 80), "欢迎你|（朋友）");
  // The digits stay together: 20 pixels are left after three characters, too few for the whole
  // number.
  EXPECT_EQ(Wrapped("获得了1200个", 80), "获得了|1200个");
}

TEST_F(TextTest, FitsExactlyIntoItsPreferredSize) {
  for (const char* text : {"Sunny Trails", "阳光 Trails 🌴", "Lv. ", "two\nlines"}) {
    // The arguments of Show are worked out before it sets the text, so without this line the size
    // would be that of the previous text.
    m_Text->text = text;
    Show(text, {m_Text->PreferredWidth(), m_Text->PreferredHeight(m_Text->PreferredWidth())});
    // One line more than there are newlines means that nothing wrapped in a box of exactly the
    // preferred width, not even "Lv. " with its trailing space.
    EXPECT_EQ(m_Text->LineCount(), 1 + std::ranges::count(m_Text->text, '\n')) << text;
    EXPECT_FALSE(m_Text->Overflows()) << text;
  }
}

TEST_F(TextTest, BestFitShrinksRatherThanCutAWordAndReportsWhatStillOverflows) {
  // The height would do for several lines; it is the single word, wider than 125 at size 20, that
  // overflows.
  Show("Congratulations", {125, 100});
  EXPECT_TRUE(m_Text->Overflows());
  m_Text->bestFit = true;
  EXPECT_FALSE(m_Text->Overflows());
  EXPECT_EQ(m_Text->LineCount(), 1);
  EXPECT_LT(m_Text->FittedFontSize(), 20);

  Show("far too many words for such a box", {60, 30});
  EXPECT_TRUE(m_Text->Overflows());
  // Shrinking stops at the smallest size allowed, and the overflow is then reported instead of
  // hidden.
  EXPECT_EQ(m_Text->FittedFontSize(), m_Text->minFontSize);
}

TEST_F(TextTest, TagsTakeNoRoomAndOtherBracketsStay) {
  // Tags match in either case and a closing tag without a partner is dropped, while a lone bracket
  // and the unknown <x> remain as text.
  m_Text->text = "<Color=#FF0000>a</COLOR> <i>1 < 2</i> <x></color>";
  EXPECT_EQ(m_Text->PlainText(), "a 1 < 2 <x>");
  EXPECT_EQ(m_Text->MeasureWidth(m_Text->text), m_Text->MeasureWidth("a 1 < 2 <x>"));

  m_Text->fontSize = 100;
  m_Text->textAlign = TextAlign::Center;
  m_Text->color = Color::FromRgb(0x0000ff);
  Show("<color=#ff0000>●</color>●", {600, 200});
  // The pair is centred, so each dot's middle lies half a dot's width from the origin. The second
  // dot, outside the tag, takes the component's own colour.
  const float offset = m_Text->MeasureWidth("●") / 2;
  EXPECT_EQ(ColorAt(-offset, 0), kRed);
  EXPECT_EQ(ColorAt(offset, 0), kBlue);
}

// A popup opened again lays out new texts: the same text, style and box must find the rasters kept of the last ones,
// and anything that moves a glyph must not.
TEST_F(TextTest, LayoutsOfTheSameTextStyleAndBoxShareTheirRasters) {
  const TextStyle style{.fontSize = 20, .minFontSize = 12};
  const auto revision = [](std::string_view text, const TextStyle& given, Vector2 box) {
    // A new layout for each call, so equal revisions can come only from equal input and not from a
    // shared object.
    TextLayout layout;
    layout.SetText(text, given);
    layout.FitInto(box);
    return layout.Revision();
  };
  const uint64_t first = revision("Sunny day", style, {90, 40});
  EXPECT_EQ(revision("Sunny day", style, {90, 40}), first);
  // Each row changes one thing. Markup is switched off on a text without tags, so the revision has
  // to cover the settings and not just the glyphs they lead to.
  const std::tuple<const char*, std::string_view, TextStyle, Vector2> changes[] = {
      {"text", "Sunny days", style, {90, 40}},
      {"box", "Sunny day", style, {60, 40}},
      {"size", "Sunny day", {.fontSize = 22, .minFontSize = 12}, {90, 40}},
      {"smallest size", "Sunny day", {.fontSize = 20, .minFontSize = 14}, {90, 40}},
      {"spacing", "Sunny day", {.fontSize = 20, .minFontSize = 12, .lineSpacing = 1.5f}, {90, 40}},
      {"alignment", "Sunny day", {.fontSize = 20, .minFontSize = 12, .align = TextAlign::TopLeft}, {90, 40}},
      {"weight", "Sunny day", {.fontSize = 20, .minFontSize = 12, .heavy = true}, {90, 40}},
      {"markup", "Sunny day", {.fontSize = 20, .minFontSize = 12, .richText = false}, {90, 40}},
      {"wrapping", "Sunny day", {.fontSize = 20, .minFontSize = 12, .wrap = false}, {90, 40}},
  };
  for (const auto& [what, text, changed, box] : changes) EXPECT_NE(revision(text, changed, box), first) << what;
}

TEST_F(TextTest, JoinedEmojiAreOneGlyphAndUnknownCharactersAreReported) {
  // Each of these is several code points, such as two letters for the flag or a digit with two
  // marks for the keycap, and must be as wide as one plain emoji.
  for (const char* emoji : {"🧑‍💼", "✈️", "👍🏽", "🇫🇷", "1️⃣"}) {
    EXPECT_EQ(m_Text->MeasureWidth(emoji), m_Text->MeasureWidth("🌴")) << emoji;
  }
  m_Text->text = "Café 旅行 ✈️ ★ → ก";
  EXPECT_EQ(m_Text->MissingGlyphs(), "ก");
  // The byte e6 announces a three byte character and the last byte is not there; the text must
  // still be measured.
  m_Text->text = "torn \xe6\x97";
  EXPECT_GT(m_Text->PreferredWidth(), m_Text->MeasureWidth("torn"));
}

// A glyph's coverage is kept for each thing that moves its pixels: the glyph, its size, its stroke and where it lies
// between pixels. Drawn again, it lands where FreeType put it: above the baseline, from the pen on.
TEST(GlyphCacheTest, FontsKeepACoverageForEachSizeStrokeAndPlaceBetweenPixels) {
  const Font& font = Font::Get(Font::Face::Bold);
  const auto glyphOf = [&](char32_t letter) { return font.Shape(std::u32string_view(&letter, 1)).at(0).id; };
  // Starts from an empty bitmap each time, so whole bitmaps can be compared. The pen's y is the
  // baseline, counted downwards.
  const auto draw = [&](uint32_t glyph, Vector2 pen, float em, float stroke) {
    Bitmap bitmap(60, 60);
    font.DrawOutline(bitmap, glyph, pen, em, stroke, 0xff000000);
    return bitmap;
  };
  const uint32_t h = glyphOf('h');
  const Bitmap first = draw(h, {10, 40}, 24.5f, 0);
  Bitmap inked = first;
  inked.FindInk();
  // An h does not reach below its baseline at 40; the one extra row allows for a softened edge.
  EXPECT_LE(inked.Ink().bottom, 41);
  EXPECT_LT(inked.Ink().top, 30);
  EXPECT_GE(inked.Ink().left, 10);
  EXPECT_EQ(draw(h, {10, 40}, 24.5f, 0).At(15, 30), first.At(15, 30));
  // Each row differs from the first drawing in one input, which has to show in the pixels. A part
  // left out of the key would bring back the first coverage.
  const std::tuple<const char*, uint32_t, Vector2, float, float> others[] = {
      {"another glyph", glyphOf('n'), {10, 40}, 24.5f, 0},
      {"a quarter pixel across", h, {10.25f, 40}, 24.5f, 0},
      {"a quarter pixel down", h, {10, 40.25f}, 24.5f, 0},
      {"larger", h, {10, 40}, 25.5f, 0},
      {"stroked", h, {10, 40}, 24.5f, 1.5f},
      {"stroked wider", h, {10, 40}, 24.5f, 2.5f},
  };
  std::vector<Bitmap> drawn;
  for (const auto& [what, glyph, pen, em, stroke] : others) {
    drawn.push_back(draw(glyph, pen, em, stroke));
    bool same = true;
    for (int y = 0; y < 60 && same; ++y) same = std::equal(first.Row(y), first.Row(y) + 60, drawn.back().Row(y));
    EXPECT_FALSE(same) << what;
    // The corner is far from the letter, so a stroke must leave it untouched.
    if (what == std::string_view("stroked")) EXPECT_EQ(drawn.back().At(3, 3), 0u) << what;
  }
  // Goes through the variants again now that all have been drawn, so one that had replaced another
  // would show as a different picture.
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto& [what, glyph, pen, em, stroke] = others[i];
    const Bitmap again = draw(glyph, pen, em, stroke);
    for (int y = 0; y < 60; ++y) ASSERT_TRUE(std::equal(again.Row(y), again.Row(y) + 60, drawn[i].Row(y))) << what;
  }
}

// Past its budget the cache lets go of the older half by last use, never of what was used last.
TEST(GlyphCacheTest, KeepsEachKeyOnceAndTheNewestHalfPastItsBudget) {
  // The levels alone take 200 bytes a glyph, so 4000 can hold at most 20 of them.
  GlyphCache cache(4000);
  int made = 0;
  const auto get = [&](uint32_t glyph, int64_t stroke = -1) {
    return cache.Get({.glyph = glyph, .scale = 100, .stroke = stroke}, [&] {
      ++made;
      // Filled with the glyph's own number, by which the loop below tells that it got the right
      // entry.
      return GlyphCache::Coverage{std::vector<uint8_t>(200, static_cast<uint8_t>(glyph)), 20, 10, 0, -10};
    });
  };
  const auto first = get(1);
  EXPECT_EQ(get(1), first);
  EXPECT_NE(get(1, 64), first);
  EXPECT_EQ(made, 2);
  for (uint32_t glyph = 10; glyph < 60; ++glyph) {
    // Asking for glyph 1 in each round keeps it among the last used, so it outlives 50 newcomers
    // that need 10000 bytes between them.
    EXPECT_EQ(get(1), first) << glyph;
    EXPECT_EQ(get(glyph)->levels.at(0), glyph);
    EXPECT_LE(cache.Bytes(), 4000u) << glyph;
  }
  // Two from before the loop and one for each newcomer: glyph 1 was never made again.
  EXPECT_EQ(made, 2 + 50);
  const int before = made;
  get(59);
  EXPECT_EQ(made, before);
  get(10);
  // Glyph 10 was used longest ago and is gone, whereas 59, the newest, was still there.
  EXPECT_EQ(made, before + 1);
  // Making room must not empty the cache.
  EXPECT_GE(cache.Count(), 4u);
}

}  // namespace

// Each emoji is decoded and resized once for each size: the second and later ones are the bitmap kept. Past its budget
// the cache lets go of the older half by last use, never of what was used last.
TEST(EmojiCacheTest, KeepsEachGlyphAndSizeOnceWithinItsBudget) {
  // The budget counts pixels: five entries of 40 x 40.
  constexpr size_t kEntry = 40 * 40 * sizeof(Pixel);
  EmojiCache cache(kEntry * 5);
  int made = 0;
  const auto get = [&](uint32_t glyph, int width, int height) {
    return cache.Get({glyph, width, height}, [&] {
      ++made;
      Bitmap bitmap(width ? width : 40, height ? height : 40);
      // Writes the key into the colour, so glyph 2 at 20 x 20 becomes 0xff021414. A width or
      // height of 0 stands for the decoded size, 40 here, but goes into the colour as 0.
      bitmap.Fill(0xff000000 | glyph << 16 | width << 8 | height);
      return bitmap;
    });
  };
  const auto first = get(1, 20, 20);
  EXPECT_EQ(get(1, 20, 20), first);
  const std::tuple<const char*, uint32_t, int, int> others[] = {
      {"another glyph", 2, 20, 20}, {"wider", 1, 21, 20}, {"taller", 1, 20, 21}, {"as decoded", 1, 0, 0}};
  for (const auto& [what, glyph, width, height] : others) {
    const auto other = get(glyph, width, height);
    EXPECT_NE(other, first) << what;
    EXPECT_EQ(other->At(0, 0), 0xff000000 | glyph << 16 | width << 8 | height) << what;
  }
  // The five take 400 + 420 + 420 + 400 + 1600 = 3240 pixels of the 8000 allowed, so none has been
  // dropped yet.
  EXPECT_EQ(made, 5);
  EXPECT_EQ(cache.Count(), 5u);

  // Full: new glyphs of 40 x 40 push out those used longest ago, never the first, which is used each time.
  for (uint32_t glyph = 10; glyph < 20; ++glyph) {
    get(glyph, 40, 40);
    EXPECT_EQ(get(1, 20, 20), first) << glyph;
    EXPECT_LE(cache.Bytes(), kEntry * 5) << glyph;
  }
  EXPECT_EQ(made, 5 + 10);
  EXPECT_GE(cache.Count(), 3u);
  const int before = made;
  get(19, 40, 40);
  EXPECT_EQ(made, before);
  get(10, 40, 40);
  EXPECT_EQ(made, before + 1);
  // Read before clearing, as Clear returns the bytes it let go.
  const size_t held = cache.Bytes();
  EXPECT_EQ(cache.Clear(), held);
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_EQ(cache.Bytes(), 0u);
}
