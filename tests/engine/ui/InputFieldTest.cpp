// InputField: focus by click, UTF-8 typing and pasting within a character limit, the caret
// moved by keys with Backspace and Delete by whole characters, the blinking caret, the
// placeholder and the end of an edit.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/input/InputFixture.h"

namespace engine {
namespace {

// A field with a background, a label and a placeholder. Value changes go to their own list, while
// ends of an edit go to the shared journal, where their order against button clicks can be
// checked.
class InputFieldTest : public testing::InputFixture {
 protected:
  // The label and the placeholder are both Text children, and only SetPlaceholder tells them
  // apart. The closing frame lets the field settle before a test begins.
  InputFieldTest() {
    GameObject* o = GameObject::Create("field");
    o->SetSize({400, 80});
    o->AddComponent<Image>();  // the background takes the clicks
    field = o->AddComponent<InputField>();
    label = GameObject::Create("Text", o)->AddComponent<Text>();
    hint = GameObject::Create("Placeholder", o)->AddComponent<Text>();
    hint->SetText("Your name");
    field->SetPlaceholder(hint);
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { journal.push_back("end:" + t); });
    Frame();
  }
  void Focus() { Tap({0, 0}); }
  // Typed text waits in the input queue until the frame, so without it the field would still show
  // the old text.
  void Type(const std::string& text) {
    input().TypeText(text);
    Frame();
  }
  void Key(SDL_Keycode key) {
    input().PressKey(key);
    Frame();
  }
  void Paste(const std::string& text) {
    input().Paste(text);
    Frame();
  }

  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes;
};

TEST_F(InputFieldTest, ClickFocusesAndTypingAppends) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  Focus();
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(input().focused(), field);
  Type("h\xC3\xA9llo ");     // é
  Type("\xE6\x97\xA5");      // 日
  Type("\xF0\x9F\x99\x82");  // 🙂
  EXPECT_EQ(field->text(), "h\xC3\xA9llo \xE6\x97\xA5\xF0\x9F\x99\x82");
  // One report for each Type call, not for each character: the first call alone brings six.
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(changes.back(), field->text());
}

// The limit counts characters, not bytes, and 0 means no limit. Each case types its pieces one
// after the other and compares what is left.
TEST_F(InputFieldTest, LimitCountsWholeCharactersAndBadInputIsDropped) {
  struct Case {
    const char* name;
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  // In the fourth case the stray byte is dropped and leaves "ab", the cut-short character adds
  // nothing, and the line break and tab are removed from the last piece, giving "abcd". Its first
  // literal is split because the b would otherwise be read as part of the hex escape.
  const Case cases[] = {
      {"three-byte characters", 5, {"日本語テキスト"}, "日本語テキ"},
      {"four-byte characters", 3, {"ab", "🙂🙂"}, "ab🙂"},
      {"full: more typing is refused", 2, {"ab", "c", "日"}, "ab"},
      {"stray and cut-short bytes",
       4,
       {"a\xFF"
        "b",
        "\xE6\x97", "c\n\td"},
       "abcd"},
      {"overlong and surrogate forms", 0, {"\xC0\xAF", "\xED\xA0\x80", "ok"}, "ok"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The text is emptied before the limit changes, so a lower limit has nothing to cut, and the
    // list is cleared last so that the reset is not counted as a change.
    field->SetText("");
    field->SetCharacterLimit(c.limit);
    changes.clear();
    Focus();
    for (const std::string& t : c.typed) Type(t);
    EXPECT_EQ(field->text(), c.expected);
    // Only real changes are reported: refused or dropped input is not one.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), c.expected);
    // Input that is refused after the final text is reached would show up here as a second report
    // of the same text.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), c.expected), 1);
  }
}

TEST_F(InputFieldTest, LoweringTheLimitCutsTheText) {
  field->SetText("日本語");
  // Setting the limit cuts at once, from the end, and reports the change even though nobody is
  // editing.
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->text(), "日本");
  EXPECT_EQ(changes.back(), "日本");
}

TEST_F(InputFieldTest, BackspaceRemovesTheLastWholeCharacter) {
  Focus();
  Type("a日🙂");
  changes.clear();
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text(), "a日");
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text(), "a");
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);  // nothing left
  EXPECT_EQ(field->text(), "");
  // The fourth Backspace finds an empty text and must not add another entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"a日", "a", ""}));
}

TEST_F(InputFieldTest, TheCaretMovesByWholeCharactersAndEditsHappenThere) {
  Focus();
  Type("a日🙂b");
  // Four characters, although they take nine bytes: 1 + 3 + 4 + 1.
  EXPECT_EQ(field->caretPosition(), 4);
  Key(SDLK_LEFT);
  Key(SDLK_LEFT);
  EXPECT_EQ(field->caretPosition(), 2);
  EXPECT_EQ(label->text(), "a日|🙂b");  // shown where it stands, at once after the move
  Type("x");
  EXPECT_EQ(field->text(), "a日x🙂b");
  // The first Backspace takes the x and the second the three-byte character before it, leaving the
  // caret after the a.
  Key(SDLK_BACKSPACE);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field->text(), "a🙂b");
  // Delete takes the character after the caret, so the caret stays at 1.
  Key(SDLK_DELETE);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_EQ(field->caretPosition(), 1);
  Key(SDLK_HOME);
  Key(SDLK_BACKSPACE);  // nothing before the caret
  Key(SDLK_LEFT);
  EXPECT_EQ(field->caretPosition(), 0);
  Type("<");
  Key(SDLK_END);
  Key(SDLK_DELETE);  // nothing after it
  Key(SDLK_RIGHT);
  Type(">");
  EXPECT_EQ(field->text(), "<ab>");
  // Moving the caret, Backspace at the start and Delete at the end are all missing from this list,
  // since none of them changes the text.
  EXPECT_EQ(changes, (std::vector<std::string>{"a日🙂b", "a日x🙂b", "a日🙂b", "a🙂b", "ab", "<ab", "<ab>"}));
}

TEST_F(InputFieldTest, APasteGoesInAtTheCaretCleanedAndWithinTheLimit) {
  field->SetCharacterLimit(8);
  Focus();
  Type("ad");
  Key(SDLK_LEFT);
  // Only b and c survive the cleaning. They go in between a and d, and the caret ends up behind
  // them at 3.
  Paste("b\n\tc\x01\xFF");
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(field->caretPosition(), 3);
  // Four of the eight characters are used, and the d after the caret counts too, so the paste is
  // cut to four and the d is kept.
  Paste("日本語テキスト");  // only four fit
  EXPECT_EQ(field->text(), "abc日本語テd");
  Paste("more");
  EXPECT_EQ(field->text(), "abc日本語テd");
  // Nothing goes in while the field is not being edited.
  Key(SDLK_RETURN);
  // Emptied so that the full limit cannot be the reason why the next paste is refused.
  field->SetText("");
  Paste("x");
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, TenThousandTypedCharactersAreHarmless) {
  struct Case {
    int limit;
    size_t kept;
  };
  for (const Case c : {Case{12, 12}, Case{0, 5000}}) {
    SCOPED_TRACE(c.limit);
    field->SetText("");
    field->SetCharacterLimit(c.limit);
    Focus();
    // All of it is queued before a single frame. The even turns send the control character, which
    // is dropped, so 5000 of the 10000 can stay; the limit of 12 keeps 12.
    for (int i = 0; i < 10000; ++i) input().TypeText(i % 2 ? "\xC3\xA9" : "\x7F");  // é, and a control character
    Frame();
    // Each kept character is two bytes long, so one Backspace must shorten the text by exactly
    // two.
    EXPECT_EQ(field->text().size(), 2 * c.kept);
    EXPECT_EQ(field->text().find_first_not_of("\xC3\xA9"), std::string::npos);
    Key(SDLK_BACKSPACE);
    EXPECT_EQ(field->text().size(), 2 * c.kept - 2);
    Key(SDLK_RETURN);
  }
}

TEST_F(InputFieldTest, EnterAndEscapeEndTheEdit) {
  for (SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE}) {
    SCOPED_TRACE(key);
    journal.clear();
    field->SetText("");
    Focus();
    Type("x");
    Key(key);
    EXPECT_EQ(journal, (testing::Journal{"end:x"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(input().focused(), nullptr);
    // The edit is over, so neither this text nor a second press of the same key may reach the
    // field or report another end.
    Type("y");
    Key(key);
    EXPECT_EQ(field->text(), "x");
    EXPECT_EQ(journal.size(), 1u);
  }
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditBeforeThePressIsHandled) {
  GameObject* o = GameObject::Create("ok");
  o->SetLocalPosition({0, -300, 0});
  o->AddComponent<Image>();
  o->AddComponent<Button>()->onClick.AddListener([this] { journal.push_back("ok:click"); });
  Focus();
  Type("abc");
  // The field reaches 200 units to each side and 40 up and down, so this point is inside it.
  Tap({150, 20});  // on the field again: still editing
  EXPECT_TRUE(field->isFocused());
  Tap({0, -300});
  // The edit ends before the click, so a button's handler already sees the finished text.
  EXPECT_EQ(journal, (testing::Journal{"end:abc", "ok:click"}));
  EXPECT_FALSE(field->isFocused());

  journal.clear();
  Focus();
  Tap({0, 600});  // on nothing at all
  EXPECT_EQ(journal, (testing::Journal{"end:abc"}));
}

TEST_F(InputFieldTest, CaretBlinksInRealTimeWhileFocused) {
  Focus();
  Type("ab");
  EXPECT_EQ(label->text(), "ab|");  // shown at once after typing
  // The steps add up to 0.6, 1.1 and 1.6 seconds after typing, so each check falls into the next
  // half second of the blink: hidden, shown, hidden. Typing starts it again with the caret shown.
  Frame(0.6);
  EXPECT_EQ(label->text(), "ab");
  Frame(0.5);
  EXPECT_EQ(label->text(), "ab|");
  Frame(0.5);
  EXPECT_EQ(label->text(), "ab");
  Type("c");
  EXPECT_EQ(label->text(), "abc|");
  Key(SDLK_RETURN);
  EXPECT_EQ(label->text(), "abc");
  Frame(0.5);
  EXPECT_EQ(label->text(), "abc");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmptyAndNotEditing) {
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(label->text(), "");  // the label is the first Text that is not the placeholder
  Focus();
  // Focus alone hides the placeholder, although the text is still empty.
  EXPECT_FALSE(hint->enabled());
  Type("a");
  Key(SDLK_RETURN);
  EXPECT_FALSE(hint->enabled());
  field->SetText("");
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(hint->text(), "Your name");
}

TEST_F(InputFieldTest, HiddenWhileEditingDropsFocusQuietly) {
  Focus();
  Type("a");
  // Hiding the object gives up the focus without onEndEdit, so the journal stays empty; the text
  // typed so far is kept.
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(input().focused(), nullptr);
  EXPECT_TRUE(journal.empty());
  Type("b");
  EXPECT_EQ(field->text(), "a");
}

TEST_F(InputFieldTest, NotInteractableFieldTakesNoFocus) {
  field->SetInteractable(false);
  Focus();
  EXPECT_FALSE(field->isFocused());
  Type("a");
  EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine
