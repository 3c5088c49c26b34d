/*
 * Turns an effect's type text into an EAffectType and asks AffectKind::Find for the matching
 * entry, which holds both the apply function and the display rules. TriggerAffect first drops null
 * effects, then has KindToApply check the type and the number of values before anything is
 * changed. The two text functions go through KindToShow, which checks the type alone, and build
 * their language keys from the entry's text number. No state is kept here.
 */
#include "data/effects/AffectHelper.h"

#include "core/ExtendMethods.h"
#include "core/Log.h"
#include "core/StringUtil.h"
#include "data/GameDataMgr.h"
#include "data/ParseEnumText.h"
#include "data/effects/AffectKinds.h"

namespace {

// Null, with an error, for an effect that cannot be applied.
const AffectKind* KindToApply(const Affect& affect) {
  const auto type = ParseEnumText<EAffectType>(affect.Type);
  const AffectKind* kind = type ? AffectKind::Find(*type) : nullptr;
  // Extra values are accepted, missing ones are not: a kind with valueCount 2 takes two or three
  // values but refuses one.
  if (kind && std::ssize(affect.Value) >= kind->valueCount) return kind;
  if (!type) {
    Log::e("效果类型错误,没有全局效果类型:" + affect.Type);
  } else if (!kind) {
    Log::e(MString::Format("还未处理该类型的效果:{0}", *type));
  }
  Log::e(affect.Type + ",该效果所必须的参数数量不正确");
  return nullptr;
}

// Null, with a warning, for a text that names no kind.
const AffectKind* KindToShow(const std::string& typeText, const char* unknownNumberLog) {
  const auto type = ParseEnumText<EAffectType>(typeText);
  const AffectKind* kind = type ? AffectKind::Find(*type) : nullptr;
  if (!kind) Log::w(type ? MString::Format(unknownNumberLog, *type) : "未处理的效果类型:" + typeText);
  return kind;
}

// Turns "0.50" into ".50" and "-0.50" into "-.50", while "12.00" stays as it is. The text must
// have a digit after any sign.
std::string WithoutLeadingZero(std::string number) {
  const size_t firstDigit = number.starts_with('-') ? 1 : 0;
  if (number[firstDigit] == '0') number.erase(firstDigit, 1);
  return number;
}

std::string WriteTotal(const AffectKind& kind, const std::vector<Affect>& affects) {
  using enum AffectKind::Total;
  int64_t whole = 0;
  float fraction = 0;
  for (const Affect& affect : affects) {
    // The amount is the last required value: a kind with valueCount 2 sums index 1 and skips index
    // 0.
    const int64_t amount = LongAt(affect.Value, kind.valueCount - 1);
    whole += amount;
    fraction += kind.total == WholeAsFloat ? static_cast<float>(amount) : FloatAt(affect.Value, kind.valueCount - 1);
  }
  switch (kind.total) {
    case Whole:
      return std::to_string(whole);
    case TwoDecimals:
      return fmt::format("{:.2f}", fraction);
    case Hundredths:
      // Amounts of 50 and 75 add up to 125 and are written "1.25"; 50 alone gives ".50".
      return WithoutLeadingZero(fmt::format("{:.2f}", static_cast<float>(whole) / 100));
    default:
      return fmt::format("{:.7G}", fraction);
  }
}

}  // namespace

void AffectHelper::TriggerAffect(const std::vector<Affect>& affects) {
  for (const Affect& affect : affects) TriggerAffect(affect);
}

void AffectHelper::TriggerAffect(const Affect& affect) {
  if (IsAffectNull(affect)) return;
  if (const AffectKind* kind = KindToApply(affect)) kind->Apply(affect.Value);
}

bool AffectHelper::IsAffectNull(const Affect& affect) {
  // Only a null word is logged; an empty type counts as no effect silently.
  if (!IsNullWord(affect.Type)) return affect.Type.empty();
  Log::i("默认无效果" + StringUtil::ToLower(affect.Type));
  return true;
}

bool AffectHelper::CheckAffectArgsIsLegal(const Affect& affect) { return KindToApply(affect) != nullptr; }

std::string AffectHelper::ConvertToTitleString(const std::string& affectTypeStr) {
  const AffectKind* kind = KindToShow(affectTypeStr, "ConvertToTitleString未处理的类型:{0}");
  return kind ? _ToLanguage(fmt::format("AffectTextTitle_{}", kind->textNumber)) : "";
}

std::string AffectHelper::ConvertToString(const std::string& affectTypeStr, const std::vector<Affect>& affects,
                                          EAffectLanType lanType, const std::string& color) {
  const AffectKind* kind = KindToShow(affectTypeStr, "未处理的类型:{0}");
  if (!kind || (lanType != EAffectLanType::Pre && lanType != EAffectLanType::Last)) return "";
  // For Pre and text number 7 the key is "AffectTextPre_7_F2".
  const std::string key = fmt::format("AffectText{}_{}_F2", EnumName(lanType), kind->textNumber);
  return MString::Format(_ToLanguage(key), color, WriteTotal(*kind, affects));
}
