/*
 * Answers lookups of named theme values and styles from two maps, which the first lookup fills
 * from the ".theme" files of the content. The maps point into elements that XmlElement::Load
 * caches and never drops, so results stay valid for the rest of the run. Files changed after that
 * first lookup are not seen.
 */
#include "engine/templates/Theme.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/Bundle.h"
#include "engine/templates/XmlElement.h"

namespace {

struct Entries {
  std::map<std::string, const XmlElement*, std::less<>> values, styles;

  void Add(const XmlElement& entry) {
    // A Value without `is` counts as neither kind and throws below, so FindValue can rely on `is`
    // being there.
    const bool isValue = entry.tag == "Value" && entry.Find("is");
    const std::string* name = entry.Find("name");
    if (!name || (!isValue && entry.tag != "Style")) {
      throw TemplateError(entry.place, R"(expected <Value name="" is=""/> or <Style name="" .../>)");
    }
    // Names must be unique across files, but a value and a style may share one.
    if (!(isValue ? values : styles).emplace(*name, &entry).second) {
      throw TemplateError(entry.place, fmt::format("\"{}\" is defined twice", *name));
    }
  }
};

const Entries& AllEntries() {
  // If loading throws, the static stays unset and the next lookup tries again.
  static const Entries* all = [] {
    Entries entries;
    for (const auto& bundle : Content::Bundles()) {
      for (const auto& file : bundle->Files(".theme")) {
        for (const XmlElement& entry : XmlElement::Load(file).children) entries.Add(entry);
      }
    }
    return new Entries(std::move(entries));
  }();
  return *all;
}

}  // namespace

const std::string* Theme::FindValue(std::string_view name) {
  const auto found = AllEntries().values.find(name);
  return found == AllEntries().values.end() ? nullptr : found->second->Find("is");
}

const XmlElement* Theme::FindStyle(std::string_view name) {
  const auto found = AllEntries().styles.find(name);
  return found == AllEntries().styles.end() ? nullptr : found->second;
}

const std::string& Theme::Text(std::string_view name) {
  const std::string* text = FindValue(name);
  if (!text) throw std::runtime_error(fmt::format("the theme has no value \"{}\"", name));
  return *text;
}

Color Theme::GetColor(std::string_view name) {
  Color color;
  if (!ParseText(Text(name), color)) throw std::runtime_error(fmt::format("the theme's \"{}\" is no colour", name));
  return color;
}
