/*
 * Works the toolbar's palettes with a simulated mouse and keyboard and checks what reaches the
 * score and the variants file. Begin comes before any other step; a typical test then opens a
 * palette, picks from it and clicks a character on the page to insert after it. HoldVariant leaves
 * its button down, so each test decides where and how the press ends. Results are read through
 * Sketch and Char, and variants through Stored. Indices count what precedes the sketch: its first
 * character is number 2.
 */
#include "core/ParameterFiles.h"
#include "editor/Writer.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr Cell OligonCell{7, 0};
constexpr Cell GorgonVariant{0, 1};
constexpr Cell EmptyVariant{2, 0};

class Picking : public Writer {
protected:
    // The wait has to lie between the press and the move: it gives the held press time to open the
    // variants before the pointer goes to them. The caller must release the same button.
    void HoldVariant(Cell variant, MouseButton button = MouseButton::Left) {
        OpenPalette(PaletteHeader::Neumes);
        HoverCell(Palette::Neumes, NeumeGrid, OligonCell);
        User.Press(button);
        User.Advance(150);
        HoverCell(Palette::Variants, VariantGrid, variant);
    }

    AttachedSign Stored(Cell variant) {
        // Read from disk each time, so a change that had only reached the program's memory would
        // not pass.
        const Variants stored = DecodeVariants(ReadFile(Zera().Core.Paths.LibDir / VariantsFileName).value());
        return stored(NeumeCellNumber(OligonCell), VariantRowOf(variant));
    }
};

TEST_F(Picking, ASignatureAndAComposedMartyriaAreWritten) {
    Begin("");
    OpenPalette(PaletteHeader::Martyriae);
    User.ClickItem(Ui().List(Choice::Modes), 1);
    User.Click(Ui().Wpict(Canvas::Signature));
    EXPECT_EQ(std::pair(Char(2).Code, Char(2).X), std::pair(Glyph::InitialSign, 4800));
    const int last = Doc().Score.CharCount();
    ExpectCursorOn(last);

    OpenPalette(PaletteHeader::Martyriae);
    HoverCell(Palette::Martyriae, MartyriaGrid, {8, 1});
    User.Press();
    // The palette scrolls while the button is still down, so one press can join two cells that are
    // far apart.
    Ui().Pot(Fader::PaletteScroll).SetValue(Ui().Pot(Fader::PaletteScroll).Max());
    HoverCell(Palette::Martyriae, MartyriaGrid, {11, 5});
    User.Release();
    Click(last);
    // Cells are {column, row} from zero and the expected numbers count from one: column 8 of the
    // pressed cell gives letter 9, and row 5 and column 11 of the cell of release give sign 6, 12.
    EXPECT_EQ(Char(last + 1).Code, -MartyriaLetter(9));
    EXPECT_EQ(Char(last + 1).Signs[0], (AttachedSign{ComposedMartyria, 9, 6}));
    EXPECT_EQ(Char(last + 1).Signs[1].Code, MartyriaSign(6, 12));
}

TEST_F(Picking, TheFreeModesSignIsDraggedIntoPlaceAfterTheBlank) {
    Begin("is nl", 20);
    // The score has 40 characters and End sends the cursor off, so landing at index 2 does not
    // follow from where the cursor was.
    Keys({Key::End});
    Zera().Editor.HoldInitialSign({.Code = Glyph::FreeInitialSign});
    Drag({4000, 4000}, 150, {2000, 0});
    EXPECT_EQ(std::pair(Char(2).Code, Char(2).Gap), std::pair(Glyph::FreeInitialSign, 600));
}

TEST_F(Picking, ACompositeIsPickedButNotByAnUnsteadyClick) {
    Begin("is");
    HoldVariant(GorgonVariant);
    User.Release();
    Click(2);

    const Rect petaste = NeumeGrid.Box({7, 2});
    User.MoveTo(Ui().GrPic(Palette::Neumes), {petaste.Left + 200, petaste.Top - 200});
    User.Press();
    // Twice the wait in HoldVariant, but the pointer then shifts by only 12 each way, so the
    // release still takes the plain neume: p1 carries no sign in the sketch.
    User.Advance(300);
    User.MoveTo(Ui().GrPic(Palette::Neumes), {petaste.Left + 212, petaste.Top - 212});
    User.Release();
    Click(3);
    EXPECT_EQ(Sketch(), "is o1+go p1");
    // The ison is 2, the composite 3 and the petaste 4. A variant's stored offset enters the score
    // at 0.3 of its size, and the tolerance of 1 allows for rounding.
    EXPECT_NEAR(Char(3).Signs[1].Dx, Stored(GorgonVariant).Dx * 0.3, 1);
}

// Let go on the toolbar or past the window's edge, the press takes the neume, as it does let go on the page.
TEST_F(Picking, ThePressThatOpenedTheCompositesEndsWhereverItIsLetGo) {
    for (const Point away : {Point{DesignScreenWidth - 120, 2400}, Point{DesignScreenWidth + 1200, 2400}}) {
        Begin("is");
        HoldVariant(GorgonVariant);
        User.MoveTo(Ui().Form, away);
        User.Release();
        EXPECT_EQ(CurrentMode(), ModeInsertHeld) << away.X;
        EXPECT_TRUE(Ui().GrPic(Palette::Neumes).Visible() && !Ui().GrPic(Palette::Variants).Visible());
        // The pointer had been over a variant, yet the oligon goes in without a sign.
        Click(2);
        EXPECT_EQ(Sketch(), "is o1");
    }
}

TEST_F(Picking, TheSubPaletteIsNeverLeftOpen) {
    Begin("is");
    const std::vector<std::function<void()>> ways{
        [this] { Keys({Key::Escape}); },
        [this] {
            User.Click(Ui().SPan(PalettePage::Neumes), {300, 300});
        },
        [this] { User.Click(Ui().InLab(PaletteHeader::Signs)); },
        [this] { Keys({Key::Delete}); },
    };
    for (const auto& leave : ways) {
        HoldVariant({}, MouseButton::Right);
        User.Release(MouseButton::Right);
        // Every way out has to start from the open variants, or the checks after it would prove
        // nothing; hence the assertion that stops the test.
        ASSERT_EQ(CurrentMode(), ModeVariantPick);
        leave();
        EXPECT_EQ(CurrentMode(), ModePalette);
        EXPECT_TRUE(Ui().GrPic(Palette::Neumes).Visible() && !Ui().GrPic(Palette::Variants).Visible());
    }
    // Even Delete leaves the document counted as saved, since variants are kept in a file of their
    // own.
    EXPECT_TRUE(Saved());
}

TEST_F(Picking, DirectEditingAppliesPicksAtTheSelectedCharacter) {
    Begin("is a1");
    Click(2);
    Pick("p1");
    ExpectCursorOn(3);
    Pick("kl");
    EXPECT_EQ(CurrentMode(), ModeSignDrag);
    EXPECT_EQ(Sketch(), "is p1+kl a1");
    const int dx = Char(3).Signs[1].Dx;
    // Only the distance of the drag counts, not its start: 48 to the right adds 48 to Dx.
    Drag({5000, 5004}, 0, {48, 0});
    EXPECT_EQ(Char(3).Signs[1].Dx, dx + 48);
    // One undo takes back the drag and the klasma together, and leaves the petaste.
    Keys({Key::Z}, Held::Ctrl);
    EXPECT_EQ(Sketch(), "is p1 a1");
}

TEST_F(Picking, ACompositeIsEditedStoredAndErased) {
    Begin("is");
    const TextLabel& sign = Ui().Label(Legend::CompositeSign);
    const PictureBox& box = Ui().Wpict(Canvas::Composite);
    HoldVariant(EmptyVariant, MouseButton::Right);
    User.Release(MouseButton::Right);
    EXPECT_FALSE(Ui().A4.Enabled());
    User.MoveTo(box, {300, 600});
    User.Press();
    User.MoveTo(box, {408, 708});
    User.Release();
    User.Click(sign, MouseButton::Right);
    // No sign was chosen, so the default one of the cell's row is expected, with the offsets that
    // the drag led to.
    const AttachedSign stored{Params().DefaultVariantSign(VariantRowOf(EmptyVariant)), 192, 96};
    EXPECT_EQ(Stored(EmptyVariant), stored);
    EXPECT_EQ(CurrentMode(), ModeVariantPick);

    HoverCell(Palette::Variants, VariantGrid, GorgonVariant);
    // With the composite's box closed, Delete empties the variant under the pointer to code 0 and
    // the variants stay open. Further down, with the box open, it stores a blank glyph instead.
    Keys({Key::Delete});
    EXPECT_EQ(Stored(GorgonVariant).Code, 0);

    HoverCell(Palette::Variants, VariantGrid, EmptyVariant);
    User.Press(MouseButton::Right);
    User.Release(MouseButton::Right);
    Keys({Key::Escape});
    EXPECT_TRUE(User.IsReachable(Ui().A4) && User.IsReachable(Ui().GrPic(Palette::Neumes)) && !box.Visible());
    EXPECT_EQ(Stored(EmptyVariant), stored);

    HoldVariant(EmptyVariant, MouseButton::Right);
    User.Release(MouseButton::Right);
    Keys({Key::Delete});
    EXPECT_EQ(Stored(EmptyVariant).Code, Glyph::Blank);
    EXPECT_TRUE(Saved());
}

TEST_F(Picking, AHeaderDescribesTheGlyphAndSwitchesByPassingOnRequest) {
    Begin("is");
    const TextLabel& header = Ui().InLab(PaletteHeader::Neumes);
    OpenPalette(PaletteHeader::Neumes);
    HoverCell(Palette::Neumes, NeumeGrid, OligonCell);
    EXPECT_EQ(header.Caption(), Params().Chars.CharHints(Glyph::Oligon));
    Hover(2);
    // The tag keeps the header's own caption, which returns once the pointer leaves the palette.
    EXPECT_EQ(header.Caption(), header.Tag());

    // The double click turns on switching by passing: no click follows, and merely crossing the
    // Signs header has to open its page.
    User.DoubleClick(header, {300, 100});
    Hover(2);
    User.MoveTo(Ui().InLab(PaletteHeader::Signs));
    User.MoveTo(Ui().InLab(PaletteHeader::Martyriae));
    EXPECT_TRUE(Ui().SPan(PalettePage::Signs).Visible());
}

}  // namespace
}  // namespace zentrova
