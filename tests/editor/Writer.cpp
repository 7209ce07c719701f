/*
 * Carries out the steps that the editor tests share: it builds a score from a sketch, reads it
 * back as one, and turns cells and character indices into pointer moves. Begin starts the program,
 * and the other methods then act on that running program. Sketch mirrors Begin, so a test can
 * compare text with text. The palette methods build on each other: Pick finds the cell,
 * OpenPalette shows its page and HoverCell puts the pointer on it.
 */
#include "editor/Writer.h"

#include <sstream>

#include "common/Text.h"

namespace zentrova {
namespace {

// Splits at any white space; empty text gives no words, and so an empty score in Begin.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

void Writer::Begin(const std::string& sketch, int repeats) {
    // Must come first, as the mnemonics, scales and widths below are looked up in the running
    // program.
    Start();
    std::vector<ScoreChar> phrase;
    for (const std::string& word : Words(sketch)) {
        ScoreChar character = word == "M" ? *ComposeMartyria({8, 1}, {8, 1}, Params().Scales)
                                          : ScoreChar{.Code = Code(word.substr(0, MnemonicLength))};
        // With mnemonics of two letters, "o1+kl+go" has its plus signs at 2 and 5 and its signs at
        // 3 and 6. Slots are filled from 1, because slot 0 belongs to a composed martyria. "M" is
        // too short to enter the loop.
        for (std::size_t plus = MnemonicLength; plus < word.size(); plus += MnemonicLength + 1)
            character.Signs[++character.SignCount] = {Code(word.substr(plus + 1, MnemonicLength)), 120, 0};
        character.Gap = 60;
        // Measured after the signs are attached, since the extent is that of the whole character.
        character.Width = View().Geometry().Extent(character);
        phrase.push_back(character);
    }
    std::vector<ScoreChar> characters;
    while (repeats-- > 0) characters.insert(characters.end(), phrase.begin(), phrase.end());
    StartWith(characters);
    User.Desktop().GreekLayout = true;
}

std::string Writer::Sketch() {
    std::string sketch;
    for (const ScoreChar& character : Doc().Score.OwnChars()) {
        sketch += character.IsMartyria() ? " M" : " " + Params().Chars.Mnemonic(character.Code);
        for (int slot = 1; slot <= character.SignCount; ++slot) {
            // Leaves out the signs that make up a martyria, so that it reads back as a bare "M".
            if (!character.SignIsInMartyriaFont(slot))
                sketch += "+" + Params().Chars.Mnemonic(character.Signs[slot].Code);
        }
    }
    return Trim(sketch);
}

std::vector<std::string> Writer::Syllables() {
    std::vector<std::string> syllables;
    for (const ScoreChar& character : Doc().Score.OwnChars()) syllables.push_back(Utf8(character.Syllable));
    return syllables;
}

void Writer::Write(const std::string& mnemonics) {
    for (const std::string& mnemonic : Words(mnemonics)) {
        User.Type(mnemonic);
        User.PressKey(Key::Enter);
    }
}

void Writer::Keys(std::initializer_list<Key> keys, Modifiers held) {
    for (const Key key : keys) User.PressKey(key, held);
}

void Writer::SelectBlock(int from, int to) {
    Drag(Over(from), 0, Over(to) - Over(from));
}

void Writer::Drag(Point from, int wait, Point by) {
    User.MoveTo(Ui().A4, from);
    User.Press();
    User.Advance(wait);
    User.MoveTo(Ui().A4, from + by);
    User.Release();
}

void Writer::VisitLeftEdge(int y) {
    // Starting from inside the window makes the next move a real arrival at the edge, even if the
    // pointer was already there.
    User.MoveTo(Ui().Form, {600, 4000});
    User.MoveTo(Ui().Form, {12, y});
}

void Writer::OpenPalette(PaletteHeader tab) {
    // A band already on show keeps its current mode; setting it again could disturb what a test
    // has under way.
    if (!Ui().SPanel(Panel::PaletteBand).Visible()) Zera().Editor.SetMode(ModePalette);
    User.Click(Ui().InLab(tab));
}

void Writer::HoverCell(Palette palette, const CellGrid& grid, Cell cell) {
    const Rect box = grid.Box(cell);
    User.MoveTo(Ui().GrPic(palette), {box.Left + box.Width / 2, box.Top + box.Height / 2});
}

void Writer::Pick(std::string_view mnemonic, Modifiers keys) {
    const int place = static_cast<int>(Params().PaletteGlyphs.find(static_cast<char>(Code(mnemonic))));
    // Zero for the first sign and negative for a neume. The glyph must be in PaletteGlyphs.
    const int amongSigns = place + 1 - SignCellNumber({});
    OpenPalette(amongSigns < 0 ? PaletteHeader::Neumes : PaletteHeader::Signs);
    if (amongSigns < 0) {
        // Neumes run down the columns and signs along the rows: with 4 rows, place 13 would be
        // column 3, row 1.
        HoverCell(Palette::Neumes, NeumeGrid, {place / NeumeGrid.Rows, place % NeumeGrid.Rows});
    } else {
        HoverCell(Palette::Signs, SignGrid, {amongSigns % SignGrid.Columns, amongSigns / SignGrid.Columns});
    }
    User.Press(MouseButton::Left, keys);
    User.Release(MouseButton::Left, keys);
}

void Writer::ExpectCursorOn(int index) {
    const TextLabel& cursor = Mark(Marker::Cursor);
    EXPECT_EQ(State().CursorIndex, index);
    EXPECT_EQ(View().CurrentPage(), View().PageOf(index));
    EXPECT_TRUE(cursor.Visible());
    EXPECT_EQ(cursor.Position(), View().PlaceOf(index));
    EXPECT_EQ(cursor.Caption(), GlyphText(Char(index).Code));
    // The cursor's top is relative to the page, so the page's own top is added; subtracting the
    // height keeps the whole glyph on the screen.
    EXPECT_TRUE(InRange(Ui().A4.Top() + cursor.Top(), 0, DesignScreenHeight - cursor.Height()));
}

}  // namespace zentrova
