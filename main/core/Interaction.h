#pragma once

#include <string>

#include "core/Score.h"

namespace zentrova {

// What a press, a move or a key on the page means now.
enum Mode {
    ModeBrowse = 0,
    ModePalette = 1,
    ModeVariantPick = 2,
    ModeCharSelected = 3,
    ModeSignSelected = 4,
    ModeInsertHeld = 5,
    ModeInsertDrag = 6,
    ModeMartyriaHeld = 7,
    ModeAttachHeld = 8,
    ModeAttachDrag = 9,
    ModeSignDrag = 10,
    ModeSignRemove = 11,
    ModeCopyHeld = 12,
    ModeCharDrag = 14,
    ModeCharDelete = 15,
    ModeCompositeHeld = 16,
    ModeCopyDrag = 17,
    ModeBlockSelected = 18,
    ModeBlockDrag = 19,
    ModeBlockDelete = 21,
    ModeLyricEntry = 22,
    ModeLyricDrag = 23,
    ModeSelectPress = 24,
    ModeSelectDrag = 25,
    ModeMartyriaDrag = 26,
    ModeHelpPanel = 27,
    ModePageSetup = 29,
    ModePictureExport = 30,
    ModeCompositeEditor = 31,
    ModePlayback = 50,
    ModePlayBlock = 51,
};

// What the editor, the player and the commands all need to know of the user's doings. Only the editor sets the modes.
struct Interaction {
    Mode InteractionMode = ModeBrowse;
    // Where an edit or a panel leads back to. ModeCharSelected here means direct editing.
    Mode ReturnMode = ModeBrowse;
    // Always a character of the score, the leading blank at least. Its line, row and page come from the line tables.
    int CursorIndex = LeadingBlank;
    // One visit to an edge turns one page; none does while a score plays.
    bool EdgeTurnLatch = false;
    // The vowel of the last syllable seen, which a melisma carries on.
    std::string KeywordResult;

    bool InPlayback() const { return InteractionMode >= ModePlayback; }
};

// The mode chosen in the mode list, and the scale and base degree last in force.
struct ChantChoice {
    int ChantMode = NoChantMode;
    int ChantScale = 0;
    int ChantBase = 0;
};

}  // namespace zentrova
