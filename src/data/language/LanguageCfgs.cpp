/*
 * Registers the language tables and flattens the groups of one row into a single list by walking
 * its fields.
 */
#include "data/language/LanguageCfgs.h"

REGISTER_TABLE(LanguageCfgs, 180)
REGISTER_TABLE(GuideLanguages, 270)
REGISTER_TABLE(SupportLanguageCfgs, 170)

std::vector<Shared<LanguageCfg>> LanguageCfgsItem::GetLanguages() const {
  using Group = std::vector<Shared<LanguageCfg>>;
  Group texts;
  for (const Field& field : ValueOf(*this).Fields()) {
    // Skips ID, which is no list of texts; a new group joins in once FIELDS names it.
    if (&field.value.Type() != &ValueOf(texts).Type()) continue;
    const Group& group = field.value.As<Group>();
    texts.insert(texts.end(), group.begin(), group.end());
  }
  return texts;
}
