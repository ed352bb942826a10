// A one-line text entry: focused by a click, it takes typed and pasted UTF-8 text through the
// InputSystem at a caret that the arrow, Home and End keys move, shows it with the caret blinking
// in its Text, and reports edits and the end of editing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/HandlerList.h"
#include "engine/input/ITextInputHandler.h"
#include "engine/input/PointerHandlers.h"

namespace engine {

class Text;

class InputField : public Component, public IPointerClickHandler, public ITextInputHandler {
 public:
  HandlerList<const std::string&> onValueChanged;  // after every change of text()
  HandlerList<const std::string&> onEndEdit;       // Enter, Escape, or focus lost to a press elsewhere

  const std::string& text() const { return text_; }
  // Invalid UTF-8 and control characters are dropped and the limit applied; the caret goes to the end.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  // The caret, in characters from the start: typing and pasting insert there, Backspace removes
  // the character before it and Delete the one after it.
  int caretPosition() const;

  // In characters (not bytes); 0 means no limit. Lowering it cuts the current text.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  // Where the text shows: the first Text in the field's subtree that is not the placeholder, unless set.
  Text* textComponent() const;
  void SetTextComponent(Text* text);
  // Shown instead while the field is empty and not focused.
  Text* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Text* placeholder);

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

  bool isFocused() const { return focused_; }
  void ActivateInputField();    // takes the focus, as a click does
  void DeactivateInputField();  // ends the edit, as Enter does

  static constexpr double kCaretHalfPeriod = 0.5;  // seconds shown, then as long hidden

  void OnPointerClick(PointerEventData& event) override;
  void OnTextInput(std::string_view utf8) override;
  void OnTextComposition(std::string_view utf8) override;
  void OnKey(SDL_Keycode key) override;
  void OnFocusGained() override;
  void OnFocusLost() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool Assign(std::string text);  // true when text_ changed
  // Puts text_ = next with the caret at byte `caret`; reports a change of the text.
  void Replace(std::string next, size_t caret);
  void Insert(std::string_view utf8);
  void MoveCaret(size_t caret);
  void Refresh();  // the shown text, caret and placeholder
  bool CaretVisible() const;

  std::string text_;
  size_t caret_ = 0;         // byte offset into text_, always at the start of a character
  std::string composition_;  // IME text not yet committed, shown after the text
  int characterLimit_ = 0;
  Ref<Text> textComponent_;
  bool textComponentSet_ = false;
  Ref<Text> placeholder_;
  bool interactable_ = true;
  bool focused_ = false;
  double caretStart_ = 0;  // real time of the last focus or edit: the caret shows right after typing
};

}  // namespace engine
