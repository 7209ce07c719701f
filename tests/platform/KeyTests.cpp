/*
 * Checks which keys reach the window and which a focused control keeps. The fixture records the
 * window's KeyDown codes and KeyPress characters, and the tests compare these with the text, the
 * focus and the noted events after the driver has typed.
 */
#include "Gallery.h"

namespace zentrova {
namespace {

class Keys : public Gallery {
protected:
    Keys() {
        window.KeyDown += [this](KeyEvent key) { previewed.push_back(key.Code); };
        window.KeyPress += [this](char character) { typed += character; };
    }

    std::vector<Key> previewed;
    std::string typed;
};

TEST_F(Keys, TheWindowSeesKeysFirstWhateverHasTheFocus) {
    const std::vector keys{Key::Left, Key::Down, Key::Space, Key::Enter, Key::Escape, Key::Alt, Key::F2};
    // No text box is in this list, since one keeps its editing keys from the window.
    for (const char* name : {"Button", "List", "Slider", "Grid", "Page"}) {
        The(name).SetFocus();
        for (const Key key : keys) user.PressKey(key);
        EXPECT_EQ(std::exchange(previewed, {}), keys) << name;
        EXPECT_EQ(window.ActiveControl(), &The(name));
    }
}

TEST_F(Keys, AFocusedTextBoxKeepsItsEditingKeys) {
    auto& text = The<TextBox>("Text");
    text.SetMaxLength(6);
    user.Click(text);
    Note(text.Change, "change");
    user.PressKey(Key::A, Held::Ctrl);
    // Six of the eight characters fit, "Ζώσα ω", the first of them in place of the selected text.
    // With the Backspace that makes seven changes.
    user.Type("Ζώσα ωδή");
    user.PressKey(Key::Backspace);
    user.PressKey(Key::S, Held::Ctrl);
    user.PressKey(Key::Escape);
    EXPECT_EQ(text.Text(), Ansi("Ζώσα "));
    EXPECT_EQ(Seen().size(), 7u);
    // Ctrl+A is used up by the box, while Ctrl+S and Escape go on to the window.
    EXPECT_EQ(previewed, std::vector({Key::S, Key::Escape}));
    EXPECT_EQ(typed, "");
}

TEST_F(Keys, AnEditThatAHandlerPutsBackLeavesTheCaretAndTheSelectionAsTheyWere) {
    std::string kept;
    for (const char* name : {"Text", "Notes"}) {
        auto& box = The<TextBox>(name);
        kept = box.Text();
        box.Change += [&box, &kept] {
            // SetText raises Change again from inside this handler. The inner call finds no "!"
            // and so ends at once.
            if (box.Text().find('!') != std::string::npos) return box.SetText(kept);
            kept = box.Text();
        };
        user.Click(box);
        user.PressKey(Key::A, Held::Ctrl);
        user.Type("!");
        // The refused "!" must leave the whole text selected, so that this letter replaces it.
        user.Type("ν");
        EXPECT_EQ(box.Text(), Ansi("ν")) << name;
        user.PressKey(Key::Home);
        user.Type("!");
        // The caret must still be at the start, or the result would be "να".
        user.Type("α");
        EXPECT_EQ(box.Text(), Ansi("αν")) << name;
    }
}

TEST_F(Keys, TypingArrivesInTheCodePageAndGreekLettersNameTheirKeys) {
    user.Type("ψάΐϋΏ1ж\n");
    user.PressKey(Key::S, Held::Ctrl);
    // The "ж" and the line break add no character.
    EXPECT_EQ(typed, Ansi("ψάΐϋΏ1"));
    // Psi is on the C key of a Greek keyboard.
    EXPECT_EQ(previewed.front(), Key::C);
}

TEST_F(Keys, TheFocusLeavesAHiddenPanelAndIgnoresNoFocusButtons) {
    The("Check").SetFocus();
    Note(The("Check").LostFocus, "lost");
    user.Click(The("Icon"));
    EXPECT_TRUE(The("Check").HasFocus());
    The("Panel").Hide();
    // The button's panel is hidden, so it cannot take the focus, and the Space below reaches the
    // window alone.
    The("Button").SetFocus();
    user.PressKey(Key::Space);
    EXPECT_EQ(Seen(), Events({"lost"}));
    EXPECT_EQ(window.ActiveControl(), nullptr);
    EXPECT_EQ(previewed, std::vector({Key::Space}));
}

}  // namespace
}  // namespace zentrova
