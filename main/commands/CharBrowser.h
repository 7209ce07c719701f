#pragma once

#include "editor/Editor.h"

namespace zentrova {

// Every character of the neume font by its code, for those that no palette offers.
class CharBrowser {
public:
    CharBrowser(Core& core, Editor& editor);

    void Toggle();
    // Closes, with the character on show in hand for inserting or attaching.
    void HandOver(Mode heldMode);

private:
    void Browse();
    void ShowGlyph();

    Controls& ui_;
    const CharTable& chars_;
    const SoundEffects& sounds_;
    Editor& editor_;
    ScrollBar& codes_;
};

}  // namespace zentrova
