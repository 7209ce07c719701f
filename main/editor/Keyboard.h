#pragma once

#include "editor/LyricEntry.h"
#include "editor/Mnemonics.h"
#include "editor/Selecting.h"
#include "editor/VariantPicker.h"
#include "editor/WindowEdges.h"

namespace zentrova {

// Turns the keys that the window sees into commands and edits.
class Keyboard {
public:
    struct Collaborators {
        zentrova::Cursor& Cursor;
        zentrova::Markers& Markers;
        PaletteBand& Band;
        zentrova::Modes& Modes;
        PageEditor& Edits;
        LayoutProbe& Probe;
        LyricEntry& Lyrics;
        zentrova::Selecting& Selecting;
        zentrova::Mnemonics& Mnemonics;
        PageTurning& Turning;
        WindowEdges& Edges;
        VariantPicker& Variants;
    };

    Keyboard(Core& core, Playback& playback, Collaborators parts);

    Event<Command> CommandRequested;

private:
    void Form_KeyDown(KeyEvent key);
    void Form_KeyPress(char character);
    void Form_KeyUp(KeyEvent key);

    bool FocusUses(Key key) const;
    // Each gives whether the key is one of its own.
    bool LyricKey(Key key);
    bool EditingKey(Key key);
    bool CtrlKey(Key key);
    void Enter();
    void ClearTheWay();

    Controls& ui_;
    const SoundEffects& sounds_;
    const MessageBox& messages_;
    Playback& playback_;
    Collaborators parts_;
};

}  // namespace zentrova
