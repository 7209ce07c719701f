#pragma once

#include "editor/LayoutProbe.h"
#include "editor/PageEditor.h"
#include "editor/Syllables.h"

namespace zentrova {

// Typing the syllable of the cursor character. Every letter goes into the score at once, so that no command can leave
// a syllable behind; one undo takes back all the letters typed on one character.
class LyricEntry {
public:
    LyricEntry(Core& core, const PageView& view, Playback& playback, Cursor& cursor, Modes& modes, PageEditor& editor,
               LayoutProbe& probe);

    // On the cursor character, or on the nearest neume if that takes no text.
    void Start();
    // Leaves, and puts back the syllable that the character had.
    void Discard();

    void Type(char letter);
    void Backspace();
    void Erase();
    // Ends a drag of the syllable.
    void MoveSyllable(int offset);

    void Walk(Direction direction);
    // To the next neume, which carries the vowel on if it has no syllable of its own.
    void WalkInMelisma();
    void GoTo(int index);

private:
    bool Step(Direction direction);
    void Write(const std::string& field);
    void Store(const std::string& syllable, int offset);
    void NoteVowel();
    void Begin();

    const Score& score_;
    const CharTable& chars_;
    const Texts& texts_;
    const SoundEffects& sounds_;
    MessageBox& messages_;
    std::string& keywordResult_;
    const PageView& view_;
    Playback& playback_;
    Cursor& cursor_;
    Modes& modes_;
    PageEditor& editor_;
    LayoutProbe& probe_;
    ScoreChar before_;
    bool touched_ = false;
};

}  // namespace zentrova
