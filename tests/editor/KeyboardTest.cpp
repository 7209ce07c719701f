/*
 * Drives the editor from the keyboard and reads the result back from the score, the markers, the
 * sounds and the mode. A test opens a short score with Begin, written as mnemonics, then types or
 * presses keys as a user would, and compares a sketch of the characters with what is expected.
 * Characters are numbered from the leading blank at 1, so the first mnemonic stands at 2. Most
 * tests go through several steps in one score, and later steps depend on where the earlier ones
 * left the cursor.
 */
#include "common/Text.h"
#include "editor/Writer.h"

namespace zentrova {
namespace {

using testing::ElementsAre;
using Keyboarding = Writer;

TEST_F(Keyboarding, MnemonicsLandInOrderAndSignsOnTheirNeumes) {
    Begin("");
    Write("kl is o1 kl");
    User.Type("zz");
    EXPECT_EQ(LastSound(), "error");
    // The alpha is a Greek letter here, yet the sketch below shows the same a1 that Latin letters
    // would give.
    Write("α1 Κ1");
    Keys({Key::Space, Key::Enter});
    // Escape drops the half-typed mnemonic, so the p that follows starts a new one instead of
    // completing it.
    User.Type("o");
    Keys({Key::Escape});
    User.Type("p1");
    Write("go");
    User.Type("kk");
    // The first chord turns the held kk into a sign to attach, and the second turns it back, so
    // Enter puts it down as a character of its own.
    Keys({Key::B}, Held::CtrlAlt);
    EXPECT_EQ(CurrentMode(), ModeAttachHeld);
    Keys({Key::B}, Held::CtrlAlt);
    Keys({Key::Enter});

    EXPECT_EQ(Sketch(), "is o1+kl a1 K1 __ nl kk");
    // The first kl was typed when there was no neume yet, and it must not end up on the leading
    // blank.
    EXPECT_EQ(Char(LeadingBlank).SignCount, 0);
    EXPECT_EQ(Char(3).Gap, Doc().Setup.Layout.SavedPreSpacing);
    EXPECT_FALSE(Saved());
    ExpectCursorOn(8);
}

TEST_F(Keyboarding, TypedSignsKeepClearOfTheNeumeAndOfEachOther) {
    Begin("");
    Write("ok go fp o7 kl y2 a1 t1 d2");
    // The ink box is measured for a glyph at the origin, so the sign's offset has to be added
    // before two boxes can be compared.
    const auto ink = [this](const AttachedSign& glyph) {
        const Rect box = InkBox(GlyphText(glyph.Code), View().Geometry().NeumeFont);
        return Rect{box.Left + glyph.Dx, box.Top + glyph.Dy, box.Width, box.Height};
    };
    // The second and third characters carry their signs above, stacked upwards. The fourth carries
    // them below, so there the order of the comparison is reversed.
    for (const int index : {2, 3}) {
        EXPECT_LE(ink(Char(index).Signs[1]).Bottom(), ink({Char(index).Code}).Top);
        EXPECT_LE(ink(Char(index).Signs[2]).Bottom(), ink(Char(index).Signs[1]).Top);
    }
    EXPECT_GE(ink(Char(4).Signs[2]).Top, ink(Char(4).Signs[1]).Bottom());
    EXPECT_LT(ink(Char(4).Signs[2]).Left, View().Geometry().Advance(Char(4).Code) / 2);
}

TEST_F(Keyboarding, LinesAndPagesTurnUnderTheCursorWithOneRedrawForEachEdit) {
    Begin("");
    VisitLeftEdge(6000);
    int redraws = 0;
    View().PageDrawn += [&] { ++redraws; };
    while (View().CurrentPage() == 1) {
        Write("o1");
        ExpectCursorOn(Doc().Score.CharCount());
        // The marker's position is relative to the page and the palette's to the window, so the
        // page's own top is added before they are compared.
        const int row = Ui().A4.Top() + Mark(Marker::Cursor).Top();
        const Rect palette = Ui().SPanel(Panel::PaletteBand).Bounds();
        ASSERT_TRUE(row >= palette.Bottom() || row + Mark(Marker::Cursor).Height() <= palette.Top);
        ASSERT_LT(Mark(Marker::Cursor).Left(), Doc().Setup.Layout.RightLimit);
    }
    // The leading blank was there from the start, so each of the other characters stands for one
    // edit and one redraw.
    EXPECT_EQ(redraws, Doc().Score.CharCount() - 1);

    // The last character typed was the one that opened page 2. Deleting it must bring the view
    // back to page 1 along with the cursor.
    Keys({Key::Delete});
    EXPECT_EQ(View().LineTables().PageCount(), 1);
    ExpectCursorOn(Doc().Score.CharCount());
}

TEST_F(Keyboarding, PageKeysLeaveTheCursorAndAnEditGoesBackToIt) {
    Begin("is nl", 30);
    Hover(4);
    using enum Half;
    // Down goes through a page by halves, from the upper to the lower and then to the next page,
    // while PageDown goes straight to the next upper half. Where there is nowhere to go, the page
    // stays and the error sounds. The cursor stays on page 1 throughout.
    const std::vector<std::tuple<Key, int, Half, std::string>> steps{
        {Key::PageUp, 1, Upper, "error"}, {Key::Down, 1, Lower, "dn"},        {Key::Down, 2, Upper, "up"},
        {Key::Up, 1, Lower, "dn"},        {Key::End, 3, Upper, "dn"},         {Key::Down, 3, Upper, "error"},
        {Key::Home, 1, Upper, "up"},      {Key::PageDown, 2, Upper, "select"}};
    for (const auto& [key, page, half, sound] : steps) {
        Keys({key});
        EXPECT_EQ(std::tuple(View().CurrentPage(), View().PageHalf(), LastSound()), std::tuple(page, half, sound));
        EXPECT_EQ(Mark(Marker::Cursor).Visible(), page == 1);
    }
    Keys({Key::Space});
    EXPECT_EQ(Char(5).Code, Glyph::Spacer);
    ExpectCursorOn(5);

    // The cursor is out of sight, so Delete brings its page back and removes nothing: the spacer
    // is still there afterwards.
    Keys({Key::PageDown, Key::Delete});
    EXPECT_EQ(Char(5).Code, Glyph::Spacer);
    ExpectCursorOn(5);
}

TEST_F(Keyboarding, ArrowsVisitTheSignsAndTurnThePage) {
    Begin("o1+kl+d2 nl", 14);
    Click(2);
    Keys({Key::Right, Key::Right});
    EXPECT_EQ(Mark(Marker::Held).Caption(), GlyphText(Code("d2")));
    Keys({Key::Backspace}, Held::Ctrl);
    EXPECT_EQ(Char(2).Highlight(), 2);
    EXPECT_FALSE(Saved());
    Keys({Key::Left});
    EXPECT_EQ(CurrentMode(), ModeCharSelected);
    ExpectCursorOn(2);

    while (State().CursorIndex < 28) Keys({Key::Right});
    EXPECT_EQ(View().CurrentPage(), 2);
    Keys({Key::Left, Key::Delete});
    // With kl deleted, d2 moves down from the second place to the first.
    EXPECT_EQ(Char(28).Signs[1].Code, Code("d2"));
    Keys({Key::Left, Key::Left});
    ExpectCursorOn(27);
}

TEST_F(Keyboarding, DirectEditingAppliesMnemonicsAtOnceAndEndsWithTheLastCharacter) {
    Begin("is a1");
    Click(2);
    // No space is typed between the mnemonics: each takes effect as soon as its second letter
    // arrives, and kl goes onto the o1 just written.
    User.Type("o1klp1");
    EXPECT_EQ(Sketch(), "is o1+kl p1 a1");
    EXPECT_EQ(CurrentMode(), ModeCharSelected);
    Keys({Key::Delete, Key::Delete, Key::Delete, Key::Delete, Key::Delete});
    EXPECT_EQ(Sketch(), "");
    EXPECT_EQ(CurrentMode(), ModePalette);
}

TEST_F(Keyboarding, UndoIsItsOwnCopyAndEndsWithTheDocument) {
    Begin("is o1+kl a1 p1");
    Keys({Key::Z}, Held::Ctrl);
    // There is nothing to undo yet, so the key brings a message. The same message is expected
    // again at the end, for a new document.
    EXPECT_EQ(Messages.size(), 1);
    const Score original = Doc().Score;

    Hover(3);
    Keys({Key::Delete});
    // A copy that is given up and a block that is only selected leave the score alone, so they
    // must not replace the copy kept by the deletion.
    Click(2, MouseButton::Right);
    Keys({Key::Escape});
    SelectBlock(3, 4);
    Keys({Key::Z}, Held::Ctrl);
    EXPECT_EQ(Doc().Score, original);
    // A second undo takes back the first, so the deletion is in force again.
    Keys({Key::Z}, Held::Ctrl);
    EXPECT_EQ(Sketch(), "is a1 p1");

    Keys({Key::N, Key::Z}, Held::Ctrl);
    EXPECT_EQ(Sketch(), "");
    EXPECT_EQ(Messages.back().Text, Messages.front().Text);
}

TEST_F(Keyboarding, CutAndPasteKeepSignsAndSyllables) {
    Begin("is o1+kl M a1 p1");
    Char(3).Syllable = "ri";
    // A neume and a martyria are each cut and pasted back where they were, which leaves the score
    // as it began.
    for (const int index : {3, 4}) {
        Hover(index);
        Keys({Key::X, Key::V}, Held::Ctrl);
        EXPECT_EQ(Sketch(), "is o1+kl M a1 p1");
    }
    SelectBlock(3, 4);
    Keys({Key::X}, Held::Ctrl);
    Hover(4);
    Keys({Key::V, Key::V}, Held::Ctrl);
    EXPECT_EQ(Sketch(), "is a1 p1 o1+kl M");
    Hover(5);
    Keys({Key::C, Key::V}, Held::Ctrl);
    // The copy of character 5 brings its syllable along, so "ri" appears twice in a row.
    EXPECT_THAT(Syllables(), ElementsAre("", "", "", "ri", "ri", ""));
}

TEST_F(Keyboarding, LyricsWalkFromNeumeToNeumeAndCarryTheVowel) {
    Begin("Hx is M o1 a1 __ a1 p1 M");
    Keys({Key::Insert});
    User.Type("Κύξ");
    // Backspace takes off the last letter, and Down passes over the martyria to the next neume,
    // where the vowel of the syllable is carried on without its accent.
    Keys({Key::Backspace, Key::Down, Key::Space});
    User.Type("ρι");
    Keys({Key::Down, Key::Right});
    User.Type("αβγδεζη");
    Keys({Key::Right});
    // Six letters fit in a syllable here: the seventh, an eta, goes back to the first place and
    // replaces the alpha.
    EXPECT_THAT(Syllables(), ElementsAre("", "Κύ", "", "υ", "ρι", "", "ι", "ηβγδεζ", ""));
    // The syllable is centred under its neume. With a width of 400 and a text of 250 it would be
    // moved by 75.
    EXPECT_EQ(Char(3).SyllableDx, (Char(3).Width - TextWidth(Char(3).Syllable, View().Geometry().LyricFont)) / 2);
    EXPECT_FALSE(Saved());

    Keys({Key::Z}, Held::Ctrl);
    Keys({Key::Left, Key::Delete, Key::Left});
    User.Type("ον");
    Keys({Key::Insert});
    EXPECT_THAT(Syllables(), ElementsAre("", "Κύ", "", "υ", "ρι", "", "", "", ""));
    EXPECT_EQ(CurrentMode(), ModeBrowse);
    EXPECT_TRUE(Messages.empty());

    // With another layout the user is told about it once, but lyric entry opens all the same.
    User.Desktop().GreekLayout = false;
    Keys({Key::Insert});
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(CurrentMode(), ModeLyricEntry);
    Keys({Key::J}, Held::Ctrl);
    EXPECT_EQ(CurrentMode(), ModeBrowse);
}

TEST_F(Keyboarding, AnInlineTextTakesNoRoomAndAnInitialOneLetter) {
    Begin("is o1 nl a1");
    const int x = Char(3).X;
    // The later place comes first, as an insertion after 4 leaves character 2 where it is.
    for (const int after : {4, 2}) {
        Hover(after);
        Keys({Key::Space}, Held::Ctrl);
        Keys({Key::Insert});
        User.Type("δις");
        Keys({Key::Enter});
    }
    // The text that opens a line keeps just the last letter typed, while the one within a line
    // keeps the whole word.
    EXPECT_THAT(Syllables(), ElementsAre("", "δις", "", "", "ς", ""));
    // The o1 was character 3 and is now 4, and the text put in before it has not moved it.
    EXPECT_EQ(Char(4).X, x);
}

TEST_F(Keyboarding, EnterTakesTheNoteBoxsMartyria) {
    Begin("");
    Ui().List(Choice::Modes).SetListIndex(1);
    Zera().Editor.InsertSignature(
        std::span(Params().ModeRecs[0].Signature).first(Params().ModeRecs[0].SignatureLength()));
    Write("o1 o1");
    Keys({Key::F2, Key::Enter});
    EXPECT_EQ(Doc().Score.ScoreChars.back().StatedDegree(), 11);
    EXPECT_FALSE(Zera().Playback.NoteBoxIsOpen());
}

TEST_F(Keyboarding, KeysEditNothingWhileThePageIsNotTheUsersAndEscapeGivesItBack) {
    Begin("Hx is o1");
    // These keys would delete, cut, undo or write if the page took them, so an unsaved change
    // would show that one got through.
    const auto meddle = [this] {
        Keys({Key::Delete, Key::Insert});
        Keys({Key::X, Key::Space, Key::Z}, Held::Ctrl);
        User.Type("o1");
    };
    User.WhileWaiting([&] {
        meddle();
        Keys({Key::Escape});
    });
    const std::vector<std::pair<Key, Modifiers>> openers{{Key::F1, {}}, {Key::F4, {}}, {Key::L, Held::Ctrl}};
    for (const auto& [key, held] : openers) {
        // The cursor is put on a character again for each key, so that the deletion has something
        // to act on.
        Hover(3);
        Keys({key}, held);
        meddle();
        Keys({Key::Escape});
        EXPECT_TRUE(User.IsReachable(Ui().A4));
        EXPECT_EQ(CurrentMode(), ModeBrowse);
    }
    Keys({Key::F5, Key::F6});
    meddle();
    EXPECT_TRUE(Saved());
}

TEST_F(Keyboarding, AFullScoreRefusesMore) {
    // Together with the leading blank these fill the score to its limit, so one more character
    // brings a message and no change.
    Begin("is", MaxCharCount - 1);
    Write("o1");
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(CurrentMode(), ModeBrowse);
}

TEST_F(Keyboarding, SwitchingLayoutsRecoloursThePageCount) {
    Begin("");
    for (const auto& [greek, color] : {std::pair(true, 0xC0A0A0U), {false, 0xA0A0C0U}}) {
        User.Desktop().GreekLayout = greek;
        Keys({Key::Shift}, Held::CtrlShift);
        // The clock is moved on before the colour is read, as the label need not change at the
        // moment of the key press.
        User.Advance(1000);
        EXPECT_EQ(Ui().Label(Legend::PageCount).BackColor(), color);
    }
}

}  // namespace
}  // namespace zentrova
