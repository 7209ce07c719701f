#pragma once

#include "editor/PageEditor.h"

namespace zentrova {

// The glyph that two letters stand for. Letters typed on a Greek keyboard also count as the Latin ones on their keys.
std::optional<int> GlyphOfMnemonic(const std::string& letters, const CharTable& chars);

// Picking a glyph by typing its two letters.
class Mnemonics {
public:
    Mnemonics(Core& core, Hand& hand, Cursor& cursor, Modes& modes, PageEditor& edits);

    void Type(char letter);
    // Drops a first letter.
    void Forget() { mnemonicBuffer_.clear(); }
    // The glyph in hand is to be attached instead of inserted, or the other way round.
    void ToggleAttaching();

private:
    const CharTable& chars_;
    const SoundEffects& sounds_;
    Hand& hand_;
    Cursor& cursor_;
    Modes& modes_;
    PageEditor& edits_;
    std::string mnemonicBuffer_;
};

}  // namespace zentrova
