#pragma once

#include "editor/Cursor.h"
#include "editor/EditorState.h"

namespace zentrova {

// The glyphs, lines and bands that lie over the page. They are derived from the mode, the cursor and the hand, and
// follow the page whenever it is drawn; only a drag moves one by itself. In playback they are the player's.
class Markers {
public:
    Markers(Core& core, PageView& view, Cursor& cursor, const EditorState& editor);

    void Show();
    // Leaves the cursor glyph alone on the page, for the player to move.
    void HandOver();
    // In direct editing: the glyph that a pick would put down.
    void Preview(int code);
    void Blink();

    // From the cursor glyph's corner: where the thing in hand lies in that mode before any drag, and where it lies now.
    Point RestingOffset(Mode mode) const;
    Point HeldOffset() const { return held_.Position() - cursorMark_.Position(); }
    int SyllableOffset() const { return lyric_.Left() - cursorMark_.Left(); }

    // The next-row test looks at reach: where the glyph goes, or in a drag on the grid where the mouse is, since the
    // glyph itself stops short of the right limit.
    void DragHeld(Point to, int reach);
    void DragHeld(Point to) { DragHeld(to, to.X); }
    // The character in hand does not fit the line, and is shown where it will go.
    bool NewRowPlacement() const { return nextRow_.Visible(); }

    void TempHelp(const std::string& hint);
    // The hint line keeps near the user's work, and out of its way: above the mouse, or below the row being typed.
    void RaiseHintOver(int y);
    void LowerHintUnder(int rowTop);

private:
    void ShowCursor(Mode mode);
    void ShowSyllable(Mode mode);
    void ShowHand(Mode mode);
    void ShowGlyph(int code, const FontStyle& font, UserColor color);
    void ShowChar(const ScoreChar& character, UserColor color);
    void ShowBlock();
    void ShowCompanion(const std::string& text, const FontStyle& font, Point offset);
    void ShowSelection(Mode mode);
    void ShowBands(int first, int last);

    Controls& ui_;
    const Interaction& state_;
    const Score& score_;
    const Parameters& parameters_;
    const Preferences& prefs_;
    const PageView& view_;
    const PageGeometry& geometry_;
    const Cursor& cursor_;
    const EditorState& editor_;
    TextLabel& cursorMark_ = ui_.Pointer(Marker::Cursor);
    TextLabel& held_ = ui_.Pointer(Marker::Held);
    TextLabel& nextRow_ = ui_.Pointer(Marker::NextRow);
    TextLabel& lyric_ = ui_.Pointer(Marker::Lyric);
    TextLabel& companion_ = ui_.Pointer(Marker::Companion);
    TextLabel& hint_ = ui_.Pointer(Marker::Hint);
    Point companionOffset_;
};

}  // namespace zentrova
