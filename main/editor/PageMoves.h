#pragma once

#include "editor/Modes.h"
#include "playback/Playback.h"

namespace zentrova {

// Makes the page box and the markers on it report a kind of mouse event alike, in twips of the page.
void ListenOnPage(Controls& ui, Event<MouseEvent> Control::*event, const std::function<void(MouseEvent)>& handler);

// The mouse moving over the page: it scrolls, takes the cursor along, or drags a marker. It never edits.
class PageMoves {
public:
    PageMoves(Core& core, PageView& view, Playback& playback, EditorState& editor, Cursor& cursor, Markers& markers,
              Modes& modes, PaletteBand& band);

    void A4_MouseMove(const MouseEvent& event);
    // Takes the cursor to the character at that point. Gives whether it had to move.
    bool Hover(Point at);

private:
    void EnterPage();
    // Gives whether the move is used up.
    bool Scroll(int y);
    void Drag(const MouseEvent& event);
    Rect DragFrame(Mode mode) const;
    void SizeExport(const MouseEvent& event);

    Controls& ui_;
    Interaction& state_;
    const Score& score_;
    const SoundEffects& sounds_;
    PageView& view_;
    Playback& playback_;
    MouseState& mouse_;
    Cursor& cursor_;
    Markers& markers_;
    Modes& modes_;
    PaletteBand& band_;
};

}  // namespace zentrova
