/*
 * Works the page setup window with mouse and keyboard and checks what reaches the document when
 * the setup is accepted. The fixture opens a sample, keeps a copy of the document and presses F6,
 * so a test begins with the window already open. Drags and edits show in the preview first;
 * Accept() carries them into the document, and tests of lasting changes then save and start again.
 * Positions are in twips, and the preview's scale decides which moves are exact and which need a
 * tolerance.
 */
#include <gmock/gmock.h>

#include "support/MainProgram.h"

namespace zentrova {
namespace {

// The constructor's order matters: the copy in before is taken after the sample is open and before
// F6, so it holds the document as the window first met it.
class PageSetupWindow : public testing::Test, public MainProgram {
protected:
    PageSetupWindow() {
        Start(Samples().front());
        before = Doc();
        User.PressKey(Key::F6);
    }

    // The preview shows 24 twips of the page in a pixel.
    void Drag(const Control& control, Point from, Point to, MouseButton button = MouseButton::Left) {
        // The pointer has to be over the control before the button goes down, since the place of
        // the press decides what is gripped. Both points are relative to the same control.
        User.MoveTo(control, from);
        User.Press(button);
        User.MoveTo(control, to);
        User.Release(button);
    }

    void Accept() { User.Click(Ui().Scom(Action::AcceptSetup)); }

    static std::vector<int> Gaps(const Score& score) {
        std::vector<int> gaps;
        for (const ScoreChar& character : score.OwnChars()) gaps.push_back(character.Gap);
        return gaps;
    }

    Document before;
};

TEST_F(PageSetupWindow, AcceptingItUntouchedChangesNothing) {
    EXPECT_FALSE(User.IsReachable(Ui().A4));
    Accept();
    // Accepting passes the whole setup through the window's fields, so a value rounded on the way
    // in or out would show up here as a changed document.
    EXPECT_TRUE(Doc() == before);
    EXPECT_TRUE(Zera().Core.Work.DocSaved());
    EXPECT_TRUE(User.IsReachable(Ui().A4));
    EXPECT_TRUE(User.IsReachable(Ui().Pb(Command::Save)));
}

TEST_F(PageSetupWindow, DraggedMarginsAndATypedTitleSurviveSavingAndReopening) {
    const PageLayout layout = before.Setup.Layout;
    Drag(Ui().Aset, {layout.LeftMargin, 9000}, {2400, 9000});
    // The bottom limit is dropped 100 twips below the fifth line distance under the top margin:
    // five rows fit and a sixth does not, hence the 5 expected below.
    Drag(Ui().Aset, {5000, layout.BottomLimit}, {5000, layout.TopMargin + 5 * layout.LineDistance + 100});
    User.Click(Ui().Title(PreviewText::Title));
    User.Click(Ui().Opt(Option::TitleCentred));
    User.Click(Ui().Txt(Field::TitleText));
    // Selects the old title, so that the typed text replaces it instead of being added to it.
    User.PressKey(Key::A, Held::Ctrl);
    User.Type("Ύμνος α");
    // The document stays as it was until the setup is accepted, even though the drags and the
    // typing have already been done.
    EXPECT_TRUE(Doc() == before);
    Accept();
    EXPECT_FALSE(Zera().Core.Work.DocSaved());

    User.PressKey(Key::S, Held::Ctrl);
    Start(Samples().front());
    // The reopened setup goes through the window once more, so the values below have survived both
    // the file and a second acceptance.
    User.PressKey(Key::F6);
    Accept();
    const PageSetup& setup = Doc().Setup;
    // One preview pixel is 24 twips, so a dragged margin can be off by that much.
    EXPECT_NEAR(setup.Layout.LeftMargin, 2400, 24);
    EXPECT_EQ(setup.Layout.RowsPerPage, 5);
    const TitleRecord& title = setup.Titles[TitleSlot::Title];
    EXPECT_EQ(Utf8(title.Text), "Ύμνος α");
    const int width = TextWidth(title.Text, setup.FontSpecs[TitleSlot::Title].OnPage());
    // A centred title has equal space on both sides between the left margin and the right edge.
    // Halving an odd remainder leaves a difference of 1.
    EXPECT_NEAR(title.X - setup.Layout.LeftMargin, setup.Layout.RightEdge() - title.X - width, 1);
}

// In one move of 50 pixels across and 40 down, and in one of 3 pixels down.
TEST_F(PageSetupWindow, ADraggedTitleOrLyricRowKeepsUnderTheMouse) {
    // All the offsets are multiples of 24, that is whole preview pixels (96 is 4, 48 is 2), so the
    // positions can be compared exactly.
    constexpr Point within{96, 48}, across{50 * 24, 40 * 24}, down{0, 3 * 24};
    const TextLabel& title = Ui().Title(PreviewText::Title);
    const TextLabel& lyrics = Ui().Title(PreviewText::FirstLyrics);
    // Positions are copied before the drags because the two labels are references and report their
    // new place afterwards.
    const Point titleAt = title.Position(), lyricsAt = lyrics.Position();
    Drag(Ui().Aset, titleAt + within, titleAt + within + across);
    EXPECT_EQ(title.Position(), titleAt + across);
    Drag(Ui().Aset, lyricsAt + within, lyricsAt + within + down);
    EXPECT_EQ(lyrics.Position(), lyricsAt + down);
    Accept();

    const PageSetup& setup = Doc().Setup;
    EXPECT_EQ((Point{setup.Titles[TitleSlot::Title].X, setup.Titles[TitleSlot::Title].Y}), titleAt + across);
    // Moving the lyric row down by 3 pixels adds 72 twips to the distance between neumes and text.
    EXPECT_EQ(setup.Layout.TextDistance, before.Setup.Layout.TextDistance + down.Y);
}

TEST_F(PageSetupWindow, LargerNeumesAndMorePreSpacingReachEveryCharacter) {
    User.Click(Ui().Wpict(Canvas::FirstSample));
    // Thirty clicks end at 33, a growth of a tenth from 30, so one click is worth 0.1.
    for (int step = 0; step < 30; ++step) User.ClickSpin(Ui().Spin(Stepper::FontSize), true);
    EXPECT_EQ(Ui().Label(Legend::FontSize).Caption(), "33");
    for (int step = 0; step < 2; ++step) User.ClickSpin(Ui().Spin(Stepper::PreSpacing), true);
    Accept();

    EXPECT_GT(Doc().Setup.Layout.LineDistance, before.Setup.Layout.LineDistance);
    // The larger font may shift the right edge a little, but the lines must keep about the same
    // extent.
    EXPECT_NEAR(Doc().Setup.Layout.RightEdge(), before.Setup.Layout.RightEdge(), 60);
    for (int index = FirstOwnChar; index <= before.Score.CharCount(); ++index) {
        // Gaps grow with the font, and the two pre-spacing clicks add 24 twips: a gap of 100
        // becomes 134. A gap of -40 would come to -20 and is held at 0. The tolerance of 0.5
        // allows for rounding to whole twips.
        EXPECT_NEAR(Doc().Score[index].Gap, std::max(before.Score[index].Gap * 1.1 + 24, 0.0), 0.5) << index;
    }
}

TEST_F(PageSetupWindow, AColourIsAppliedToItsTargetUntilCancelled) {
    const Preferences& prefs = Zera().Core.Params.Prefs;
    const Color paper = prefs.Colors(UserColor::Page);
    User.ClickItem(Ui().List(Choice::ColorTargets), 0);
    Ui().Vpot(Scroller::Red).SetValue(0);
    // The scroller's lowest value gives a red of 8, not 0, while green and blue keep what they
    // had. The colour is in the preferences at once, before any acceptance, so cancelling has to
    // put the old one back.
    EXPECT_EQ(prefs.Colors(UserColor::Page), Rgb(8, Green(paper), Blue(paper)));
    User.Click(Ui().Scom(Action::CancelSetup));
    EXPECT_EQ(prefs.Colors(UserColor::Page), paper);

    User.Click(Ui().Title(PreviewText::FirstLyrics));
    // Answers are queued before the button is clicked, because the dialog takes its answer during
    // the click.
    User.Desktop().ColorAnswers.push_back(Rgb(255, 0, 9));
    User.Click(Ui().Scom(Action::ColorDialog));
    User.Desktop().FontAnswers.push_back({"Arial", 18, true});
    User.Click(Ui().Scom(Action::FontDialog));
    Accept();
    // The size chosen in the dialog is stored halved, 18 as 9. The colour chosen before it has to
    // outlive the font dialog, which gives none.
    EXPECT_EQ(Doc().Setup.FontSpecs[FontSlot::Lyrics], (FontSpec{"Arial", 9, true, false, Rgb(255, 0, 9)}));
}

TEST_F(PageSetupWindow, TheSignatureButtonFollowsThePagesColour) {
    // No target is picked first, so the colour goes to the one that is current when the window
    // opens, the page.
    User.Desktop().ColorAnswers.push_back(Rgb(200, 210, 250));
    User.Click(Ui().Scom(Action::ColorDialog));
    Accept();
    // The button is 8 lighter than the page in each channel, up to the limit of 255: 200 gives
    // 208, 210 gives 218, and 250 stops at 255.
    EXPECT_EQ(Ui().Wpict(Canvas::Signature).BackColor(), Rgb(208, 218, 255));
}

// The factory layout has no pre-spacing of its own: the score's gaps and the gap of a new character stay as they were.
TEST_F(PageSetupWindow, DefaultsKeepThePreSpacingAndEveryGap) {
    // With a pre-spacing of 0 the test could not tell a kept value from a lost one.
    ASSERT_GT(before.Setup.Layout.SavedPreSpacing, 0);
    // The unit is chosen before the text is read, so both readings of the field are in the same
    // unit.
    User.Click(Ui().Opt(Option::Twips));
    const std::string preSpacing = Ui().Txt(Field::PreSpacing).Text();
    User.Click(Ui().Scom(Action::DefaultLayout));
    EXPECT_EQ(Ui().Txt(Field::PreSpacing).Text(), preSpacing);
    Accept();
    User.PressKey(Key::S, Held::Ctrl);

    Start(Samples().front());
    EXPECT_EQ(Doc().Setup.Layout.SavedPreSpacing, before.Setup.Layout.SavedPreSpacing);
    EXPECT_EQ(Gaps(Doc().Score), Gaps(before.Score));
}

// The character that comes back is laid out for the new setup, as all the others are, and the cursor finds it on the
// page that holds it now. It stood near the start of the last of three pages.
TEST_F(PageSetupWindow, TheLastEditIsUndoneAfterAChangedSetup) {
    // Kept as functions because each change is made twice: once to the whole score, to get the
    // expected result, and once with a character deleted. They read the document when called, so
    // they fit the one just opened.
    const std::vector<std::function<void()>> changes{
        [this] {
            Drag(Ui().Aset, {11000, Doc().Setup.Layout.TopMargin}, {11000, 0});
        },
        [this] {
            User.Click(Ui().Wpict(Canvas::FirstSample));
            for (int step = 0; step < 30; ++step) User.ClickSpin(Ui().Spin(Stepper::FontSize), true);
            for (int step = 0; step < 2; ++step) User.ClickSpin(Ui().Spin(Stepper::PreSpacing), true);
        },
    };
    const Path sample = Samples().back();
    for (const auto& change : changes) {
        Start(sample);
        User.PressKey(Key::F6);
        change();
        Accept();
        // The score with the setup changed and nothing deleted, which the undo further down has to
        // reproduce in full.
        const Score changed = Doc().Score;

        Start(sample);
        User.PressKey(Key::End);
        User.PressKey(Key::Up);
        const Lines& lines = Zera().View.LineTables();
        // The second character of the last page. The index is copied out now because the deletion
        // and the new setup both alter the line tables.
        const int index = lines.FirstCharOn(lines.PageCount()) + 1;
        User.MoveTo(Ui().A4, Zera().View.PlaceOf(index) + Point{96, 300});
        ASSERT_EQ(Zera().View.PageOf(index), 3);
        User.PressKey(Key::Delete);
        // The deletion must really have happened, or the undo would have nothing to bring back and
        // the final comparison would prove little.
        ASSERT_EQ(Doc().Score.CharCount(), changed.CharCount() - 1);
        User.PressKey(Key::F6);
        change();
        Accept();
        User.PressKey(Key::Z, Held::Ctrl);

        EXPECT_TRUE(Messages.empty());
        EXPECT_TRUE(Doc().Score == changed);
        EXPECT_EQ(State().CursorIndex, index);
        // Compared with the page the character is on now, not with 3, since the changed setup may
        // have moved it to another page.
        EXPECT_EQ(Zera().View.CurrentPage(), Zera().View.PageOf(index));
    }
}

// An empty title is only its border, which lies over the other title: there it takes the press, and the other title
// takes it elsewhere.
TEST_F(PageSetupWindow, AnEmptiedTitleOverAnotherTakesThePress) {
    using enum PreviewText;
    // Each title plays both parts, the emptied one and the one beneath. The first entry names
    // std::pair and so fixes the type for the plain braces after it.
    for (const auto& [emptied, other] :
         {std::pair{Title, Subtitle}, {Subtitle, Title}, {RunningText, PageNumber}, {PageNumber, RunningText}}) {
        Start(Samples().front());
        User.PressKey(Key::F6);
        const TextLabel& empty = Ui().Title(emptied);
        const TextLabel& full = Ui().Title(other);
        // The click makes this title the current one, so the option and the text field that follow
        // apply to it.
        User.Click(empty);
        User.Click(Ui().Opt(Option::TitleFree));
        User.Click(Ui().Txt(Field::TitleText));
        User.PressKey(Key::A, Held::Ctrl);
        User.PressKey(Key::Delete);
        // The middle of the other title. With its corner there, the empty title overlaps the
        // other's lower right part and leaves the upper left part free.
        const Point corner{full.Left() + full.Width() / 2, full.Top() + full.Height() / 2};
        Drag(Ui().Aset, empty.Position() + Point{24, 24}, corner + Point{24, 24});
        ASSERT_EQ(empty.Position(), corner);

        const std::string text = Trim(Doc().Setup.Titles[static_cast<int>(other)].Text);
        // This point lies within both titles, and the empty one must answer. The next press, near
        // the other's own corner, lies within that one alone.
        User.Click(Ui().Aset, corner + Point{48, 48});
        EXPECT_EQ(Ui().Txt(Field::TitleText).Text(), "") << static_cast<int>(emptied);
        User.Click(Ui().Aset, full.Position() + Point{48, 48});
        EXPECT_EQ(Ui().Txt(Field::TitleText).Text(), text) << static_cast<int>(emptied);
    }
}

// Let go past the window's edge, a drag ends there: the mouse that comes back moves nothing.
TEST_F(PageSetupWindow, ADragLetGoOffTheWindowEndsThere) {
    // The bounds of the things that the grips below move. Comparing the whole list also shows when
    // a drag moves something it did not grip.
    const auto shown = [this] {
        return std::vector<Rect>{Ui().Title(PreviewText::Title).Bounds(), Ui().Title(PreviewText::FirstLyrics).Bounds(),
                                 Ui().Wpict(Canvas::SecondSample).Bounds(), Ui().Shap(Shape::Overflow).Bounds()};
    };
    const auto middle = [](const Control& control) {
        return control.Position() + Point{control.Width() / 2, control.Height() / 2};
    };
    struct Grip {
        std::string Name;
        Point At, By;
    };
    // The points are worked out once, before the first drag. By is a move from the grip, not a
    // target.
    const std::vector<Grip> grips{{"the title", middle(Ui().Title(PreviewText::Title)), {480, 480}},
                                  {"a row of lyrics", middle(Ui().Title(PreviewText::FirstLyrics)), {0, 96}},
                                  {"a row of neumes", middle(Ui().Wpict(Canvas::SecondSample)), {0, 480}},
                                  {"the top margin", {5000, before.Setup.Layout.TopMargin}, {0, 480}}};
    for (const auto& [grip, at, by] : grips) {
        const std::vector<Rect> pressed = shown();
        User.MoveTo(Ui().Aset, at);
        User.Press();
        User.MoveTo(Ui().Aset, at + by);
        // The release comes outside the design screen, beyond the preview that took the press.
        User.MoveTo(Ui().Form, {DesignScreenWidth + 1200, DesignScreenHeight + 1200});
        User.Release();
        const std::vector<Rect> letGo = shown();
        // Proves that the drag had taken hold. Without it, the equality below would hold even if
        // nothing could be dragged at all.
        EXPECT_NE(letGo, pressed) << grip;
        // Two moves with no button held: a drag still alive would follow them and change the
        // bounds.
        User.MoveTo(Ui().Aset, {3000, 3000});
        User.MoveTo(Ui().Aset, {2000, 6000});
        EXPECT_EQ(shown(), letGo) << grip;
    }
}

// At the largest sizes the sample is drawn smaller, and none of it runs out of its frame.
TEST_F(PageSetupWindow, TheFontSampleKeepsInsideItsFrame) {
    const TextLabel& sample = Ui().Label(Legend::Sample);
    const FrameBox& frame = Ui().SFrame(Frame::Font);
    // Looks at single pixels: enough of them inside the sample must differ from its paper, and
    // those around it must show the frame's own colour. The colours are read anew at each call
    // because the sample's background may change between calls.
    const auto expectInside = [&](const std::string& which) {
        const Color paper = sample.BackColor(), ground = frame.BackColor();
        const Rect box = sample.Bounds();
        int ink = 0;
        for (int x = box.Left + 48; x < box.Right() - 48; x += 48) {
            for (int y = box.Top + 48; y < box.Bottom() - 48; y += 48) ink += User.ColorAt(frame, {x, y}) != paper;
        }
        // Guards against a blank sample, which would keep inside its frame without any effort.
        EXPECT_GT(ink, 10) << which;
        // The ring tested lies 24 twips, one pixel, outside the sample's box on all four sides and
        // is read every 12 twips.
        constexpr int out = 24;
        for (int x = box.Left - out; x <= box.Right() + out; x += 12) {
            EXPECT_EQ(User.ColorAt(frame, {x, box.Top - out}), ground) << which << x;
            EXPECT_EQ(User.ColorAt(frame, {x, box.Bottom() + out}), ground) << which << x;
        }
        for (int y = box.Top - out; y <= box.Bottom() + out; y += 12) {
            EXPECT_EQ(User.ColorAt(frame, {box.Left - out, y}), ground) << which << y;
            EXPECT_EQ(User.ColorAt(frame, {box.Right() + out, y}), ground) << which << y;
        }
    };

    User.Click(Ui().Wpict(Canvas::FirstSample));
    // At 0.1 a click, 420 clicks raise the size from 30 to 72.
    for (int step = 0; step < 420; ++step) User.ClickSpin(Ui().Spin(Stepper::FontSize), true);
    ASSERT_EQ(Ui().Label(Legend::FontSize).Caption(), "72");
    expectInside("neumes");
    User.ClickItem(Ui().List(Choice::ColorTargets), 4);
    expectInside("a marker's colour");
    User.Click(Ui().Title(PreviewText::Title));
    User.Desktop().FontAnswers.push_back({Face::Titles, 72, true, true});
    User.Click(Ui().Scom(Action::FontDialog));
    expectInside("the title");
}

TEST_F(PageSetupWindow, RecallBringsBackTheSetupLastAccepted) {
    // The drag aims at 100, but the limit stops far short of the pointer, at the 6960 recalled
    // below.
    Drag(Ui().Aset, {before.Setup.Layout.RightLimit, 9000}, {100, 9000});
    Accept();
    User.PressKey(Key::F6);
    User.Click(Ui().Opt(Option::Twips));
    User.Click(Ui().Scom(Action::DefaultLayout));
    // The default differs from the accepted value, so the recall that follows has something
    // visible to undo.
    EXPECT_EQ(Ui().Txt(Field::RightLimit).Text(), "9130");
    User.Click(Ui().Scom(Action::RecallSetup));
    EXPECT_EQ(Ui().Txt(Field::RightLimit).Text(), "6960");
}

}  // namespace
}  // namespace zentrova
