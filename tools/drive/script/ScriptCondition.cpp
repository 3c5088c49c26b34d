/*
 * Parses conditions and expressions into nested closures that are then run against the game as
 * often as needed. ParseAny calls ParseAll, which calls ParseSingle, so `not` binds tightest, then
 * `and`, then `or`. Variables are replaced by their values while parsing, whereas targets and
 * paths are looked up anew at every call, which lets Await see the game change. Tests append what
 * they saw to the notes; Await puts these in its failure and Holds drops them.
 */
#include "drive/script/ScriptCondition.h"

#include <compare>

#include "drive/Driver.h"
#include "drive/ScreenProbe.h"
#include "drive/StateView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

using Test = ScriptCondition::Test;

std::vector<Ref<Node>> FindVisible(const TapTarget& target) {
  std::vector<Ref<Node>> nodes = target.Find();
  if (nodes.empty()) return nodes;
  const ScreenProbe probe;
  std::erase_if(nodes, [&](const Ref<Node>& node) { return !probe.IsVisible(node); });
  return nodes;
}

// Every text at or below the target, joined by blanks.
std::string TextOf(const TapTarget& target) {
  const std::vector<Ref<Node>> nodes = target.Find();
  // A missing target is a failure, but one that is there without any text gives an empty string.
  // Of several matches the first is read.
  if (nodes.empty()) throw DriveFailure(target.Name() + " is not there");
  std::vector<std::string> texts;
  for (const Ref<Text>& text : nodes.front()->GetComponentsInChildren<Text>()) {
    if (!text->text.empty()) texts.push_back(text->PlainText());
  }
  return fmt::to_string(fmt::join(texts, " "));
}

long double AmountOf(const std::string& text) {
  long double amount = 0;
  if (!ReadAmount(text, amount)) throw DriveFailure(fmt::format("'{}' is no number", text));
  return amount;
}

const std::string& VariableValue(const std::string& word, const ScriptVariables& variables) {
  const auto variable = variables.find(word.substr(1));
  if (variable == variables.end()) throw DriveFailure(word + " was never set");
  return variable->second;
}

// Replaces the variables in a path such as `Customers[id=$who].state`.
std::string FillSelectors(std::string path, const ScriptVariables& variables) {
  // With `who` set to 7, `$who` is found at 13 with length 4, and `Customers[id=$who].state`
  // becomes `Customers[id=7].state`. Stepping on by one keeps a value that itself starts with `$`
  // from being replaced again at the same place. Without a `]` the name runs to the end of the
  // path.
  for (size_t at = 0; (at = path.find('$', at)) != std::string::npos; ++at) {
    const size_t length = path.find(']', at) - at;
    path.replace(at, length, VariableValue(path.substr(at, length), variables));
  }
  return path;
}

ScriptExpression ParseOperand(Words& words, const ScriptVariables& variables) {
  if (words.Accept("text")) return [target = TapTarget::Parse(words)] { return TextOf(target); };
  if (words.Accept("count")) return [target = TapTarget::Parse(words)] { return std::to_string(target.Find().size()); };
  // Asked before Take moves on to the next word. It keeps `1.5` from passing for a path because of
  // its dot, and a quoted `"$5"` from being looked up as a variable.
  const bool literal = words.NextIsQuoted() || words.NextIsNumber();
  std::string word = words.Take("a value");
  if (!literal && word.starts_with('$')) {
    // The value stays plain text, even if it looks like a path.
    word = VariableValue(word, variables);
  } else if (!literal && word.find_first_of(".[") != std::string::npos) {
    return [path = FillSelectors(word, variables)] { return StateView::Read(path); };
  }
  // A bare word with neither dot nor bracket stands for itself.
  return [word] { return word; };
}

bool Compare(const std::string& left, const std::string& relation, const std::string& right) {
  if (relation == "contains") return left.find(right) != std::string::npos;
  long double a = 0, b = 0;
  // Amounts are compared when both sides are numbers, so `1.0` equals `1`; otherwise the texts
  // must match exactly.
  const bool equal = ReadAmount(left, a) && ReadAmount(right, b) ? a == b : left == right;
  if (relation == "==" || relation == "!=") return equal == (relation == "==");
  // Only `<=` and `>=` can get this far with a `=` at the end. Equal texts satisfy them without
  // being numbers.
  if (equal && relation.ends_with('=')) return true;
  // The sides differ here, so `<` also answers for `<=`, and `>` for `>=`. A side that is no
  // number fails.
  return relation.starts_with('<') ? AmountOf(left) < AmountOf(right) : AmountOf(left) > AmountOf(right);
}

Test ParseComparison(Words& words, const ScriptVariables& variables) {
  const ScriptExpression left = ParseExpression(words, variables);
  const std::string relation = words.Take("a comparison");
  static const std::set<std::string> kRelations{"==", "!=", "<", "<=", ">", ">=", "contains"};
  if (!kRelations.contains(relation)) throw DriveFailure(fmt::format("'{}' is no comparison", relation));
  return [left, relation, right = ParseExpression(words, variables)](std::string& notes) {
    // Both sides are worked out once, so the notes show the very values that were compared.
    const std::string a = left(), b = right();
    notes += fmt::format("; saw '{}' and '{}'", a, b);
    return Compare(a, relation, b);
  };
}

// `hidden` is the exact opposite of `visible`: it also holds when the target does not exist at
// all.
Test ParseVisibility(Words& words, bool wanted) {
  return [wanted, target = TapTarget::Parse(words)](std::string& notes) {
    const bool visible = !FindVisible(target).empty();
    notes += fmt::format("; {} is {}", target.Name(), visible ? "visible" : "not visible");
    return visible == wanted;
  };
}

Test ParseTappable(Words& words) {
  return [target = TapTarget::Parse(words)](std::string& notes) {
    // One match that can be both reached and used is enough. The obstacles of matches tried before
    // it are noted.
    return std::ranges::any_of(target.Find(), [&](const Ref<Node>& node) {
      const ScreenProbe::Reach reach = ScreenProbe().FindReach(node);
      if (!reach.point) notes += fmt::format("; {} {}", target.Name(), reach.obstacle);
      return reach.point && ScreenProbe::IsInteractable(node);
    });
  };
}

// A control drawn grey: one that cannot act yet, though a tap may still say why.
Test ParseGrey(Words& words) {
  return [target = TapTarget::Parse(words)](std::string& notes) {
    const std::vector<Ref<Node>> nodes = FindVisible(target);
    if (nodes.empty()) notes += fmt::format("; {} is not visible", target.Name());
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) {
      const Ref<Graphic> picture = node->GetComponent<Graphic>();
      return picture && picture->grey;
    });
  };
}

Test ParseExists(Words& words) {
  return [path = words.Take("the path")](std::string& notes) {
    try {
      // A path that leads to null counts as missing, like one that cannot be read. Since the
      // failure becomes a plain false, `not exists` can hold.
      return StateView::Read(path) != "null";
    } catch (const DriveFailure& failure) {
      notes += fmt::format("; {}", failure.what());
      return false;
    }
  };
}

Test ParseSingle(Words& words, const ScriptVariables& variables) {
  // Negates just the next test: `not visible A and visible B` still demands B.
  if (words.Accept("not")) return std::not_fn(ParseSingle(words, variables));
  if (words.Accept("visible")) return ParseVisibility(words, true);
  if (words.Accept("hidden")) return ParseVisibility(words, false);
  if (words.Accept("tappable")) return ParseTappable(words);
  if (words.Accept("grey")) return ParseGrey(words);
  if (words.Accept("exists")) return ParseExists(words);
  if (words.Accept("quit")) return [](std::string&) { return Host::ExitCode().has_value(); };
  return ParseComparison(words, variables);
}

Test ParseAll(Words& words, const ScriptVariables& variables) {
  const Test first = ParseSingle(words, variables);
  if (!words.Accept("and")) return first;
  // If the first test fails, the rest is neither run nor noted.
  return [first, rest = ParseAll(words, variables)](std::string& notes) { return first(notes) && rest(notes); };
}

Test ParseAny(Words& words, const ScriptVariables& variables) {
  const Test first = ParseAll(words, variables);
  if (!words.Accept("or")) return first;
  // `a or b and c` means `a or (b and c)`, because ParseAll has already taken the `and`.
  return [first, rest = ParseAny(words, variables)](std::string& notes) { return first(notes) || rest(notes); };
}

}  // namespace

ScriptExpression ParseExpression(Words& words, const ScriptVariables& variables) {
  ScriptExpression sum = ParseOperand(words, variables);
  // The signs must be words of their own: `5 - 3` is a difference, but in `5 -3` the `-3` is left
  // unread.
  for (bool adds = false; (adds = words.Accept("+")) || words.Accept("-");) {
    // Each step wraps a copy of the sum so far, so `10 - 3 + 2` is worked out from the left and
    // gives 9. The 19 digits are enough to write out every signed 64-bit amount. A single operand
    // is never wrapped and keeps its text as it is.
    sum = [sum, adds, term = ParseOperand(words, variables)] {
      return fmt::format("{:.19g}", AmountOf(sum()) + (adds ? 1 : -1) * AmountOf(term()));
    };
  }
  return sum;
}

ScriptCondition::ScriptCondition(Words& words, const ScriptVariables& variables) : m_Test(ParseAny(words, variables)) {}

ScriptCondition::ScriptCondition(const std::string& text, const ScriptVariables& variables) {
  Words words(text);
  m_Test = ParseAny(words, variables);
  // No caller can see words left over from this text, so they are refused here. The other
  // constructor leaves them to its caller, as `until` needs for `within`.
  words.ExpectEnd();
}

bool ScriptCondition::Holds() const {
  std::string notes;
  return m_Test(notes);
}

void ScriptCondition::Await(Driver& driver, double limitSeconds) const {
  // Tests before the first step and again after each one, so a limit of 3 frames gives 4 tests.
  for (long frames = std::lround(limitSeconds / Frame::kVirtualSeconds);; --frames, driver.Step()) {
    // Starts afresh for every frame, so a failure tells of the last test alone.
    std::string notes;
    try {
      if (m_Test(notes)) return;
    } catch (const DriveFailure& failure) {
      // A value that cannot be read yet counts as not holding, and the wait goes on.
      notes += fmt::format("; {}", failure.what());
    }
    // Comes after the test, so that `until quit` can succeed.
    if (Host::ExitCode()) throw DriveFailure("the game has quit" + notes);
    if (frames > 0) continue;
    throw DriveFailure((limitSeconds > 0 ? fmt::format("still not so after {} s", limitSeconds) : "not so") + notes);
  }
}
