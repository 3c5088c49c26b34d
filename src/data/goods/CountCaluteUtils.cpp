/*
 * Computes a goods count from a type and text arguments by calling the formula registered for that
 * type. Features register theirs through Formulas objects; None needs no registration, since it
 * just reads the first argument.
 */
#include "data/goods/CountCaluteUtils.h"

#include "data/ParseEnumText.h"

namespace {

std::map<EGoodsCountType, CountCaluteUtils::Formula>& FormulaMap() {
  // Built on first use, so Formulas objects in other files can register during start-up in any
  // order.
  static std::map<EGoodsCountType, CountCaluteUtils::Formula> formulas;
  return formulas;
}

}  // namespace

CountCaluteUtils::Formulas::Formulas(std::initializer_list<std::pair<EGoodsCountType, Formula>> formulas) {
  // emplace keeps the first formula given for a type and ignores later ones.
  for (const auto& [type, formula] : formulas) FormulaMap().emplace(type, formula);
}

int64_t CountCaluteUtils::GetCount(EGoodsCountType type, const TextList& arguments) {
  if (type == EGoodsCountType::None) return LongAt(arguments, 0);
  const auto found = FormulaMap().find(type);
  // A type without a registered formula counts 0.
  return found == FormulaMap().end() ? 0 : found->second(arguments);
}

int64_t CountCaluteUtils::GetCount(const std::string& type, const TextList& arguments) {
  // Text that names no type falls back to the first argument: {"25", "3"} gives 25.
  return GetCount(ParseEnumText<EGoodsCountType>(type).value_or(EGoodsCountType::None), arguments);
}
