#pragma once

#include <gmock/gmock.h>

#include "editor/PaletteCells.h"
#include "support/MainProgram.h"

namespace zentrova {

// A chanter at the main program. Scores are sketched by mnemonics: "is o1+kl M a1" is an ison, an oligon with a klasma,
// a martyria and an apostrophos.
class Writer : public testing::Test, public MainProgram {
protected:
    void Begin(const std::string& sketch, int repeats = 1);
    std::string Sketch();
    std::vector<std::string> Syllables();

    int Code(std::string_view mnemonic) { return Params().Chars.FindMnemonic(mnemonic).value(); }
    Parameters& Params() { return Zera().Core.Params; }
    PageView& View() { return Zera().View; }
    ScoreChar& Char(int index) { return Doc().Score.ScoreChars.at(index); }
    Mode CurrentMode() { return State().InteractionMode; }
    bool Saved() { return Zera().Core.Work.DocSaved(); }
    TextLabel& Mark(Marker marker) { return Ui().Pointer(marker); }
    const std::string& LastSound() { return User.Desktop().Sounds.back(); }

    // Each mnemonic, and Enter after it.
    void Write(const std::string& mnemonics);
    void Keys(std::initializer_list<Key> keys, Modifiers held = {});

    Point Over(int index) { return View().PlaceOf(index) + Point{96, 300}; }
    void Hover(int index) { User.MoveTo(Ui().A4, Over(index)); }
    void Click(int index, MouseButton button = MouseButton::Left) { User.Click(Ui().A4, Over(index), button); }
    void SelectBlock(int from, int to);
    // Presses, waits, moves and releases.
    void Drag(Point from, int wait, Point by);
    void VisitLeftEdge(int y);

    void OpenPalette(PaletteHeader tab);
    void HoverCell(Palette palette, const CellGrid& grid, Cell cell);
    // From the palette that has it.
    void Pick(std::string_view mnemonic, Modifiers keys = {});

    // The cursor glyph is on show, on the character and in the half of the page that is in view.
    void ExpectCursorOn(int index);
};

}  // namespace zentrova
