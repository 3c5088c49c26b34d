#pragma once

#include "data/TextList.h"

// How one kind of condition is tested and put into words.
struct ConditionKind {
  // Null for an unknown kind.
  static const ConditionKind* Find(const std::string& type);

  const char* type;
  const char* languageKey;
  bool (*isMet)(const TextList& values);
  // What fills the text's {0}, {1} and {2}.
  TextList (*textArguments)(const TextList& values);
};
