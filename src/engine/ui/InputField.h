#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

class Text;

// One line of text that the player edits. A tap gives it the focus; Enter, Back or a tap elsewhere ends the editing.
// `label` is a Text below it whose rectangle is the room for the text: stretch it, or give it a width.
class InputField : public Selectable, public ClickHandler {
  COMPONENT(InputField, Selectable, value, limit, label, placeholder)

 public:
  const std::string& GetText() const { return value; }
  void SetText(const std::string& text, bool notify = true);

  // Empty when no field is being edited.
  static Ref<InputField> Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void EndEditing();

  void OnEnabled() override { Show(); }
  void OnDisabled() override;
  void FrameTick() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override {}

  Event<const std::string&> onValueChanged, onEndEdit;
  int limit = 0;  // In characters; 0 for none.

 private:
  void ReadKeys();
  void Insert(const std::string& text);
  void Erase(size_t from, size_t to);
  void Show();
  void ShowCaret(size_t at);

  std::string value;
  Ref<Text> label;
  OptionalRef<Node> placeholder;  // Shown while the field is empty.

  Ref<Node> m_CaretNode;
  size_t m_Caret = 0;       // In bytes.
  size_t m_FirstShown = 0;  // A text that is too long is shown from here.
  double m_BlinkStart = 0;
  int64_t m_PressFrame = -1;
};
