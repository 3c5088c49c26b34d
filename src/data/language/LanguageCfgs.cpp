#include "data/language/LanguageCfgs.h"

REGISTER_TABLE(LanguageCfgs)
REGISTER_TABLE(GuideLanguages)
REGISTER_TABLE(SupportLanguageCfgs)

std::vector<Shared<LanguageCfg>> LanguageCfgsItem::GetLanguages() const {
  using Group = std::vector<Shared<LanguageCfg>>;
  Group texts;
  for (const Field& field : ValueOf(*this).Fields()) {
    if (&field.value.Type() != &ValueOf(texts).Type()) continue;
    const Group& group = field.value.As<Group>();
    texts.insert(texts.end(), group.begin(), group.end());
  }
  return texts;
}
