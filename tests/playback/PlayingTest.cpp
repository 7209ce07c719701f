/*
 * Plays scores and follows what happens on the screen until the music ends or is stopped. A test
 * puts a score in place, starts a listen or a block, which writes Lib/Last.mid and plays it on the
 * transport, then moves time on in milliseconds and compares the pointer, the panels, the mode and
 * the reports with what is due. Most paths finish with the check that the window can be used
 * again. The later fixture acts while a report box is still waiting, which means that its counters
 * have to be cleared after the preparing listen and before the one under test.
 */
#include "commands/ToolList.h"
#include "platform/Files.h"
#include "playback/Listener.h"
#include "playback/Performance.h"

namespace zentrova {
namespace {

using testing::HasSubstr;
using Playing = Listener;

TEST_F(Playing, ThePointerFollowsTheLongestSampleOverItsPagesAndTheWindowComesBack) {
    Start(std::ranges::max(Samples(), {}, [](const Path& file) { return std::filesystem::file_size(file); }));
    const PageView& view = Zera().View;
    ASSERT_EQ(view.LineTables().PageCount(), 3);
    User.PressKey(Key::F4);
    User.Click(Ui().Pb(Command::Listen));
    EXPECT_FALSE(User.IsReachable(Ui().Pb(Command::Save)));

    // Turns the times of the entries into milliseconds. With the fader at -300 a unit is 10
    // milliseconds, so an entry from 60 to 120 is looked at in its middle, at 900. The step is
    // taken from the transport's present position, so that rounding does not add up over three
    // pages.
    const int tempoUnit = -Ui().Pot(Fader::Speed).Value() / 30;
    for (const SegEntry& entry : Make_SEG(Doc().Score, Zera().Core.Params).Seg) {
        const int middle = static_cast<int>((entry.StartTime() + entry.EndTime) * tempoUnit / 2);
        User.Advance(middle - Ui().MCI.Position());
        const TextLabel& pointer = Ui().Pointer(Marker::Cursor);
        ASSERT_EQ(view.CurrentPage(), view.PageOf(entry.Cell)) << entry.Cell;
        ASSERT_EQ(pointer.Position(), view.PlaceOf(entry.Cell)) << entry.Cell;
        // The pointer's place is relative to the page, which may be scrolled, so the top of the
        // page is added before it is compared with the height of the screen.
        ASSERT_TRUE(pointer.Visible() &&
                    InRange(Ui().A4.Top() + pointer.Top(), 0, DesignScreenHeight - pointer.Height()));
    }
    User.Advance(5000);
    EXPECT_TRUE(WindowIsBack());
    EXPECT_TRUE(Ui().SPanel(Panel::Playback).Visible());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Playing, ThePointerKeepsUpWithTheFastestNotesAndFindsEveryRow) {
    // The second line opens no further left than the first one ends.
    Open(Pa, 2, "nl is nl is " + Times(10, "is o1+g3 a1 is") + "is+t4");
    Ui().Pot(Fader::Speed).SetValue(-100);
    constexpr int beat = 180;
    Click(Command::Listen);
    User.Advance(beat + 30);
    // At 210 milliseconds the second "is" has sounded for 30. Its index is FirstSung + 3, because
    // the two line breaks, nl, are characters as well.
    EXPECT_EQ(Ui().Pointer(Marker::Cursor).Position(), Zera().View.PlaceOf(FirstSung + 3));
    // Two single notes and ten groups of one beat each make 12 beats, or 2160 milliseconds. This
    // step ends at 2190, which is 30 into the final long note. Within a group the trigorgon leaves
    // a note just 45 milliseconds.
    User.Advance(11 * beat);
    EXPECT_EQ(Ui().Pointer(Marker::Cursor).Position(), Zera().View.PlaceOf(Doc().Score.CharCount()));
}

TEST_F(Playing, TheWindowComesBackHoweverItEnds) {
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"the left edge", [&] { TouchTheLeftEdge(); }},
        {"the panel's key", [&] { User.PressKey(Key::F4); }},
        {"Escape", [&] { User.PressKey(Key::Escape); }},
        {"the transport's stop", [&] { Ui().MCI.Stop(); }},
        {"a new document", [&] { Work().StartNew(); }},
        {"another document", [&] { Work().Open(Samples().front()); }},
        {"an audition", [&] { Ui().List(Choice::Programs).SetListIndex(0); }},
        {"an edit", [&] { Work().MarkChanged(); }},
    };
    for (const auto& [name, end] : endings) {
        Open(Pa, 2, Times(30, "is"));
        Click(Command::Listen);
        User.Advance(2000);
        ASSERT_TRUE(Ui().MCI.IsPlaying()) << name;
        end();
        // Time runs on well after the ending, so that anything still pending from the interrupted
        // listen would have come up and disturbed the window.
        User.Advance(10000);
        EXPECT_TRUE(WindowIsBack()) << name;
    }
}

// What the panel plays and tells of after another score has taken the window's place is that score's, or nothing.
TEST_F(Playing, AnotherScoreFindsThePanelAsBeforeAnyListen) {
    // Taken before the first listen, as this is the caption that another score has to bring back.
    // Inside the loop it is first shown to have changed, or the comparison at the end would prove
    // nothing.
    const std::string unheard = Utf8(Ui().Labl(Readout::MidiFile).Caption());
    const std::vector<std::pair<const char*, std::function<void()>>> others{
        {"the toolbar's open", [&] { OpenAnother(); }},
        {"a new document", [&] { User.PressKey(Key::N, Held::Ctrl); }},
    };
    for (const auto& [name, other] : others) {
        Open(Pa, 2, Times(30, "is"));
        Listen();
        ASSERT_NE(Utf8(Ui().Labl(Readout::MidiFile).Caption()), unheard) << name;
        other();
        // Makes sure that the score was really replaced, as Test.VOS is the name of the one
        // written for the test.
        ASSERT_NE(Work().DocPath().filename(), "Test.VOS") << name;
        ASSERT_TRUE(User.IsReachable(Ui().MCI)) << name;
        PlayOnTheTransport();
        EXPECT_FALSE(Ui().MCI.IsPlaying()) << name;
        EXPECT_EQ(Utf8(Ui().Labl(Readout::MidiFile).Caption()), unheard) << name;
    }
}

// The edge, or Esc, its key, stops the music and shows the panel or puts it away. After a listen the next touch puts
// the panel away. A block ends in browsing, where the next touch brings out the palette beside the panel, on the side
// of the height at which it is asked for, and the page is the user's again.
TEST_F(Playing, TheLeftEdgeStopsABlockAndTurnsThePanelOver) {
    // The playback panel, where the palette stands, and the mode.
    using Seen = std::tuple<bool, std::string, int>;
    // Touches once, lets a moment pass and tells what is then to be seen: whether the panel shows,
    // where the palette stands, and the mode. The window must be usable after any of these
    // touches.
    const auto touchOnce = [&](const std::function<void()>& touch) {
        touch();
        User.Advance(100);
        EXPECT_TRUE(WindowIsBack());
        const PanelBox& band = Ui().SPanel(Panel::PaletteBand);
        const char* palette = !band.Visible() ? "away" : band.Top() < DesignScreenHeight / 2 ? "top" : "bottom";
        return Seen(IsShown(Panel::Playback), palette, State().InteractionMode);
    };
    // Esc asks at the cursor's height: the mouse leaves the cursor on the block's first note, as low as the edge is
    // touched.
    const auto playABlock = [&](bool besideThePanel) {
        Write(Pa, 2, Times(150, "is"));
        // Looks for the first neume that stands at least 6000 down the screen, the height at which
        // TouchTheLeftEdge touches. Both ways of asking then come from the lower half, and the
        // palette is expected at the bottom for both.
        int first = FirstSung;
        while (Ui().A4.Top() + Zera().View.PlaceOf(first).Y < 6000) ++first;
        User.MoveTo(Ui().A4, Zera().View.PlaceOf(first) + Point{60, 300});
        EXPECT_EQ(State().CursorIndex, first);
        if (besideThePanel) User.PressKey(Key::F4);
        Zera().Playback.PlayBlock(first, first + 20);
        User.Advance(500);
        return Ui().MCI.IsPlaying();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> touches{
        {"the left edge", [&] { TouchTheLeftEdge(); }},
        {"Escape", [&] { User.PressKey(Key::Escape); }},
    };
    // The two results of a row are for the first touch and the second. With the panel away, the
    // first touch stops the block and shows the panel; with the panel open, it puts it away. The
    // second touch leaves the panel as it is and brings the palette.
    const std::vector<std::tuple<const char*, bool, Seen, Seen>> blocks{
        {"a block", false, {true, "away", ModeBrowse}, {true, "bottom", ModePalette}},
        {"a block beside the panel", true, {false, "away", ModeBrowse}, {false, "bottom", ModePalette}},
    };
    for (const auto& [name, touch] : touches) {
        Open(Pa, 2, Times(30, "is"));
        Click(Command::Listen);
        User.Advance(500);
        ASSERT_EQ(touchOnce(touch), Seen(true, "away", ModePlayback)) << name;
        ASSERT_FALSE(std::get<0>(touchOnce(touch))) << name;

        for (const auto& [played, besideThePanel, first, second] : blocks) {
            ASSERT_TRUE(playABlock(besideThePanel)) << name << ", " << played;
            EXPECT_EQ(touchOnce(touch), first) << name << ", " << played;
            EXPECT_EQ(touchOnce(touch), second) << name << ", " << played;
            const int length = Doc().Score.CharCount();
            // A deleted neume is the proof that the keyboard reaches the page again.
            User.PressKey(Key::Delete);
            EXPECT_EQ(Doc().Score.CharCount(), length - 1) << name << ", " << played;
        }
    }
}

TEST_F(Playing, LeavesTheUsersOwnSwitchAlone) {
    Open(Pa, 2, "is");
    // The user turns the effects off before the listen. Playing also silences them and brings them
    // back at its end, as WindowIsBack expects elsewhere; here they must stay off after the single
    // note is over.
    Click(Command::Effects);
    Click(Command::Listen);
    User.Advance(2000);
    EXPECT_TRUE(Zera().Core.Sounds.EffectsOff());
}

// Each report shows those before it, so a report can be taller than the screen: it scrolls, its end in view.
TEST_F(Playing, EveryWrongMartyriaIsReportedAfterThoseBeforeItInABoxThatFitsTheScreen) {
    Write(Pa, 2, Times(30, "is 10/2"));
    const PanelBox& box = Ui().SPanel(Panel::Message);
    const TextLabel& text = Ui().Labl(Readout::Message);
    const Button& ok = Ui().Scom(Action::MiddleAnswer);
    const ScrollBar& scroller = Ui().Vpot(Scroller::Message);
    // The text opens with an empty line.
    const auto firstLineShowsInk = [&] {
        const int middle = TextHeight(text.TextStyle()) / 2;
        for (int x = 0; x < text.Width(); x += 3 * TwipsPerPixel) {
            if (User.ColorAt(text, {x, middle}) != box.BackColor()) return true;
        }
        return false;
    };
    std::vector<std::string> reports;
    int scrolled = 0;
    User.WhileWaiting([&] {
        reports.push_back(Utf8(text.Caption()));
        EXPECT_TRUE(InRange(box.Top(), 0, DesignScreenHeight - box.Height()));
        EXPECT_TRUE(User.IsReachable(ok));
        EXPECT_LE(ok.Top() + ok.Height(), box.Height());
        EXPECT_LE(text.Top() + text.Height(), ok.Top());
        // The count rises at each box whose scroll bar can be reached, but the scrolling itself is
        // tried on the first of them. The order of the two conditions matters, as a box without a
        // scroll bar must not be counted.
        if (User.IsReachable(scroller) && scrolled++ == 0) {
            EXPECT_EQ(scroller.Value(), scroller.Max());
            EXPECT_TRUE(firstLineShowsInk());
            while (scroller.Value() > 0) User.Click(scroller, {scroller.Width() / 2, scroller.Width() * 2});
            EXPECT_FALSE(firstLineShowsInk());
        }
        User.Click(ok);
    });
    User.PressKey(Key::F4);

    ASSERT_EQ(reports.size(), 30U);
    for (std::size_t report = 1; report < reports.size(); ++report) {
        EXPECT_EQ(reports[report].find(reports[report - 1]), 0U) << report;
        // Cuts off what the previous report already said and looks for the new place in the rest.
        // Neume and martyria alternate, so the martyria of pair number report is at FirstSung + 2
        // * report + 1: for report 1 that is FirstSung + 3.
        EXPECT_THAT(reports[report].substr(reports[report - 1].size()),
                    HasSubstr("(χαρακτήρας " + std::to_string(FirstSung + 2 * report + 1) + ")."));
    }
    EXPECT_GT(scrolled, 1);

    // A short text after it shows whole again.
    Zera().Core.Messages.Tell("Amen", "");
    EXPECT_FALSE(scroller.Visible());
    EXPECT_EQ(text.Height(), TextHeight(text.TextStyle()));
}

TEST_F(Playing, NoFurtherMartyriaIsReportedOnceTheCheckIsTurnedOffOrTheScoreChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> meanwhile{
        {"do not check", [&] { User.Click(Ui().Opt(Option::IgnoreMartyriae)); }},
        {"a new document", [&] { Work().StartNew(); }},
    };
    for (const auto& [name, act] : meanwhile) {
        Messages.clear();
        Open(Pa, 2, Times(5, "is 10/2"));
        // Opening the panel already checks the martyriae and reports all five. The listen then
        // adds the single report that was waiting when the user acted, which makes six.
        ASSERT_EQ(Messages.size(), 5U) << name;
        Meanwhile = act;
        Listen();
        EXPECT_EQ(Messages.size(), 6U) << name;
        EXPECT_TRUE(WindowIsBack()) << name;
    }
}

// The window goes on working while a report of the listen or of a block waits: whatever is done there, what plays is
// the score that was asked for, once, or nothing. A block is not the panel's, and plays whether the panel is open or
// not.
class WhileAReportWaits : public Listener {
protected:
    // Something the user does while the first report waits, and whether the music that was asked
    // for is still expected afterwards. The two answers can differ: ending the panel stops a
    // listen but not a block.
    struct Case {
        const char* Name;
        std::function<void()> Act;
        bool ListenPlays;
        bool BlockPlays;
    };

    // Each ends the program, which can end only once in a test: the last case of a table.
    Case LeavingByTheWindow() {
        return {"leaving the program", [&] { User.RequestClose(); }, false, false};
    }
    Case LeavingByCtrlQ() {
        return {"Ctrl+Q, then Yes", [&] { User.PressKey(Key::Q, Held::Ctrl); }, false, false};
    }

    // Those that leave the program open, then one that ends it.
    std::vector<Case> CasesEndingWith(const Case& leaving) {
        // Drags the panel so that its top comes to 96 on the screen. The target is given relative
        // to the panel, so its present top is subtracted: with a top of 1000 the mouse goes from
        // 150 to -754, a move of -904, and the panel ends at 96.
        const auto endOnTheSide = [&] {
            const PanelBox& panel = Ui().SPanel(Panel::Playback);
            User.MoveTo(panel, {60, 150});
            User.Press();
            User.MoveTo(panel, {60, 150 + 96 - panel.Top()});
            User.Release();
            Click(Command::EndPlayback);
        };
        // Arms the next box from within the present action, which works because AnswerEachBox
        // empties Meanwhile before calling it. The exit question is then answered with No and
        // counted here, since a box handled by Meanwhile is not counted there.
        const auto refuseToLeave = [&] {
            waiting.Meanwhile = [&] {
                ++waiting.Boxes;
                User.Click(Ui().Scom(Action::RightAnswer));
            };
            User.PressKey(Key::Q, Held::Ctrl);
        };
        // Where the box leaves the list uncovered.
        const auto chooseAnInstrument = [&] {
            // Clicks the lower part of the list, at three quarters of its height. The melody's
            // instrument must stay as it was, for a change would alter the score that is about to
            // be played.
            const ListBox& programs = Ui().List(Choice::Programs);
            const int melody = Doc().MelodyProgram;
            User.Click(programs, {programs.Width() / 2, programs.Height() * 3 / 4});
            EXPECT_EQ(Doc().MelodyProgram, melody);
        };
        // What the score keeps of the panel stays as it was, and nothing is heard meanwhile.
        const auto keptAsItWas = [&](std::function<void()> use) {
            return [&, use] {
                const Document before = Doc();
                use();
                EXPECT_TRUE(Doc() == before);
                EXPECT_FALSE(Ui().MCI.IsPlaying());
            };
        };
        return {
            {"the toolbar's open", [&] { OpenAnother(); }, true, true},
            {"the red arrow again", [&] { Click(Command::Listen); }, true, true},
            {"the transport's play", [&] { PlayOnTheTransport(); }, true, true},
            {"the instrument list, below the box", chooseAnInstrument, true, true},
            {"the ison's instrument, heard as it is chosen", [&] { User.Click(Ui().Opt(Option::Ison)); }, true, true},
            // The exit question takes the place of the report that waited.
            {"Ctrl+Q, then No", refuseToLeave, true, true},
            {"a tool that edits",
             [&] { User.ClickItem(Ui().List(Choice::Tools), static_cast<int>(Tool::ToolFillVowels)); }, false, false},
            {"the metronome's drum, heard as it is changed",
             keptAsItWas([&] { User.ClickSpin(Ui().Spin(Stepper::Drum), true); }), true, true},
            {"a cell of the metronome", keptAsItWas([&] { User.ClickCell(Ui().MetroGrid, 1, 0); }), true, true},
            {"the metronome's pick-up count", keptAsItWas([&] { Click(Readout::PickUp); }), true, true},
            {"the metronome's eighths", keptAsItWas([&] { Click(Check::Eighths); }), true, true},
            {"another document", [&] { Work().Open(Samples().front()); }, false, false},
            {"the panel's end, the panel dragged from under the box", endOnTheSide, false, true},
            leaving,
        };
    }

    // Runs the cases for a listen or a block and tells from Last.mid what became of it: the file
    // is deleted beforehand, so finding it again means that this request wrote it. The last case
    // must have ended the program, so a case that leaves cannot be followed by another.
    void ExpectItsOwnScoreOnceOrNothing(bool block, const std::vector<Case>& cases) {
        AnswerEachBox(waiting);
        const Path heard = Folder / "Lib/Last.mid";
        for (const auto& [name, act, listenPlays, blockPlays] : cases) {
            Write(Pa, 2, "is:κυ " + Times(5, "is 10/2"));
            User.PressKey(Key::F3);
            User.PressKey(Key::F4);
            // The transport holds the file of the last listen, and the score has changed since.
            Listen();
            Work().MarkChanged();
            std::filesystem::remove(heard);
            // Assigned after the preparing Listen, whose own reports are answered and counted as
            // well. This clears both counts and arms the action for the first box of the request
            // under test.
            waiting = {.Meanwhile = act};
            block ? Zera().Playback.PlayBlock(FirstSung, FirstSung + 4) : Click(Command::Listen);
            if (block ? blockPlays : listenPlays) {
                EXPECT_EQ(Work().DocPath().filename(), "Test.VOS") << name;
                // The score has the opening note and five pairs of a note and a wrong martyria,
                // hence six notes and five reports. The number holds for a block too, as its file
                // contains the whole score and not just the chosen stretch.
                EXPECT_EQ(LastHeard().size(), 6U) << name;
                EXPECT_EQ(waiting.Boxes, 5) << name;
                User.Advance(10000);
            } else {
                EXPECT_FALSE(FileExists(heard)) << name;
                // The one that waited when the listen ended.
                EXPECT_EQ(waiting.Boxes, 1) << name;
            }
            // Music that started before the last report was answered would be playing over a box.
            EXPECT_EQ(waiting.OverMusic, 0) << name;
            EXPECT_TRUE(WindowIsBack()) << name;
        }
        EXPECT_TRUE(App.IsQuitting());
    }

    Waiting waiting;
};

TEST_F(WhileAReportWaits, TheListenPlaysItsOwnScoreOnceOrNothing) {
    ExpectItsOwnScoreOnceOrNothing(false, CasesEndingWith(LeavingByTheWindow()));
}

TEST_F(WhileAReportWaits, TheBlockPlaysItsOwnScoreOnceOrNothing) {
    ExpectItsOwnScoreOnceOrNothing(true, CasesEndingWith(LeavingByTheWindow()));
}

TEST_F(WhileAReportWaits, CtrlQEndsTheListenWithTheProgram) {
    // The exit question has no middle button, so AnswerEachBox takes the left one, which is Yes.
    ExpectItsOwnScoreOnceOrNothing(false, {LeavingByCtrlQ()});
}

TEST_F(WhileAReportWaits, CtrlQEndsTheBlockWithTheProgram) {
    ExpectItsOwnScoreOnceOrNothing(true, {LeavingByCtrlQ()});
}

// Whatever of the score the panel changes waits with the reports, and is the user's again once they are answered:
// the drum is heard as it is changed, and the attractions are written into the score.
TEST_F(WhileAReportWaits, ThePanelChangesTheScoreAgainOnceTheReportsAreAnswered) {
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<bool()>>> uses{
        {"the drum", [&] { User.ClickSpin(Ui().Spin(Stepper::Drum), true); },
         [&] {
             return Ui().MCI.IsPlaying() && ReadMidiNotes(Folder / "Lib/test.mid", MelodyTrack).at(0).Key == 1 &&
                    Doc().Metronome.MetroTable[1] == 1;
         }},
        {"the attractions", [&] { Click(Option::FastAttractions); },
         [&] { return Ui().Opt(Option::FastAttractions).Value(); }},
    };
    AnswerEachBox(waiting);
    for (const bool block : {false, true}) {
        for (const auto& [name, use, worked] : uses) {
            // A Zo that the attractions lower, and wrong martyriae.
            Open(Ni, 2, "o5 o1 a1 o1 o1 " + Times(3, "is 10/2"), PlagalFourth);
            Work().MarkChanged();
            std::filesystem::remove(Folder / "Lib/Last.mid");
            // A copy of the score as it was asked for. The same action is tried twice against it:
            // while a report waits it must change nothing, and after the music it must both work
            // and make the document differ.
            const Document asked = Doc();
            waiting = {.Meanwhile = [&] {
                use();
                EXPECT_TRUE(Doc() == asked) << name;
            }};
            block ? Zera().Playback.PlayBlock(FirstSung, FirstSung + 10) : Click(Command::Listen);
            EXPECT_EQ(waiting.Boxes, 3) << name << ", " << block;
            // Five notes lead up to Ni, degree 15, and three more repeat it, which makes eight.
            // The martyriae 10/2 state another degree and give the three reports.
            EXPECT_EQ(LastHeard().size(), 8U) << name << ", " << block;
            User.Advance(10000);
            ASSERT_TRUE(WindowIsBack()) << name << ", " << block;
            use();
            EXPECT_TRUE(worked()) << name << ", " << block;
            EXPECT_FALSE(Doc() == asked) << name << ", " << block;
        }
    }
}

// However many reports there are, the choice not to check the martyriae stays in sight and within reach while they
// wait, wherever the panel stands.
TEST_F(Playing, TheChoiceNotToCheckIsInReachWhileAListensReportsWait) {
    // Adds up the offsets of the containers to get a place on the form, where it can be compared
    // with the box. The walk stops at the container that has none itself, the form, whose own
    // offset does not belong to the sum.
    const auto placeOnForm = [](const Control& control) {
        Rect place = control.Bounds();
        for (const Control* part = control.Container(); part->Container(); part = part->Container()) {
            place.Left += part->Left();
            place.Top += part->Top();
        }
        return place;
    };
    // Opening the panel brings up reports too, and those are just answered. The flag limits the
    // count and the rule about the option group to the boxes of the listen itself.
    bool listening = false;
    int reports = 0;
    User.WhileWaiting([&] {
        const Rect box = Ui().SPanel(Panel::Message).Bounds();
        const Rect kept = placeOnForm(Ui().SFrame(Frame::Martyriae));
        // The box must lie wholly above or wholly below the option group. The second rule keeps it
        // on the screen, so it cannot give way by leaving it.
        EXPECT_TRUE(!listening || box.Bottom() <= kept.Top || box.Top >= kept.Bottom()) << reports;
        EXPECT_TRUE(InRange(box.Top, 0, DesignScreenHeight - box.Height)) << reports;
        // If the box covered it, the click would land on the box.
        const bool choose = listening && ++reports == 10;
        User.Click(choose ? static_cast<const Control&>(Ui().Opt(Option::IgnoreMartyriae))
                          : Ui().Scom(Action::MiddleAnswer));
    });
    // As designed, and with the option group across the screen's middle.
    for (const int panelTop : {Ui().SPanel(Panel::Playback).Top(), 1548}) {
        Open(Pa, 2, Times(30, "is 10/2"));
        Ui().SPanel(Panel::Playback).SetTop(panelTop);
        listening = true;
        reports = 0;
        Click(Command::Listen);
        listening = false;
        EXPECT_TRUE(Ui().Opt(Option::IgnoreMartyriae).Value()) << panelTop;
        EXPECT_EQ(reports, 11) << panelTop;
        EXPECT_EQ(LastHeard().size(), 30U) << panelTop;
    }
}

// The file of a performance without entries holds its tracks' openings only; it plays, and ends at once.
TEST_F(Playing, AScoreWithoutNotesIsWrittenAndPlayedAndTheWindowComesBack) {
    const std::vector<std::tuple<const char*, int, std::size_t>> scores{
        {"its initial sign alone", 2, 0},
        {"an initial sign of no scale", 0, 2},
    };
    const Path heard = Folder / "Lib/Last.mid";
    for (const auto& [name, scale, reports] : scores) {
        Messages.clear();
        Open(Pa, scale, scale == 0 ? "is" : "");
        std::filesystem::remove(heard);
        const TextLabel& pointer = Ui().Pointer(Marker::Cursor);
        // Kept to show that a performance without entries leaves the pointer alone, both its place
        // and its caption.
        const auto pointed = std::tuple(pointer.Position(), pointer.Caption());
        Click(Command::Listen);
        ASSERT_TRUE(FileExists(heard)) << name;
        EXPECT_EQ(std::tuple(pointer.Position(), pointer.Caption()), pointed) << name;
        EXPECT_TRUE(LastHeard().empty() && LastHeard(IsonTrack).empty()) << name;
        EXPECT_EQ(Messages.size(), reports) << name;
        User.Advance(100);
        EXPECT_TRUE(WindowIsBack()) << name;
        EXPECT_TRUE(IsShown(Panel::Playback)) << name;
    }
}

TEST_F(Playing, AnotherFilePlaysOrIsReported) {
    Open(Pa, 2, "is");
    // The answers are used in turn: the first file is MIDI and plays, the second is a document and
    // is refused. The refusal must also leave nothing of the first still playing.
    User.Desktop().FileAnswers = {Folder / "Lib/Instr.mid", Folder / "Lib/New.VOS"};
    Click(Command::PlayMidiFile);
    EXPECT_TRUE(Ui().MCI.IsPlaying());
    EXPECT_TRUE(Messages.empty());
    Click(Command::PlayMidiFile);
    EXPECT_EQ(Messages.size(), 1U);
    EXPECT_TRUE(WindowIsBack());
}

TEST_F(Playing, ProblemsAreReportedWithTheirPlaceAndLeaveTheWindowUsable) {
    Open(Pa, 2, "is nl o1 9/2 is 10/2");
    ASSERT_EQ(Messages.size(), 1U);
    // The wrong one is 9/2: o1 has climbed to degree 10, while it states 9. The line break puts o1
    // first on the second line and the martyria second.
    EXPECT_THAT(Utf8(Messages[0].Text), HasSubstr("θέση 2 της σειράς 2 (χαρακτήρας 6)."));
    User.Click(Ui().Opt(Option::IgnoreMartyriae));
    EXPECT_EQ(Listen().size(), 3U);
    EXPECT_EQ(Messages.size(), 1U);

    Open(Pa, 2, "o8 o5 o1 is");
    EXPECT_EQ(Listen().size(), 2U);
    Open(Pa, 0, "is");
    User.Click(Ui().Pb(Command::Listen));
    // One report from the first score and two from each of the others, as both opening the panel
    // and listening report: 1 + 2 + 2 = 5.
    EXPECT_EQ(Messages.size(), 5U);
    User.Advance(100);
    EXPECT_TRUE(WindowIsBack());
}

TEST_F(Playing, AFileThatCannotBeWrittenIsReportedAndNothingPlays) {
    Open(Pa, 2, "is");
    // A folder under the file's name makes the writing fail without any change to the program.
    std::filesystem::create_directory(Folder / "Lib/Last.mid");
    User.Click(Ui().Pb(Command::Listen));
    ASSERT_EQ(Messages.size(), 1U);
    EXPECT_THAT(Messages[0].Text, HasSubstr("Last.mid"));
    EXPECT_TRUE(WindowIsBack());
}

TEST_F(Playing, ABlockIsOfTheScoreAsItStandsAndEndsInBrowsing) {
    Open(Ni, 2, "is");
    Listen();
    Write(Pa, 2, "x5 is va o1 o1+kl 11/2 o1");
    User.PressKey(Key::F2);
    // The characters 5 to 8 are va, o1, o1+kl and 11/2. The file still holds all four notes of the
    // score, and playing starts at 600, after the beat of the first "is". As va sounds nothing,
    // the pointer stands on 6.
    Zera().Playback.PlayBlock(5, 8);
    EXPECT_EQ(ReadMidiNotes(Folder / "Lib/Last.mid", MelodyTrack).size(), 4U);
    EXPECT_EQ(Ui().MCI.Position(), 600);
    EXPECT_EQ(Ui().Pointer(Marker::Cursor).Position(), Zera().View.PlaceOf(6));
    // The block's two notes last one beat and two, 1800 milliseconds together. At 1750 it is still
    // playing, and at 1850 it must be over.
    User.Advance(1750);
    EXPECT_EQ(State().InteractionMode, ModePlayBlock);
    User.Advance(100);
    EXPECT_EQ(State().InteractionMode, ModeBrowse);
    EXPECT_TRUE(WindowIsBack());
}

TEST_F(Playing, TheMidiCopyLandsInItsFolderWhateverTheTitle) {
    Open(Pa, 2, "is");
    User.Click(Ui().Pb(Command::CopyMidi));
    EXPECT_EQ(Messages.size(), 1U);
    // A title that would lead out of the folder if it were used as a path. One file in Midi, equal
    // to the last listen's, shows that it was not followed.
    Doc().Setup.Titles[TitleSlot::Title].Text = "../Lib/Instr";
    Listen();
    User.Click(Ui().Pb(Command::CopyMidi));
    const auto copies = ListFiles(Folder / "Midi", ".mid");
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_TRUE(ReadFile(copies[0]) == ReadFile(Folder / "Lib/Last.mid"));

    std::filesystem::remove(copies[0]);
    // Puts a folder that is not empty under the copy's own name, so that it can be neither
    // overwritten nor simply removed. The failure must add one report to the one made when there
    // was nothing to copy.
    std::filesystem::create_directories(copies[0] / "taken");
    Click(Command::CopyMidi);
    EXPECT_EQ(Messages.size(), 2U);
}

TEST_F(Playing, AChosenInstrumentIsHeardAndKeptWithTheDocument) {
    Open(Pa, 2, "is");
    User.ClickItem(Ui().List(Choice::Programs), 42);
    EXPECT_TRUE(Ui().MCI.IsPlaying());
    EXPECT_EQ(ReadFile(Folder / "Lib/Instr.mid").value()[71], 42);
    User.Click(Ui().Opt(Option::Ison));
    User.ClickItem(Ui().List(Choice::Programs), 19);
    EXPECT_EQ(Doc().MelodyProgram, 42);
    EXPECT_FALSE(Zera().Core.Work.DocSaved());
}

TEST_F(Playing, TheNoteBoxTellsOfTheNeumeUnderTheMouseAndWritesItsMartyria) {
    Write(Ni, 4, "is ok 9/4");
    User.PressKey(Key::F2);
    const auto pointAt = [this](int index) { User.MoveTo(Ui().A4, Zera().View.PlaceOf(index) + Point{60, 300}); };
    pointAt(5);
    EXPECT_EQ(User.Desktop().Sounds.back(), "error");
    pointAt(4);
    EXPECT_EQ(Ui().Par(NoteLabel::Pitch).Caption(), " 4 Re  0");
    User.KeyDown(Key::Ctrl, Held::Ctrl);
    // Holding Ctrl turns the box from the first note of ok to its second. The last figure is the
    // distance in moria from the tempered note: Vou at 310 is 2 below Mi at 312, while Pa at 300
    // is exactly Re.
    EXPECT_EQ(Ui().Par(NoteLabel::Pitch).Caption(), " 4 Mi -2");
    User.KeyUp(Key::Ctrl);
    User.KeyDown(Key::Alt, Held::Alt);
    EXPECT_EQ(Utf8(Ui().Par(NoteLabel::Pitch).Caption()), "συνεχίζει πάνω");
    User.KeyUp(Key::Alt);

    User.PressKey(Key::Enter);
    const ScoreChar& martyria = Doc().Score[5];
    // The character after ok stated degree 9 before. Now it states Vou, 10, the degree on which ok
    // ends.
    EXPECT_EQ(std::tuple(martyria.Code, martyria.Signs[1].Code, martyria.StatedDegree()), std::tuple(-48, 114, Vou));
    EXPECT_FALSE(Ui().SPanel(Panel::NoteBox).Visible());
}

TEST_F(Playing, TheNoteBoxStaysInSightAndOffItsNeume) {
    Write(Pa, 2, Times(400, "is"));
    User.PressKey(Key::F2);
    const PanelBox& box = Ui().SPanel(Panel::NoteBox);
    PageView& view = Zera().View;
    for (int index = FirstSung; view.PageOf(index) == 1 && index < Doc().Score.CharCount(); ++index) {
        const Point place = view.PlaceOf(index);
        // Brings the half of the page with the neume into view first, as the box is placed for
        // what the screen shows. The box must then start below the top of the neume or end above
        // it.
        view.ShowHalf(place.Y > 8000 ? Half::Lower : Half::Upper);
        State().CursorIndex = index;
        Zera().Playback.ViewPAR();
        ASSERT_TRUE(InRange(box.Left(), 0, Ui().A4.Width() - box.Width())) << index;
        ASSERT_TRUE(InRange(Ui().A4.Top() + box.Top(), 0, DesignScreenHeight - box.Height())) << index;
        ASSERT_TRUE(box.Top() > place.Y || box.Top() + box.Height() <= place.Y) << index;
    }
}

}  // namespace
}  // namespace zentrova
