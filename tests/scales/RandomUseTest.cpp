/*
 * Drives the scales program with random input through its Driver and checks after every act that
 * the window and the book still agree. Both tests follow one cycle: put the files in place, Start,
 * Use for a run of events, then CheckSaving, which must read back the scales held in memory. Start
 * builds a new form from the files as they then are, so they have to be written first. An ASSERT
 * in a helper leaves only that helper, hence the HasFailure in the loops.
 */
#include <gtest/gtest.h>

#include "ScalesProgram.h"
#include "common/Settings.h"
#include "platform/Files.h"
#include "support/Dice.h"

namespace zentrova::scales {
namespace {

int EventCount() {
    // Counts events per test, not starts: at 4000 the first test makes 2 starts of 2000 events and
    // the second 40 of 100.
    return RunSetting("ZENTROVA_EVENTS", 4000);
}

class RandomUse : public testing::Test, public ScalesProgram {
protected:
    // Gives 0 to limit - 1; a limit of zero or less gives 0, as for a control without width.
    int Below(int limit) { return dice.Between(0, std::max(limit, 1) - 1); }

    void Use(int events) {
        for (int event = 0; event < events && !HasFailure(); ++event) {
            Act();
            if (Below(50) == 0) User.Repaint();
            CheckState();
        }
        for (const MouseButton button : Buttons) Let(button, false);
    }

    void CheckSaving() {
        if (Ui().Penta.Visible()) User.Click(Ui().Kpb(Command::HideStaff));
        User.Click(Ui().Kpb(Command::Save));
        const ScaleTable saved = DecodeScales(ReadFile(ScalesPath).value());
        ASSERT_EQ(saved.Scales, Book().Scales);
    }

    Dice dice;

private:
    static constexpr std::array Buttons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

    // Four of ten acts are whole clicks, two only move, and the other four are a key, a letter, a
    // wait and a toggled button. Left is chosen two times in three: half outright, plus a third of
    // the other half.
    void Act() {
        constexpr std::array keys{Key::Backspace, Key::Delete, Key::Up,    Key::Down,  Key::Left,  Key::End,
                                  Key::PageUp,    Key::Tab,    Key::Space, Key::Enter, Key::Escape};
        constexpr std::array letters{"a", "Ω", "ά", " ", "7", ","};
        const MouseButton button = Buttons[Below(2) == 0 ? 0 : Below(Buttons.size())];
        User.Desktop().YesNoAnswers = {Below(4) == 0};
        switch (Below(10)) {
            case 0: User.PressKey(keys[Below(keys.size())], {.Shift = Below(5) == 0, .Ctrl = Below(5) == 0}); break;
            case 1: User.Type(letters[Below(letters.size())]); break;
            case 2: User.Advance(Below(1500)); break;
            case 3:
            case 4: Wander(); break;
            // The button stays as it is left, so later moves become drags. A click that finds it
            // already held sends only the release.
            case 5: Let(button, !held_[static_cast<int>(button)]); break;
            default:
                Wander();
                Let(button, true);
                Let(button, false);
        }
    }

    void Let(MouseButton button, bool held) {
        if (std::exchange(held_[static_cast<int>(button)], held) == held) return;
        held ? User.Press(button) : User.Release(button);
    }

    // To a random point of a random control, or a little beyond it; but the end button is out of reach.
    void Wander() {
        const auto& controls = Ui().Form.Controls();
        const Control& control = *controls[Below(static_cast<int>(controls.size()))];
        Ui().Kpb(Command::End).Disable();
        // A width of 1000 gives x from 0 to 1099, so about one point in eleven lies beyond the
        // right edge.
        User.MoveTo(control, {Below(control.Width() * 11 / 10), Below(control.Height() * 11 / 10)});
    }

    void CheckState() const {
        const ScaleBook& book = Book();
        ASSERT_FALSE(App.IsQuitting());
        ASSERT_EQ(book.Scales.front(), ScaleRecord{});
        ASSERT_LE(book.ScaleCount(), MaxScales);
        ASSERT_EQ(Ui().Lista(List::Scales).ListCount(), book.ScaleCount());
        ASSERT_NE(Ui().Penta.Visible(), Ui().SPanel(Panel::Entry).Visible());
        ASSERT_EQ(Ui().Kpb(Command::Unlock).Visible(), book.Locked());
        ASSERT_TRUE(InRange(book.SelInterval, 0, IntervalCount));
        if (!book.HasCurrent()) return;
        for (int k = 1; k <= IntervalCount; ++k) {
            // Compares with Shown, the intervals on display, which for a locked scale may differ
            // from the stored record.
            ASSERT_EQ(Ui().Grid(Table::Intervals).Text(0, k), std::to_string(book.Shown[k]));
        }
    }

    std::array<bool, Buttons.size() + 1> held_{};
};

TEST_F(RandomUse, KeepsEveryScaleSoundAndSavable) {
    constexpr int eventsPerStart = 2000;
    const Bytes factory = ReadFile(ScalesPath).value();
    for (int done = 0; done < EventCount() && !HasFailure(); done += eventsPerStart) {
        ASSERT_TRUE(ReplaceFile(ScalesPath, factory));
        ASSERT_TRUE(Start());
        Use(eventsPerStart);
        CheckSaving();
        for (int scale = 1; scale <= Book().ScaleCount(); ++scale) {
            const ScaleRecord& record = Book().Scales[scale];
            // Taking the intervals from the pitches and laying them out again must change nothing.
            EXPECT_EQ(record, WithIntervals(record, IntervalsOf(record))) << "its pitches are not its intervals'";
            EXPECT_TRUE(Book().Name(scale).starts_with(NumberPrefix(scale)));
        }
    }
}

TEST_F(RandomUse, SurvivesDamagedFiles) {
    constexpr int eventsPerStart = 100;
    ASSERT_TRUE(ReplaceFile(Folder / "Vosmir.ini", JoinLines(EncodeSettings({}))));
    std::vector<std::pair<Path, Bytes>> files;
    for (const char* name :
         {"Lib/Klim.par", "Lib/Greek/TirvoF.DAT", "Lib/Greek/TirvoB.DAT", "Lib/Greek/Tirvoctrls.DAT", "Vosmir.ini"}) {
        files.emplace_back(Folder / name, ReadFile(Folder / name).value());
    }
    for (int done = 0; done < EventCount() && !HasFailure(); done += eventsPerStart) {
        for (const auto& [file, content] : files) {
            // The damage starts from the original content, so it does not add up over the rounds.
            Bytes damaged = file == ScalesPath || Below(4) == 0 ? dice.Mutated(content) : content;
            // The count of scales is one byte among thousands, but it matters most.
            constexpr std::size_t countByte = 92;
            // The mutation may have cut the file before this byte. Half of the counts written are
            // 0 to 2, the others 0 to 255.
            if (file == ScalesPath && damaged.size() > countByte && Below(4) == 0) {
                damaged[countByte] = static_cast<std::uint8_t>(Below(Below(2) == 0 ? 3 : 256));
            }
            ASSERT_TRUE(ReplaceFile(file, damaged, Durability::Scratch));
        }
        ASSERT_TRUE(Start());
        Use(eventsPerStart);
        CheckSaving();
    }
}

}  // namespace
}  // namespace zentrova::scales
