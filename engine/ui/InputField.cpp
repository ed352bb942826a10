#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when the bytes there are not one
// (stray continuation, overlong form, surrogate, beyond U+10FFFF, cut short).
size_t SequenceLength(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return 1;
  size_t n = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else
    return 0;
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k)
    if (!IsContinuation(s[i + k])) return 0;
  const auto second = static_cast<unsigned char>(s[i + 1]);
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // UTF-16 surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
  return n;
}

// Appends the well-formed, printable characters of input to out, up to limit characters in
// out (0: no limit), never cutting a character.
void AppendChars(std::string& out, std::string_view input, int limit) {
  size_t count = 0;
  for (char c : out) count += IsContinuation(c) ? 0 : 1;
  for (size_t i = 0; i < input.size();) {
    const size_t n = SequenceLength(input, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto lead = static_cast<unsigned char>(input[i]);
    const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);  // a one-line field: no newlines or tabs
    if (!control) {
      if (limit > 0 && count >= static_cast<size_t>(limit)) return;
      out.append(input.substr(i, n));
      ++count;
    }
    i += n;
  }
}

}  // namespace

void InputField::SetText(std::string text) {
  if (Assign(std::move(text))) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text)); }

bool InputField::Assign(std::string text) {
  std::string clean;
  AppendChars(clean, text, characterLimit_);
  if (clean == text_) return false;
  text_ = std::move(clean);
  caretStart_ = Time::realtimeSinceStartup();
  Refresh();
  return true;
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  SetText(text_);
}

Text* InputField::textComponent() const {
  if (textComponentSet_) return textComponent_.get();
  // Not cached: builder code may name the placeholder after adding the field.
  if (!gameObject()) return nullptr;
  for (Text* candidate : gameObject()->GetComponentsInChildren<Text>(true))
    if (candidate != placeholder_.get()) return candidate;
  return nullptr;
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  textComponentSet_ = true;
  Refresh();
}

void InputField::SetPlaceholder(Text* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) DeactivateInputField();
}

void InputField::ActivateInputField() {
  if (!interactable_ || !isActiveAndEnabled() || !CanvasGroup::InteractableInParents(gameObject())) return;
  Engine::Get().Service<InputSystem>().SetFocus(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  InputSystem* input = Engine::Running() ? Engine::Get().FindService<InputSystem>() : nullptr;
  if (input && input->focused() == this)
    input->ClearFocus();  // comes back as OnFocusLost
  else
    OnFocusLost();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  composition_.clear();
  std::string next = text_;
  AppendChars(next, utf8, characterLimit_);
  SetText(std::move(next));
  Refresh();  // the composition may have gone even when the text did not change
}

void InputField::OnTextComposition(std::string_view utf8) {
  if (!focused_) return;
  composition_.clear();
  AppendChars(composition_, utf8, 0);
  Refresh();
}

void InputField::OnKey(SDL_Keycode key) {
  if (!focused_) return;
  switch (key) {
    case SDLK_BACKSPACE: {
      if (text_.empty() || !composition_.empty()) return;  // the input method edits its own text
      size_t cut = text_.size() - 1;
      while (cut > 0 && IsContinuation(text_[cut])) --cut;
      SetText(text_.substr(0, cut));
      return;
    }
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
      DeactivateInputField();
      return;
    default:
      return;
  }
}

void InputField::OnFocusGained() {
  focused_ = true;
  composition_.clear();
  caretStart_ = Time::realtimeSinceStartup();
  Refresh();
}

void InputField::OnFocusLost() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  Refresh();
  onEndEdit.Invoke(text_);
}

void InputField::Start() { Refresh(); }

void InputField::Update() {
  if (focused_) Refresh();  // cheap when nothing changed: the label is only written on a change
}

void InputField::OnDisable() {
  // Hidden or destroyed: the edit stops quietly, since listeners may be going away too.
  const bool wasFocused = focused_;
  focused_ = false;
  composition_.clear();
  if (wasFocused && Engine::Running())
    if (InputSystem* input = Engine::Get().FindService<InputSystem>(); input && input->focused() == this)
      input->ClearFocus();
  Refresh();
}

bool InputField::CaretVisible() const {
  const double phase = std::fmod(Time::realtimeSinceStartup() - caretStart_, 2 * kCaretHalfPeriod);
  return phase < kCaretHalfPeriod;
}

void InputField::Refresh() {
  if (Text* label = textComponent()) {
    std::string shown = text_ + composition_;
    if (focused_ && CaretVisible()) shown += "|";
    if (label->text() != shown) label->SetText(std::move(shown));
  }
  if (Text* hint = placeholder_.get()) {
    const bool show = text_.empty() && composition_.empty() && !focused_;
    if (hint->enabled() != show) hint->SetEnabled(show);
  }
}

}  // namespace engine
