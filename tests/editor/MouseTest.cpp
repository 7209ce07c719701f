/*
 * Drives the editor with the mouse: hovering, clicking, dragging, long presses and visits to the
 * window's edges. A test picks a glyph or a character, presses, lets the clock run for a given
 * time and moves before letting go, because the time held decides whether the travel counts.
 * Results are read from the score, from the markers that show what is held, and from the mode.
 * Positions are relative to the page unless the move is made over the form, and an expected marker
 * place is often noted before a click so that it can be compared with the real one after it.
 */
#include "common/Text.h"
#include "editor/ModeKinds.h"
#include "editor/Writer.h"

namespace zentrova {
namespace {

using Mousing = Writer;

// These are the times a button is held before the mouse moves. The shorter one is enough to shift
// a glyph being put down; the longer one is needed to pick up a character already in the score.
constexpr int Settled = 150, LongPress = 550;

TEST_F(Mousing, MarkersStayOnTheirGlyphsWhenOthersRedrawThePage) {
    Begin("Hx is o1+kl M", 30);
    Char(4).Syllable = "ri";
    Char(4).SyllableDx = 72;
    Hover(4);
    // The height is noted before the line is lowered. Redrawing does not move the mouse, so the
    // marker has to follow its glyph without a new hover.
    const int top = Mark(Marker::Cursor).Top();
    View().SetInitialSignLine(1);
    View().JustifyLines();
    EXPECT_EQ(Mark(Marker::Cursor).Top(), top + InitialLineDrop);
    ExpectCursorOn(4);
    // The syllable's own shift of 72 is added to the place of its character, as is the offset of
    // the lyrics below the neumes.
    EXPECT_EQ(Mark(Marker::Lyric).Position(), View().PlaceOf(4) + (Point{72, View().Geometry().LyricOffset()}));
    Hover(5);
    EXPECT_EQ(Mark(Marker::Cursor).TextStyle(), View().Geometry().MartyriaFont);
}

TEST_F(Mousing, AGlyphIsPlacedOnTheGridWithinItsFrame) {
    Begin("is a1");
    const int usual = Doc().Setup.Layout.SavedPreSpacing;
    // Released after 50, the glyph keeps the usual gap whatever the travel. Held longer it follows
    // the mouse, but the gap stays between 0 and 600: 2000 to the right stops at 600 and 900 to
    // the left stops at 0.
    const std::vector<std::tuple<int, int, int>> drags{{50, 240, usual}, {Settled, 2000, 600}, {Settled, -900, 0}};
    for (const auto& [wait, travel, gap] : drags) {
        Pick("o1");
        EXPECT_EQ(CurrentMode(), ModeInsertHeld);
        Drag(Over(2), wait, {travel, 0});
        // Each glyph goes in after character 2, so the newest one is number 3 every time.
        EXPECT_EQ(Char(3).Gap, gap);
        EXPECT_EQ(CurrentMode(), ModePalette);
    }
    EXPECT_EQ(Sketch(), "is o1 o1 o1 a1");

    // A large display reports travel in steps finer than the grid.
    Pick("p1");
    Hover(2);
    User.Press();
    User.Advance(Settled);
    // The moves are sent in thirty steps of 8. The travel must add up to 240; rounding each step
    // to the grid by itself would lose part of it.
    for (int travel = 8; travel <= 240; travel += 8)
        Zera().Editor.A4_MouseMove({MouseButton::Left, {}, Over(2) + Point{travel, 0}});
    User.Release();
    EXPECT_NEAR(Char(3).Gap, usual + 240, TwipsPerPixel);
    EXPECT_EQ(Char(3).X % TwipsPerPixel, 0);
}

TEST_F(Mousing, AGlyphThatDoesNotFitIsShownWhereItWillGo) {
    Begin("o1", 40);
    const int last = View().LineTables().LineSpans[1].Last;
    Pick("is");
    Hover(last - 1);
    EXPECT_FALSE(Mark(Marker::NextRow).Visible());
    // The last character fills the line, so a glyph put after it has to go to the next one. The
    // marker shows this before the click, and the glyph must land exactly there.
    Hover(last);
    EXPECT_EQ(LastSound(), "default");
    EXPECT_TRUE(Mark(Marker::NextRow).Visible());
    const Point promised = Mark(Marker::NextRow).Position();
    Click(last);
    EXPECT_EQ(View().PlaceOf(last + 1), promised);
    EXPECT_FALSE(Mark(Marker::NextRow).Visible());
}

// The glyph stops 600 twips on; the mouse goes on past the margin, and takes it to the next row.
TEST_F(Mousing, AGlyphDraggedPastTheMarginGoesToTheNextRow) {
    Begin("is a1");
    const PageLayout& layout = View().Geometry().Layout;
    Pick("is");
    Hover(3);
    User.Press();
    User.Advance(Settled);
    // One pixel short of the margin the glyph still belongs to this row; at the margin itself it
    // goes to the next.
    User.MoveTo(Ui().A4, {layout.RightLimit - TwipsPerPixel, Over(3).Y});
    EXPECT_FALSE(Mark(Marker::NextRow).Visible());
    EXPECT_LT(Mark(Marker::Held).Left(), layout.RightLimit);
    User.MoveTo(Ui().A4, {layout.RightLimit, Over(3).Y});
    EXPECT_TRUE(Mark(Marker::NextRow).Visible());
    EXPECT_EQ(LastSound(), "default");
    const Point promised = Mark(Marker::NextRow).Position();
    User.Release();

    EXPECT_EQ(Sketch(), "is a1 is");
    EXPECT_EQ(View().LineTables().LineOf(4), 2);
    EXPECT_EQ(View().PlaceOf(4), promised);
}

TEST_F(Mousing, SignsAreAttachedSelectedMovedAndRemoved) {
    Begin("is o1 M");
    Pick("kl");
    Click(3);
    Pick("d2", Held::Shift);
    Drag(Over(3), 0, {48, 3000});
    EXPECT_EQ(Char(3).Signs[1], (AttachedSign{Code("kl"), 120, 0}));
    // The drag goes 3000 down, but a sign may be no farther from its neume than the neume's
    // height.
    EXPECT_EQ(Char(3).Signs[2].Dy, View().Geometry().NeumeHeight);
    EXPECT_EQ(Char(3).Highlight(), 2);
    Pick("In", Held::Shift);
    // Picked with Shift, In is attached as Ln, as the sketch at the end shows.
    Click(2);

    Click(3);
    // The first click selects the neume and the second its sign, so the drag moves the sign and
    // not the character.
    Click(3);
    EXPECT_EQ(CurrentMode(), ModeSignSelected);
    Drag(Over(3), LongPress, {60, -96});
    // The sign was attached at 120, and a drag of 60 takes it to 180.
    EXPECT_NEAR(Char(3).Signs[1].Dx, 180, 1);
    EXPECT_NEAR(Char(3).Signs[1].Dy, -96, 1);
    Click(3);
    Keys({Key::Delete});
    Click(4);
    Click(4);
    // The second click reached the martyria's own sign, which may not be removed: a message
    // appears and the sign stays.
    Keys({Key::Delete});
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(Char(4).SignCount, 1);
    EXPECT_EQ(Sketch(), "is+Ln o1+d2 M");
}

TEST_F(Mousing, ALongPressMovesACharacterUnlessItOpensItsLine) {
    Begin("is o1 nl a1");
    Click(2);
    // Three drags that must change nothing: the character after a line end opens its line, the
    // second drag has no travel, and the third is let go before the long press is complete.
    Drag(Over(5), LongPress, {240, 0});
    Drag(Over(3), LongPress, {});
    Drag(Over(2), Settled, {48, 0});
    // The clock runs on after the release, so a long press still being timed would take effect
    // here and be noticed.
    User.Advance(LongPress);
    EXPECT_EQ(CurrentMode(), ModeCharSelected);
    EXPECT_TRUE(Saved());

    const Score original = Doc().Score;
    Drag(Over(3), LongPress, {240, 0});
    EXPECT_NEAR(Char(3).X, original[3].X + 240, 1);
    ExpectCursorOn(3);
    User.Click(Ui().Pb(Command::Undo));
    EXPECT_EQ(Doc().Score, original);
}

// Let go on the toolbar, or past the window's edge, a gesture ends as it does at the page's edge.
TEST_F(Mousing, AGestureLetGoOffThePageEndsThere) {
    constexpr MouseButton Right = MouseButton::Right;
    const auto HeldAt = [this](Point within) { return Mark(Marker::Held).Position() + within; };
    const auto LyricAt = [this](Point within) { return Mark(Marker::Lyric).Position() + within; };
    struct Gesture {
        std::string Name;
        int Wait;
        Point By;
        // Each function first brings the editor into the state the gesture needs and then, after
        // the last comma, gives the point to press.
        std::function<Point()> Ready;  // gives where the press comes
        MouseButton Button = MouseButton::Left;
    };
    const std::vector<Gesture> gestures{
        {"a character", LongPress, {240, 0}, [&] { return Click(4), Over(4); }},
        {"a sign held by its neume",
         LongPress,
         {60, -96},
         [&] {
             return Click(3), Click(3), Over(3) - Point{72, 0};
         }},
        {"a neume put down", Settled, {120, 0}, [&] { return Pick("o1"), Over(4); }},
        {"a neume pressed on itself",
         Settled,
         {120, 0},
         [&] {
             return Pick("o1"), Hover(4), HeldAt({24, 300});
         }},
        {"a sign attached", Settled, {60, 0}, [&] { return Pick("kl"), Over(4); }},
        {"a copy put down whole", Settled, {120, 0}, [&] { return Click(3, Right), Over(5); }, Right},
        {"a block taken", 0, {1200, 0}, [&] { return Over(2); }},
        {"a block pasted", Settled, {120, 0}, [&] { return SelectBlock(2, 4), Over(8); }},
        {"a syllable",
         400,
         {60, 0},
         [&] {
             return Hover(4), User.Click(Mark(Marker::Lyric)), LyricAt({48, 96});
         }},
    };
    // The whole score is compared and not just the mode, so a glyph put down one step to the side
    // would count as a difference.
    struct Outcome {
        Mode After;
        Score Chant;
        bool Hinted;
        std::string Hint;
        bool operator==(const Outcome&) const = default;
    };
    const auto outcome = [this] {
        const TextLabel& hint = Mark(Marker::Hint);
        return Outcome{CurrentMode(), Doc().Score, hint.Visible(), hint.Caption()};
    };
    // The toolbar stands at the window's right edge.
    const std::vector<std::pair<std::string, Point>> places{
        {"on the toolbar", {DesignScreenWidth - 120, 2400}},
        {"past the window's edge", {DesignScreenWidth + 1200, 2400}}};
    for (const Gesture& gesture : gestures) {
        // Each run begins with the same fresh score and stops short of the release, so two runs
        // differ only in where the button is let go.
        const auto start = [&] {
            Begin("is o1+kl a1 o1 a1 is", 3);
            for (int index = FirstOwnChar; index <= Doc().Score.CharCount(); ++index) Char(index).Syllable = "ri";
            const Point from = gesture.Ready();
            User.MoveTo(Ui().A4, from);
            User.Press(gesture.Button);
            User.Advance(gesture.Wait);
            User.MoveTo(Ui().A4, from + gesture.By);
        };
        start();
        ASSERT_TRUE(Ui().SPanel(Panel::Toolbar).Bounds().Right() == DesignScreenWidth);
        // This gives the result to compare with: a release one pixel inside the page's right edge.
        // The height is given in the window, so the page's top is taken off to match the other
        // places.
        User.MoveTo(Ui().A4, {PageWidth - TwipsPerPixel, 2400 - Ui().A4.Top()});
        User.Release(gesture.Button);
        const Outcome atTheEdge = outcome();
        EXPECT_FALSE(IsDrag(atTheEdge.After)) << gesture.Name;
        for (const auto& [where, at] : places) {
            start();
            User.MoveTo(Ui().Form, at);
            User.Release(gesture.Button);
            EXPECT_TRUE(outcome() == atTheEdge) << gesture.Name << " let go " << where << ": mode " << CurrentMode();
        }
    }
}

TEST_F(Mousing, TheButtonSaysHowMuchOfACopyIsPutDown) {
    Begin("o1+kl M a1");
    Char(2).Syllable = "ri";
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right}) {
        Click(2, MouseButton::Right);
        // The sign on a copied neume is shown by a marker of its own, 120 to the right of the held
        // neume.
        EXPECT_EQ(Mark(Marker::Companion).Position(), Mark(Marker::Held).Position() + (Point{120, 0}));
        // The left button puts down the bare neume, the right button the neume with its sign.
        Click(Doc().Score.CharCount(), button);
    }
    Click(3);
    Click(3, MouseButton::Right);
    Click(6);
    EXPECT_EQ(Sketch(), "o1+kl M a1 o1 o1+kl M");
    // The copy with the sign comes without the syllable, which stays with the neume it was written
    // for.
    EXPECT_EQ(Char(6).Syllable, "");
}

TEST_F(Mousing, ABlockIsBandedPastedAndDeleted) {
    Begin("is nl o1 nl a1 p1");
    // The block is taken backwards to the leading blank, which is left out: the selection runs
    // from 2 to 6. It covers three lines, so each band has one to mark.
    SelectBlock(6, LeadingBlank);
    for (const Shape band : {Shape::FirstBand, Shape::MiddleBand, Shape::LastBand})
        EXPECT_TRUE(Ui().Shap(band).Visible());
    EXPECT_EQ(Ui().Shap(Shape::FirstBand).Position(), View().PlaceOf(2));
    for (const Shape band : {Shape::MiddleBand, Shape::LastBand}) EXPECT_EQ(Ui().Shap(band).Left(), 504);
    EXPECT_EQ(Ui().Shap(Shape::LastBand).Bounds().Right(), Char(6).X + Char(6).Width);
    Click(7);
    EXPECT_EQ(Sketch(), "is nl o1 nl a1 p1 is nl o1 nl a1");
    EXPECT_FALSE(Ui().Shap(Shape::FirstBand).Visible());

    SelectBlock(3, 9);
    Keys({Key::Delete});
    // The paste put five characters at 8 to 12. Deleting 3 to 9 leaves number 2 and the last three
    // of the copy.
    EXPECT_EQ(Sketch(), "is o1 nl a1");
}

TEST_F(Mousing, ASyllableIsDraggedAndThatIsUndone) {
    Begin("is M o1");
    Char(2).Syllable = "ri";
    Hover(2);
    User.Click(Mark(Marker::Lyric));
    EXPECT_EQ(CurrentMode(), ModeLyricEntry);
    EXPECT_TRUE(Saved());
    // A hold of 400 is enough to drag a syllable, although it is shorter than the long press for a
    // character.
    Drag(Mark(Marker::Lyric).Position() + Point{48, 96}, 400, {120, 0});
    EXPECT_NEAR(Char(2).SyllableDx, 120, 1);
    Keys({Key::Z}, Held::Ctrl);
    EXPECT_EQ(Char(2).SyllableDx, 0);

    Click(3);
    // The martyria takes no syllable, so clicking it leaves the cursor on the neume before it.
    ExpectCursorOn(2);
    Click(4);
    User.Type("ε");
    VisitLeftEdge(3000);
    EXPECT_THAT(Syllables(), testing::ElementsAre("ri", "", "ε"));
    EXPECT_EQ(CurrentMode(), ModePalette);
}

TEST_F(Mousing, WithHoveringOffAClickStillMeansTheCharacterUnderIt) {
    Begin("is nl", 20);
    Hover(4);
    Ui().SCheck(Check::TurnAtEdges).SetValue(false);
    Hover(6);
    // With the box unticked, hovering no longer moves the cursor, so the mouse over character 6
    // leaves it on 4.
    ExpectCursorOn(4);
    Keys({Key::PageDown});
    Pick("o1");
    Click(32);
    // The click itself finds the character under it, on another page than the cursor, and the
    // glyph goes in after that one.
    EXPECT_EQ(Char(33).Code, Glyph::Oligon);
}

TEST_F(Mousing, TheEdgesWorkThePaletteAndTurnOnePageAVisit) {
    Begin("is nl", 40);
    const PanelBox& band = Ui().SPanel(Panel::PaletteBand);
    // Visits at 3000 and 6000 open the palette if it is closed and close it if it is open, without
    // moving it. Visits at 1000 and 8000 leave it open and send it to the other end, as from 72 to
    // 7152.
    const std::vector<std::tuple<int, Mode, int>> visits{
        {3000, ModePalette, 72}, {1000, ModePalette, 7152}, {3000, ModeBrowse, 7152}, {1000, ModePalette, 72},
        {6000, ModeBrowse, 72},  {8000, ModePalette, 7152}, {6000, ModeBrowse, 7152}};
    for (const auto& [y, mode, top] : visits) {
        VisitLeftEdge(y);
        EXPECT_EQ(std::tuple(CurrentMode(), band.Visible(), band.Top()), std::tuple(mode, mode == ModePalette, top))
            << y;
    }

    using enum Half;
    // The first move to the bottom edge turns half a page, and the next one, still at the edge,
    // turns none. The mouse has to go back to the middle before the edge works again, and the top
    // edge goes back in the same way.
    const std::vector<std::tuple<int, int, Half>> moves{{9204, 1, Lower}, {9192, 1, Lower}, {5000, 1, Lower},
                                                        {9204, 2, Upper}, {9192, 2, Upper}, {5000, 2, Upper},
                                                        {12, 1, Lower},   {5000, 1, Lower}, {24, 1, Upper}};
    for (const auto& [y, page, half] : moves) {
        User.MoveTo(Ui().Form, {5000, y});
        EXPECT_EQ(std::tuple(View().CurrentPage(), View().PageHalf()), std::tuple(page, half)) << y;
    }
}

TEST_F(Mousing, ARectangleOfThePageGoesToTheClipboard) {
    Begin("is o1");
    User.Click(Ui().Pb(Command::ExportPicture));
    Drag({1200, 2004}, 0, {2400, 1200});
    const Picture& picture = User.Desktop().Clipboard;
    // The picture has the size of the rectangle drawn, 2400 by 1200, and taking it leaves the
    // document unchanged.
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(2400, 1200));
    EXPECT_FALSE(Ui().Shap(Shape::Export).Visible());
    EXPECT_TRUE(Saved());
}

TEST_F(Mousing, SelectingTheLeadingBlankOpensThePageSetup) {
    Begin("is");
    // The leading blank cannot be edited like the characters after it, so selecting it leads to
    // the page setup, and accepting that returns to browsing.
    Click(LeadingBlank);
    EXPECT_EQ(CurrentMode(), ModePageSetup);
    User.Click(Ui().Scom(Action::AcceptSetup));
    EXPECT_EQ(CurrentMode(), ModeBrowse);
}

}  // namespace
}  // namespace zentrova
