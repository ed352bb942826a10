/*
 * Edits one line of UTF-8 text, with the caret kept as a byte offset on a character boundary.
 * Incoming text is filtered by Clean, then goes through Assign when the whole text is set or
 * through Replace when it is edited at the caret; both end in MoveCaret, which redraws the label.
 * Focus belongs to the InputSystem: activating asks for it, and the edit begins and ends in
 * OnFocusGained and OnFocusLost. Text still being composed is held apart from the real text and is
 * only shown at the caret.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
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
  // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upwards would pass U+10FFFF, so none
  // of them counts as a lead byte.
  if (lead >= 0xC2 && lead <= 0xDF)
    n = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    n = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else
    return 0;
  // Must come before the bytes after the lead are read, as the sequence may be cut off by the end
  // of the input.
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

// Counts every byte that is not a continuation, which equals the number of code points because
// stored text has been through Clean.
size_t CountChars(std::string_view s) {
  size_t count = 0;
  for (char c : s) count += IsContinuation(c) ? 0 : 1;
  return count;
}

// The well-formed, printable characters of input, at most `room` of them, never cutting one.
std::string Clean(std::string_view input, size_t room) {
  std::string out;
  size_t count = 0;
  for (size_t i = 0; i < input.size() && count < room;) {
    const size_t n = SequenceLength(input, i);
    if (n == 0) {
      // Skipping a single byte lets the scan pick up again at the next good character: 'a', 0xFF,
      // 'b' becomes "ab".
      ++i;
      continue;
    }
    const auto lead = static_cast<unsigned char>(input[i]);
    const bool control = n == 1 && (lead < 0x20 || lead == 0x7F);  // a one-line field: no newlines or tabs
    if (!control) {
      out.append(input.substr(i, n));
      ++count;
    }
    i += n;
  }
  return out;
}

// Byte offsets of the character boundaries either side of `at` (itself a boundary).
size_t PreviousBoundary(std::string_view s, size_t at) {
  if (at == 0) return 0;
  size_t i = at - 1;
  while (i > 0 && IsContinuation(s[i])) --i;
  return i;
}
size_t NextBoundary(std::string_view s, size_t at) {
  if (at >= s.size()) return s.size();
  size_t i = at + 1;
  while (i < s.size() && IsContinuation(s[i])) ++i;
  return i;
}

}  // namespace

void InputField::SetText(std::string text) {
  if (Assign(std::move(text))) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { Assign(std::move(text)); }

// Returns whether the text changed, which is what SetText notifies on. The comparison uses the
// cleaned text, so input differing only in dropped characters leaves both text and caret alone. A
// limit of 0 means no limit.
bool InputField::Assign(std::string text) {
  std::string clean = Clean(text, characterLimit_ > 0 ? static_cast<size_t>(characterLimit_) : std::string::npos);
  if (clean == text_) return false;
  text_ = std::move(clean);
  MoveCaret(text_.size());
  return true;
}

void InputField::Replace(std::string next, size_t caret) {
  // An edit that leaves the text the same still places the caret, but listeners are not told.
  if (next == text_) {
    MoveCaret(caret);
    return;
  }
  text_ = std::move(next);
  MoveCaret(caret);
  onValueChanged.Invoke(text_);
}

void InputField::Insert(std::string_view utf8) {
  const size_t used = CountChars(text_);
  // The room left in characters, not bytes: with a limit of 5 and "abc" in the field, inserting
  // "defg" adds only "de". The test for a full field keeps the unsigned subtraction from wrapping.
  const size_t room = characterLimit_ <= 0                           ? std::string::npos
                      : used >= static_cast<size_t>(characterLimit_) ? 0
                                                                     : static_cast<size_t>(characterLimit_) - used;
  const std::string piece = Clean(utf8, room);
  if (piece.empty()) return;
  std::string next = text_;
  next.insert(caret_, piece);
  Replace(std::move(next), caret_ + piece.size());
}

void InputField::MoveCaret(size_t caret) {
  caret_ = std::min(caret, text_.size());
  caretStart_ = Time::realtimeSinceStartup();  // the caret shows at once after an edit or a move
  Refresh();
}

// Converts the byte offset to characters: just after the "é" of "éa" the offset is 2 and the
// result is 1.
int InputField::caretPosition() const {
  return static_cast<int>(CountChars(std::string_view(text_).substr(0, caret_)));
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  // Running the current text through SetText again cuts it to the new limit and notifies only if
  // something was cut.
  SetText(text_);
}

Text* InputField::textComponent() const {
  // Once a label has been set explicitly it is used even if null; the search of the children is
  // only the default.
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
  // If the input system's focus is elsewhere, clearing it would end another field's edit, so this
  // one is ended directly.
  if (input && input->focused() == this)
    input->ClearFocus();  // comes back as OnFocusLost
  else
    OnFocusLost();
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  // Cleared before inserting, so the redraw and the listeners that Insert triggers do not see the
  // composition beside its committed text.
  composition_.clear();
  Insert(utf8);
  Refresh();  // the composition may have gone even when the text did not change
}

void InputField::OnTextComposition(std::string_view utf8) {
  if (!focused_) return;
  composition_ = Clean(utf8, std::string::npos);
  Refresh();
}

void InputField::OnKey(SDL_Keycode key) {
  if (!focused_) return;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
    DeactivateInputField();
    return;
  }
  if (!composition_.empty()) return;  // the input method edits and moves within its own text
  switch (key) {
    case SDLK_BACKSPACE: {
      if (caret_ == 0) return;
      // Steps back over a whole character: in "aé" with the caret at byte 3, it lands on 1 and
      // both bytes of "é" go.
      const size_t from = PreviousBoundary(text_, caret_);
      Replace(text_.substr(0, from) + text_.substr(caret_), from);
      return;
    }
    case SDLK_DELETE: {
      if (caret_ == text_.size()) return;
      Replace(text_.substr(0, caret_) + text_.substr(NextBoundary(text_, caret_)), caret_);
      return;
    }
    case SDLK_LEFT:
      MoveCaret(PreviousBoundary(text_, caret_));
      return;
    case SDLK_RIGHT:
      MoveCaret(NextBoundary(text_, caret_));
      return;
    case SDLK_HOME:
      MoveCaret(0);
      return;
    case SDLK_END:
      MoveCaret(text_.size());
      return;
    default:
      return;
  }
}

void InputField::OnFocusGained() {
  // Set before MoveCaret, whose redraw needs it to show the caret and hide the placeholder.
  focused_ = true;
  composition_.clear();
  MoveCaret(text_.size());
}

void InputField::OnFocusLost() {
  // Keeps onEndEdit to one call per edit, and to none when OnDisable has already dropped the flag.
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
  // Must precede ClearFocus, so that the OnFocusLost it leads to returns early and onEndEdit stays
  // silent.
  focused_ = false;
  composition_.clear();
  if (wasFocused && Engine::Running())
    if (InputSystem* input = Engine::Get().FindService<InputSystem>(); input && input->focused() == this)
      input->ClearFocus();
  Refresh();
}

// The time is measured from the last caret move, so each cycle starts with the visible half.
bool InputField::CaretVisible() const {
  const double phase = std::fmod(Time::realtimeSinceStartup() - caretStart_, 2 * kCaretHalfPeriod);
  return phase < kCaretHalfPeriod;
}

// Builds the label as text before the caret, composition, caret bar, then the rest: "ab" with the
// caret at 1 and "x" being composed reads "ax|b". The bar exists only in the label, never in
// text_.
void InputField::Refresh() {
  if (Text* label = textComponent()) {
    std::string shown = text_.substr(0, caret_) + composition_;
    if (focused_ && CaretVisible()) shown += "|";
    shown.append(text_, caret_);
    if (label->text() != shown) label->SetText(std::move(shown));
  }
  if (Text* hint = placeholder_.get()) {
    const bool show = text_.empty() && composition_.empty() && !focused_;
    if (hint->enabled() != show) hint->SetEnabled(show);
  }
}

}  // namespace engine
