#pragma once

#include "editor/LyricEntry.h"
#include "editor/PageMoves.h"
#include "editor/Selecting.h"

namespace zentrova {

// The mouse buttons on the page: a press begins a gesture, and the release finishes it.
class PageButtons {
public:
    struct Collaborators {
        zentrova::Cursor& Cursor;
        zentrova::Markers& Markers;
        PaletteBand& Band;
        zentrova::Modes& Modes;
        PageEditor& Edits;
        LyricEntry& Lyrics;
        zentrova::Selecting& Selecting;
        PageMoves& Moves;
    };

    PageButtons(Core& core, const PageView& view, Playback& playback, EditorState& editor, Collaborators parts);

    // The selected character or sign has been held down long enough to be moved.
    void LongPress();

private:
    void A4_MouseDown(const MouseEvent& event);
    void A4_MouseUp(const MouseEvent& event);
    bool PressSyllable(Point at);
    void PressSelection(Point at);
    void PressHolding(const MouseEvent& event);
    void BeginDrag(Mode mode, Marker grabbed, Point at);
    void Grab(Marker marker, Point at) { editor_.Mouse.Grab = at - ui_.Pointer(marker).Position(); }
    void ExportPicture();

    Application& application_;
    Controls& ui_;
    const SoundEffects& sounds_;
    const PageView& view_;
    Playback& playback_;
    EditorState& editor_;
    Collaborators parts_;
    // The press was on the character that was already selected.
    bool pressedAgain_ = false;
};

}  // namespace zentrova
