/*
 * Edits one line of UTF-8 text with a caret held as a byte offset into `value`. Each frame the
 * focused field takes typed text first, then keys, and Show copies the part that fits into the
 * label. g_Focused holds the one field being edited, so focusing another ends the first. Event
 * handlers get copies of the text, since they may change the field while it is being reported.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER(InputField)

namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 3;
constexpr float kCaretHeightPerFontSize = 1.15f;

Ref<InputField> g_Focused;

// Bytes after the first of a UTF-8 character have the form 10xxxxxx. Stepping over them keeps the
// caret from landing inside a character.
bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

size_t NextCharacter(const std::string& text, size_t at) {
  if (at < text.size()) ++at;
  while (at < text.size() && IsContinuation(text[at])) ++at;
  return at;
}

size_t PreviousCharacter(const std::string& text, size_t at) {
  if (at > 0) --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::ranges::count_if(text, std::not_fn(IsContinuation)));
}

// A count of zero or less gives an empty string, which Insert relies on when the field is already
// full.
std::string FirstCharacters(const std::string& text, int count) {
  size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end = NextCharacter(text, end);
  return text.substr(0, end);
}

}  // namespace

Ref<InputField> InputField::Focused() { return g_Focused; }

void InputField::SetText(const std::string& text, bool notify) {
  const std::string kept = limit > 0 ? FirstCharacters(text, limit) : text;
  const bool changed = std::exchange(value, kept) != kept;
  // The old offset may lie beyond the new text, and Show inserts at the caret, so this has to come
  // first.
  m_Caret = value.size();
  Show();
  if (changed && notify) onValueChanged.Invoke(kept);
}

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  // The other field reports its end while it no longer has the focus and this one does not have it
  // yet.
  if (g_Focused) g_Focused->EndEditing();
  g_Focused = this;
  m_Caret = value.size();
  m_BlinkStart = Time::UnscaledNow();
  // Keeps FrameTick from taking the press that gave the focus for a tap elsewhere.
  m_PressFrame = Time::FrameCount();
  Show();
}

void InputField::EndEditing() {
  if (!IsFocused()) return;
  // Cleared before the event, so a handler that calls EndEditing again gets an early return.
  g_Focused = nullptr;
  Input::SetTextEntryArea(std::nullopt);
  Show();
  onEndEdit.Invoke(std::string(value));
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  EndEditing();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  m_PressFrame = Time::FrameCount();
  if (!IsFocused()) return Focus();

  const float x = event.PositionIn(*label->node()).x;
  const auto distanceTo = [&](size_t at) { return std::abs(label->CaretPosition(static_cast<int>(at)).x - x); };
  size_t nearest = 0;
  for (size_t at = 0; at < label->text.size();) {
    at = NextCharacter(label->text, at);
    if (distanceTo(at) < distanceTo(nearest)) nearest = at;
  }
  // The label starts at m_FirstShown: with 4 bytes hidden and the nearest gap at 3, the caret goes
  // to 7. While composing, the label also holds text that is not in `value`, so its offsets do not
  // match and the caret stays.
  if (Input::Composition().empty()) m_Caret = std::min(value.size(), m_FirstShown + nearest);
}

void InputField::FrameTick() {
  if (IsFocused() && Input::FingerWentDown() && m_PressFrame != Time::FrameCount()) EndEditing();
  if (IsFocused()) {
    const size_t caretBefore = m_Caret;
    Input::SetTextEntryArea(Camera::ScreenToWorldTransform().Inverse().Bounds(node()->WorldRect()));
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    if (Input::Composition().empty()) ReadKeys();  // While composing, the keys are the input method's.
    if (m_Caret != caretBefore) m_BlinkStart = Time::UnscaledNow();
  }
  // A handler run above may have destroyed the field.
  if (!IsDestroyed()) Show();
}

void InputField::ReadKeys() {
  if (Input::KeyPressed(Key::Left)) m_Caret = PreviousCharacter(value, m_Caret);
  if (Input::KeyPressed(Key::Right)) m_Caret = NextCharacter(value, m_Caret);
  if (Input::KeyPressed(Key::Home)) m_Caret = 0;
  if (Input::KeyPressed(Key::End)) m_Caret = value.size();
  // At the start of the text both offsets are equal and Erase does nothing; the same holds for
  // Delete at the end.
  if (Input::KeyPressed(Key::Backspace)) Erase(PreviousCharacter(value, m_Caret), m_Caret);
  if (Input::KeyPressed(Key::Delete)) Erase(m_Caret, NextCharacter(value, m_Caret));
  if (Input::KeyPressed(Key::Paste)) Insert(Host::GetClipboard());
  if (Input::KeyPressed(Key::Enter) || Input::BackPressed()) EndEditing();
}

void InputField::Insert(const std::string& text) {
  std::string added = text;
  // Drops line breaks, tabs and other control characters, as from a paste. The unsigned type
  // matters: as signed chars, the bytes of non-ASCII characters would be negative and go too.
  std::erase_if(added, [](unsigned char byte) { return byte < ' '; });
  // With limit 10 and 8 characters present, the first 2 are let in.
  if (limit > 0) added = FirstCharacters(added, limit - CharacterCount(value));
  if (added.empty()) return;
  value.insert(m_Caret, added);
  m_Caret += added.size();
  onValueChanged.Invoke(std::string(value));
}

void InputField::Erase(size_t from, size_t to) {
  if (from == to) return;
  value.erase(from, to - from);
  m_Caret = from;
  onValueChanged.Invoke(std::string(value));
}

// Shows as much of the text as fits, keeping the caret in sight.
void InputField::Show() {
  if (!label) return;
  label->richText = label->wrap = false;
  const std::string composing = IsFocused() ? Input::Composition() : "";
  const std::string all = std::string(value).insert(m_Caret, composing);
  // Without the focus the text is shown from its beginning.
  const size_t caret = IsFocused() ? m_Caret + composing.size() : 0;

  const float room = label->node()->Size().x;
  const auto fits = [&](size_t from, size_t to) {
    // Without a width yet, everything counts as fitting.
    return room <= 0 || label->MeasureWidth(std::string_view(all).substr(from, to - from)) <= room;
  };
  // The start moves right until the text up to the caret fits, then the end moves left, but not
  // past the caret. With room for 4 equal letters and the caret after the sixth of "abcdefgh",
  // this shows "cdef".
  size_t first = 0, end = all.size();
  while (first < caret && !fits(first, caret)) first = NextCharacter(all, first);
  while (end > caret && !fits(first, end)) end = PreviousCharacter(all, end);

  m_FirstShown = first;
  label->SetText(all.substr(first, end - first));
  if (placeholder) placeholder->SetActive(all.empty());
  ShowCaret(caret - first);
}

void InputField::ShowCaret(size_t at) {
  // Lit during the first half of each period, so restarting the blink when the caret moves shows
  // it at once.
  const bool lit = IsFocused() && std::fmod(Time::UnscaledNow() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
  if (m_CaretNode) m_CaretNode->SetActive(lit);
  if (!lit) return;
  if (!m_CaretNode) {
    m_CaretNode = Node::Create("Caret", label->node());
    m_CaretNode->SetSize({kCaretWidth, label->fontSize * kCaretHeightPerFontSize});
    const auto bar = m_CaretNode->AddComponent<Image>();
    bar->color = label->color;
    // Otherwise the caret would catch presses meant for the field.
    bar->raycastTarget = false;
  }
  m_CaretNode->SetLocalPosition(label->CaretPosition(static_cast<int>(at)));
}
