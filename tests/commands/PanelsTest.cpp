/*
 * Exercises the floating panels for costing, aids, the reminder and the character browser, and the
 * ways out of them. Most tests open a panel by its command, act on its controls and then look at
 * the preferences, the document or the sounds played. The arithmetic of the bill is checked on its
 * own, with no window. Sounds pile up in one list, so a test that counts them clears the list
 * first or reckons with the running total.
 */
#include "commands/CommandsWindow.h"
#include "commands/Costing.h"
#include "commands/FloatingPanels.h"

namespace zentrova {
namespace {

using testing::ElementsAre;

class Panels : public CommandsWindow {
protected:
    long Heard(const std::string& cue) { return std::ranges::count(User.Desktop().Sounds, cue); }
};

TEST_F(Panels, TheCostingCountsWhatIsPrinted) {
    const CharTable& chars = Params().Chars;
    Document document;
    EXPECT_EQ(CountUnits(document, 1, chars), 0);
    document.Setup.Titles = {{{"ab"}, {"c"}, {"0123456789"}, {"01234"}}};
    // The letters of "ab" and "c" count once, 2 + 1 = 3. The other two titles add nothing on the
    // first page, but 16 on each page after it, so four pages give 3 + 48 = 51.
    EXPECT_EQ(CountUnits(document, 1, chars), 3);
    EXPECT_EQ(CountUnits(document, 4, chars), 3 + 3 * 16);

    document.Score.ScoreChars.push_back({.Code = Glyph::Ison, .Syllable = "a"});
    // Attached signs start at index 1 and entry 0 is a blank, so one sign needs two entries in the
    // list.
    document.Score.ScoreChars.push_back({.Code = -MartyriaLetter(9), .SignCount = 1, .Signs = {{{}, {Glyph::Apli}}}});
    EXPECT_EQ(CountUnits(document, 1, chars),
              3 + chars.CharTraits(Glyph::Ison).Class + 1 + 1 + chars.CharTraits(Glyph::Apli).Class);
}

TEST(PriceJob, AddsTheExtrasAndTheTaxWithoutOverflow) {
    const Preferences prices{.CharPrice = 1, .RecordingPrice = 1000, .TransparencyPrice = 50};
    // Tax is 16 percent and the fraction is dropped: 99 * 1.16 = 114.84 gives 114.
    EXPECT_EQ(PriceJob({.Units = 99}, prices).Total(), 114);
    // The units cost 100, the recording 1000 and three transparencies 150; 1250 with tax is 1450.
    EXPECT_EQ(PriceJob({100, 3, true, true}, prices).Total(), 1450);
    // The price before tax is 1.2 million million, far more than 32 bits hold, so the product has
    // to be formed in a wider type.
    EXPECT_EQ(PriceJob({.Units = 40'000'000}, {.CharPrice = 30'000}).Total(), 1'392'000'000'000);
}

TEST_F(Panels, ATypedPriceGoesToTheChosenItemAndIsKept) {
    const int charPrice = Params().Prefs.CharPrice;
    Click(Command::Costing);
    // Read before the recording is ticked, so the price of the recording is the whole difference
    // from later bills.
    const int cost = LeadingInteger(Ui().Labl(Readout::Cost).Caption());
    User.Click(Ui().SCheck(Check::Recording));
    User.Click(Ui().Opt(Option::RecordingPrice));
    // A digit more than the price can hold is refused, and the bill stays as the field shows it.
    for (const std::string kept : {"-4000", "4000"}) {
        Retype(Field::Price, kept);
        // Forgets whatever sounded earlier, so the refused digit must account for the single error
        // sound.
        User.Desktop().Sounds.clear();
        User.Type("0");
        EXPECT_EQ(Ui().Txt(Field::Price).Text(), kept);
        EXPECT_THAT(User.Desktop().Sounds, ElementsAre("error"));
        EXPECT_EQ(Ui().Labl(Readout::Cost).Caption(), std::to_string(cost + LeadingInteger(kept)));
    }
    Click(Action::CloseCosting);
    Start();
    EXPECT_EQ(Params().Prefs.RecordingPrice, 4000);
    EXPECT_EQ(Params().Prefs.CharPrice, charPrice);
}

TEST_F(Panels, HelpTextsGoAndComeBackWithoutSpoilingTheComposedCaptions) {
    const std::string help = Ui().Pb(Command::Save).ToolTipText();
    // This caption is put together by the program, so switching the help texts off and on has to
    // restore it and not a bare template.
    const std::string caption = Ui().SPanel(Panel::RuleEditor).Caption();
    const Document before = Doc();
    Click(Command::Aids);
    User.Click(Ui().SCheck(Check::HelpTexts));
    EXPECT_EQ(Ui().Pb(Command::Save).ToolTipText(), "");
    User.Click(Ui().SCheck(Check::HelpTexts));
    EXPECT_EQ(Ui().Pb(Command::Save).ToolTipText(), help);
    EXPECT_EQ(Ui().SPanel(Panel::RuleEditor).Caption(), caption);
    EXPECT_TRUE(Doc() == before);
    Click(Action::CloseAids);
    EXPECT_EQ(State().InteractionMode, ModeBrowse);
}

TEST_F(Panels, TheReminderCountsOnlyMinutesOnThePage) {
    constexpr int minute = 60000;
    Click(Command::PageSetup);
    User.Click(Ui().Opt(Option::SoundReminder));
    Retype(Field::ReminderMinutes, "2");
    User.Desktop().Sounds.clear();
    User.Advance(3 * minute);
    Click(Action::AcceptSetup);
    // Three minutes passed in the setup window and one on the page. Had the first three counted,
    // the two-minute reminder would have sounded by now.
    User.Advance(minute);
    EXPECT_EQ(Heard("quest"), 0);
    User.Advance(3 * minute);
    // Four minutes on the page make two reminders, at three sounds each.
    EXPECT_EQ(Heard("quest"), 6);

    Start();
    EXPECT_EQ(Ui().Txt(Field::ReminderMinutes).Text(), "2");
    Click(Command::PageSetup);
    // Text that is no number turns the reminder off instead of leaving the old interval in force.
    Retype(Field::ReminderMinutes, "x");
    Click(Action::AcceptSetup);
    EXPECT_EQ(Params().Prefs.ReminderOption, Reminder::None);
}

TEST_F(Panels, TheBrowserHandsOverTheCharacterOnShow) {
    StartWith({{.Code = Glyph::Oligon}});
    Click(Command::Browser);
    Ui().Vpot(Scroller::Browser).SetValue(Glyph::Ison);
    // Puts another character in hand, so the insert must take the one the browser shows and not
    // the one picked last.
    Zera().Editor.Pick(Glyph::Oligon);
    Click(Command::BrowserInsert);
    User.Click(Ui().A4, Zera().View.PlaceOf(FirstOwnChar) + Point{300, 300});
    ASSERT_EQ(Doc().Score.CharCount(), FirstOwnChar + 1);
    EXPECT_EQ(Doc().Score[FirstOwnChar + 1].Code, Glyph::Ison);
}

TEST_F(Panels, ADraggedPanelStopsAtALimitAndSaysSoOnce) {
    Click(Command::Costing);
    PanelBox& panel = Ui().SPanel(Panel::Costing);
    panel.Move({1200, 1200});
    User.MoveTo(panel, {1500, 120});
    User.Press();
    // Adds the offset of the grip to the wanted corner, so with no limit in the way the panel
    // lands exactly on that corner.
    const auto dragTo = [&](Point corner) {
        User.MoveTo(Ui().Form, corner + Point{1500, 120});
        return panel.Position();
    };
    EXPECT_EQ(dragTo({2400, 3600}), (Point{2400, 3600}));
    // A move that meets a limit changes the limited coordinate alone: y stops at 96 and x keeps
    // 2400, not 3600. In the next move x stops at 90 and y stays at 96.
    EXPECT_EQ(dragTo({3600, 0}), (Point{2400, 96}));
    EXPECT_EQ(dragTo({-600, 2400}), (Point{90, 96}));
    // Two moves in a row met a limit but gave one sound. The free move below ends that contact, so
    // the next limit sounds again.
    EXPECT_EQ(Heard("default"), 1);
    dragTo({2400, 3600});
    EXPECT_EQ(dragTo({10200, 3600}).X, DesignScreenWidth - 390 - panel.Width());
    EXPECT_EQ(Heard("default"), 2);
}

TEST_F(Panels, NoCommandShutsTheUserOutWhateverIsOpen) {
    constexpr int longerThanTheScore = 30 * 60000;
    const std::vector<Command> byKey{Command::Aids,      Command::NoteBox,   Command::Tools, Command::PlaybackPanel,
                                     Command::Rearrange, Command::PageSetup, Command::New,   Command::Open};
    for (const Command first : {Command::Open, Command::Aids, Command::PageSetup, Command::Listen}) {
        for (const Command second : byKey) {
            SCOPED_TRACE(std::to_string(static_cast<int>(first)) + ", " + std::to_string(static_cast<int>(second)));
            Start(Samples().front());
            // Calls the handler directly, so the second command also runs when its button is
            // covered by what the first one opened.
            Zera().Commands.Pb_Click(first);
            Zera().Commands.Pb_Click(second);
            // Time is moved on until the playback must have ended, because the page is expected to
            // be reachable only after that.
            if (Ui().MCI.IsPlaying()) User.Advance(longerThanTheScore);
            for (const Action wayOut : {Action::CancelChooser, Action::CloseAids, Action::AcceptSetup}) {
                // Which ways out exist depends on the pair of commands, so a button is clicked
                // only if the user could reach it.
                if (User.IsReachable(Ui().Scom(wayOut))) Click(wayOut);
            }
            EXPECT_TRUE(User.IsReachable(Ui().A4));
            EXPECT_TRUE(User.IsReachable(Ui().Pb(Command::Save)));
        }
    }
}

}  // namespace
}  // namespace zentrova
