/*
 * Typing, keys and `SetValue` all end in `Change`, which stores the text, clamps the caret,
 * refreshes the label and only then raises `onChanged`. Text is kept as code points, so the caret
 * and `maxLength` count those and not bytes. Which field has the focus is known only to the
 * `Screen`, so at most one has it.
 */
#include "platform/ui/input_field.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/screen.h"
#include "platform/ui/utf8.h"
#include "platform/world/runtime.h"

namespace windup {
namespace {

constexpr char32_t kMask = U'•';

bool IsControlCharacter(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

}  // namespace

std::string InputField::Value() const { return EncodeUtf8(characters); }

void InputField::SetValue(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  // Neither `maxLength` nor `digitsOnly` applies here; they restrict `Type` alone.
  Change(decoded, std::ssize(decoded));
}

bool InputField::IsFocused() const { return Current<Screen>().FocusedField() == this; }

void InputField::Focus() {
  if (IsFocused() || !IsUsable()) return;
  if (InputField* other = Current<Screen>().FocusedField()) other->Blur();
  Current<Screen>().SetFocusedField(this);
  // Same text, so this raises nothing: it moves the caret to the end and shows the focus.
  Change(characters, std::ssize(characters));
}

void InputField::Blur() {
  if (!IsFocused()) return;
  // Cleared before `Show`, which asks `IsFocused` whether to draw the caret and the mark.
  Current<Screen>().SetFocusedField(nullptr);
  Show();
}

void InputField::OnPointerUp(const Pointer& pointer) {
  // Read before the base class handles the lift, as that can focus the field. The tap that gives
  // focus thus leaves the caret at the end, and only later ones place it.
  const bool movesCaret = IsFocused() && label;
  Control::OnPointerUp(pointer);
  if (movesCaret) Change(characters, label->CaretAt(pointer.position));
}

void InputField::Type(std::string_view text) {
  std::u32string typed = DecodeUtf8(text);
  std::erase_if(typed, [this](char32_t c) { return IsControlCharacter(c) || (digitsOnly && (c < '0' || c > '9')); });
  // The text may already exceed the limit through `SetValue`. With 205 of 200 the count would be
  // -5, which as an unsigned length would let everything in.
  typed = typed.substr(0, std::max<long>(0, maxLength - std::ssize(characters)));
  Change(std::u32string(characters).insert(caret, typed), caret + std::ssize(typed));
}

void InputField::Press(Key key, bool shift) {
  switch (key) {
    case Key::Backspace:
      if (caret > 0) Change(std::u32string(characters).erase(caret - 1, 1), caret - 1);
      return;
    // At the end of the text this erases nothing, so no change is raised.
    case Key::Delete: return Change(std::u32string(characters).erase(caret, 1), caret);
    case Key::Left: return Change(characters, caret - 1);
    case Key::Right: return Change(characters, caret + 1);
    case Key::Home: return Change(characters, 0);
    case Key::End: return Change(characters, std::ssize(characters));
    case Key::Tab: return FocusNeighbour(shift ? -1 : 1);
    case Key::Enter: return Submit();
    case Key::Escape: return Blur();
    default: return;
  }
}

void InputField::Change(std::u32string newCharacters, int newCaret) {
  const bool changed = newCharacters != characters;
  characters = std::move(newCharacters);
  caret = std::clamp<int>(newCaret, 0, std::ssize(characters));
  Show();
  if (changed) onChanged.Emit(Value());
}

void InputField::Submit() {
  onSubmit.Emit(Value());
  submitButton ? submitButton->Tap() : FocusNeighbour(1);
}

void InputField::FocusNeighbour(int step) {
  std::vector<InputField*> fields = object->GetInParents<Canvas>()->object->GetAllInChildren<InputField>();
  // The field itself stays in the list whatever its state, so that its neighbours can be counted
  // from it.
  std::erase_if(fields, [this](InputField* field) {
    return field != this && !(field->IsUsable() && Current<Screen>().IsExposed(*field->object));
  });
  const long index = std::ranges::find(fields, this) - fields.begin();
  // A submit handler may have taken the focus away, and then it is not moved again. Adding the
  // count wraps backward steps: from 0 of 3 fields, -1 gives 2.
  if (IsFocused()) fields[(index + step + std::ssize(fields)) % fields.size()]->Focus();
}

void InputField::Show() {
  if (label) {
    // One mark per character keeps caret positions the same as in the real text.
    label->text = masked ? EncodeUtf8(std::u32string(characters.size(), kMask)) : Value();
    label->SetCaret(IsFocused() ? std::optional(caret) : std::nullopt);
  }
  SetActive(placeholder, characters.empty());
  SetActive(focusMark, IsFocused());
}

}  // namespace windup
