/*
 * Registers the name table and joins a name from randomly drawn rows.
 */
#include "data/shell/NickNameCfgs.h"

#include "core/ExtendMethods.h"

REGISTER_TABLE(NickNameCfgs, 140)

std::string NickNameCfgs::RandomName() const {
  const Rows picks = _GetRandElement(datas, 2);
  // With a single pick, back and front are the same row, which then gives both halves.
  return picks.empty() ? "" : _ToLanguage(picks.back()->LastName) + _ToLanguage(picks.front()->FirstName);
}
