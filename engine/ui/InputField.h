// A one-line text entry: focused by a click, it takes UTF-8 text through the InputSystem
// (SDL text input), shows it with a blinking caret in its Text, and reports edits and the end of editing.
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
  // Invalid UTF-8 and control characters are dropped and the limit applied.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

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
  void Refresh();                 // the shown text, caret and placeholder
  bool CaretVisible() const;

  std::string text_;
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
