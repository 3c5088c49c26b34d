/*
 * Finds a bundle's sprites by name and keeps each answer, found or not. Building a catalogue reads
 * just its lists; Get then has Read try an SVG file, a PNG file, a list line and an emoji, in that
 * order. A line that names another sprite goes back through Get, so aliases can be chained.
 * Runtime errors thrown on the way are caught in Read, logged with the file or line, and leave the
 * sprite empty.
 */
#include "engine/render/SpriteCatalog.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Logging.h"
#include "engine/base/Strings.h"
#include "engine/render/SvgPicture.h"
#include "engine/render/text/ShapedText.h"

namespace {

constexpr float kIconSize = 96;

bool IsEmoji(std::string_view name) {
  // Spares plain ASCII names the shaping, and turns down an empty name, for which all_of could
  // hold with no glyphs to test.
  if (std::ranges::none_of(name, [](char byte) { return byte & 0x80; })) return false;
  const ShapedText shaped(name, false, false);
  return std::ranges::all_of(shaped.Glyphs(), [](const auto& glyph) { return glyph.font && glyph.font->IsEmoji(); });
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// All pairs such as "#ff0000>#00a8b5" apply at once, so two colours can be swapped.
std::string Recoloured(const std::string& svg, const std::string& pairs) {
  // Matches are sought here and written to `result`, so a colour just written is never matched by
  // a later pair. The offsets fit both texts because lowering works byte by byte and the two
  // colours of a pair must be equally long.
  const std::string original = Lowered(svg);
  std::string result = svg;
  for (const std::string& pair : SplitWords(Lowered(pairs))) {
    const std::vector<std::string> colors = SplitText(pair, '>');
    Color unused;
    if (colors.size() != 2 || colors[0].size() != colors[1].size() || !ParseText(colors[0], unused) ||
        !ParseText(colors[1], unused)) {
      throw std::runtime_error(fmt::format("\"{}\" is not of the form #rrggbb>#rrggbb", pair));
    }
    for (size_t at = original.find(colors[0]); at != original.npos; at = original.find(colors[0], at + 1)) {
      result.replace(at, colors[1].size(), colors[1]);
    }
  }
  return result;
}

}  // namespace

SpriteCatalog& SpriteCatalog::Of(const Bundle& bundle) {
  // A catalogue holds its bundle, so the address is never that of another.
  static auto* catalogs = new std::map<const Bundle*, SpriteCatalog>;
  if (const auto found = catalogs->find(&bundle); found != catalogs->end()) return found->second;
  const Shared<const Bundle> shared = Content::OpenBundle(bundle.Name());
  // The key is the address of the bundle that the catalogue holds. Entries are never erased and a
  // map does not move them, so the returned reference stays good.
  return catalogs->try_emplace(shared.get(), shared).first->second;
}

SpriteCatalog::SpriteCatalog(Shared<const Bundle> bundle) : m_Bundle(std::move(bundle)) {
  for (const auto& file : m_Bundle->Files(".sprites")) ReadList(file);
}

void SpriteCatalog::ReadList(const std::filesystem::path& file) {
  int number = 0;
  for (const std::string& text : SplitText(ReadWholeFile(file).value_or(""), '\n')) {
    // Counted before blank lines and remarks are skipped, so that the number is the line's place
    // in the file.
    const std::string where = fmt::format("{}:{}", file.string(), ++number);
    const std::string_view line = TrimSpaces(text);
    if (line.empty() || line.starts_with('#')) continue;
    std::vector<std::string> cells = SplitText(line, '\t');
    if (cells.size() < 2 || cells.size() > 3) {
      LogError(fmt::format("{}: expected a name, a tab, and an emoji or =OtherSprite", where));
      continue;
    }
    // A line without options gets an empty third cell.
    cells.resize(3);
    const auto [entry, added] = m_Listed.try_emplace(cells[0], ListLine{where, cells[1], cells[2]});
    // The first line for a name stands; an exact repeat passes without an error.
    if (!added && (entry->second.source != cells[1] || entry->second.options != cells[2])) {
      LogError(fmt::format("{}: \"{}\" is already something else at {}", where, cells[0], entry->second.where));
    }
  }
}

Sprite SpriteCatalog::Get(std::string_view name) {
  // A name that failed before is found here too, as an empty sprite, so its error is not logged
  // again.
  if (const auto found = m_Loaded.find(name); found != m_Loaded.end()) return found->second;
  // Entered empty first, so that an alias which leads back here finds nothing.
  auto& [key, sprite] = *m_Loaded.emplace(name, Sprite()).first;
  // Read may come back into Get and add entries, but insertion does not move this one, so `key`
  // and `sprite` stay valid.
  if (Shared<const Picture> picture = Read(key)) sprite = Sprite(key, std::move(picture));
  return sprite;
}

Shared<const Picture> SpriteCatalog::Read(const std::string& name) {
  std::string where;
  try {
    if (const auto file = m_Bundle->Find(name, ".svg")) {
      where = *file;
      return MakeShared<SvgPicture>(ReadWholeFile(*file).value_or(""));
    }
    if (const auto file = m_Bundle->Find(name, ".png")) {
      where = *file;
      Bitmap bitmap = Bitmap::Decode(ReadWholeFile(*file).value_or(""));
      if (bitmap.IsEmpty()) throw std::runtime_error("not a PNG file");
      return MakeShared<BitmapPicture>(std::move(bitmap));
    }
    // Comes before the emoji test, so a list can give an emoji a size of its own under its own
    // name.
    if (const auto line = m_Listed.find(name); line != m_Listed.end()) {
      where = line->second.where;
      return ReadListed(line->second);
    }
    if (IsEmoji(name)) return SvgPicture::OfEmoji(name, kIconSize);
  } catch (const std::runtime_error& error) {
    LogError(fmt::format("{}: {}", where, error.what()));
  }
  return nullptr;
}

Shared<const Picture> SpriteCatalog::ReadListed(const ListLine& line) {
  if (!line.source.starts_with('=')) {
    // Options that are no number count as 0 and meet the same error as a size of 0 or less.
    const double size = line.options.empty() ? kIconSize : ParseNumber(line.options).value_or(0);
    if (size <= 0) throw std::runtime_error(fmt::format("\"{}\" is not a size", line.options));
    return SvgPicture::OfEmoji(line.source, static_cast<float>(size));
  }

  const std::string otherName = line.source.substr(1);
  Sprite other = Get(otherName);
  // This bundle's own sprite goes before one of the same name elsewhere.
  if (!other) other = Sprite::Find(otherName);
  if (!other) throw std::runtime_error(fmt::format("there is no sprite \"{}\"", otherName));
  // A plain alias shares the other sprite's picture; recolouring builds a new one from the SVG's
  // source and leaves the other as it was.
  if (line.options.empty()) return other.m_Art->picture;
  const auto svg = other.m_Art->picture.As<const SvgPicture>();
  if (!svg) throw std::runtime_error("only an SVG can be recoloured");
  return MakeShared<SvgPicture>(Recoloured(svg->Source(), line.options));
}

std::vector<std::string> SpriteCatalog::Names() const {
  // The set sorts the names and merges one that is both a file and a list line. Nothing is loaded
  // here, so a name may still give an empty sprite.
  std::set<std::string> names;
  for (const char* extension : {".svg", ".png"}) {
    for (const auto& file : m_Bundle->Files(extension)) names.insert(file.stem());
  }
  for (const auto& [name, line] : m_Listed) names.insert(name);
  return {names.begin(), names.end()};
}
