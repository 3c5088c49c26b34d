#pragma once

#include "data/TextList.h"

// How a count follows the player's progress. With arguments a, b, c and n found routes, rounded up:
ENUM(EGoodsCountType,
     None,                    // a
     OfflineMultiple,         // a x the online-order income per minute, at least b
     TALvRatioAndLowerLimit,  // a x the agency level, at least b
     AAddBMultFindRoute,      // a + b x n
     Func5,                   // a x n x n + b x n + c
     BestBuffSignPriceMult)   // a x the sign price of the best route

// Evaluates the count formulas, in single precision. A missing or unreadable argument is 0.
namespace CountCaluteUtils {
int64_t GetCount(EGoodsCountType type, const TextList& arguments);
// By member name or number; any other text means None.
int64_t GetCount(const std::string& type, const TextList& arguments);

// The feature whose numbers a formula reads gives it, from its own file:
//   const CountCaluteUtils::Formulas kFormulas{{EGoodsCountType::Func5, &RouteSquare}};
using Formula = int64_t (*)(const TextList& arguments);
struct Formulas {
  Formulas(std::initializer_list<std::pair<EGoodsCountType, Formula>> formulas);
};
}  // namespace CountCaluteUtils
