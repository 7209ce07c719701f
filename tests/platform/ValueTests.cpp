/*
 * Checks when controls that hold a value raise their events, whether code or the user changes it.
 * The tests note the events, set values directly or act through the driver, and compare both the
 * log and the value left behind. Repeating a setting, going out of range and letting go late are
 * tried as well, since these are where an event could come twice or be missed.
 */
#include "Gallery.h"

namespace zentrova {
namespace {

using Values = Gallery;

TEST_F(Values, SetByCodeRaiseTheirEventAtOnceButOnlyForAChange) {
    auto& list = The<ListBox>("List");
    list.AddItem("one");
    Note(list.Click, "list");
    Note(The("Option", 0).Click, "first option");
    Note(The("Option", 1).Click, "second option");
    Note(The("Check").Click, "check");
    for (const char* name : {"Text", "Slider", "Label"}) Note(The(name).Change, name);
    const auto setAll = [&] {
        list.SetListIndex(0);
        // The list has one entry, so 7 is refused without an event and the index stays 0.
        list.SetListIndex(7);
        // This also turns off the first option, which raises no Click of its own.
        The<OptionButton>("Option", 1).Select();
        The<CheckBox>("Check").SetValue(true);
        The<TextBox>("Text").SetText("new");
        // Held at the slider's upper limit of 100, so setting 999 a second time is no change.
        The<Slider>("Slider").SetValue(999);
        The("Label").SetCaption("new");
    };
    // A hidden parent does not keep the events from coming.
    The("Panel").Hide();
    setAll();
    EXPECT_EQ(Seen(), Events({"list", "second option", "check", "Text", "Slider", "Label"}));
    The("Panel").Show();
    setAll();
    EXPECT_EQ(Seen(), Events());
    EXPECT_FALSE(The<OptionButton>("Option", 0).Value());
    EXPECT_EQ(The<Slider>("Slider").Value(), 100);
}

TEST_F(Values, AListReportsEachClickOnAnEntryOnce) {
    auto& list = The<ListBox>("List");
    for (int entry = 0; entry < 30; ++entry) list.AddItem(std::to_string(entry));
    Note(list.Click, "click");
    user.ClickItem(list, 17);
    user.ClickItem(list, 17);
    // Typing does not search the list: the entry stays 17, and Down then makes it 18. The three
    // events are the two clicks and that step.
    user.Type("2");
    user.PressKey(Key::Down);
    EXPECT_EQ(list.ListIndex(), 18);
    EXPECT_EQ(Seen().size(), 3u);

    const int top = list.TopIndex();
    // Near the top of the right edge, where a click scrolls up by one line and is not a click on
    // an entry.
    user.Click(list, {list.Width() - 80, 80});
    EXPECT_EQ(list.TopIndex(), top - 1);
    list.Clear();
    user.Click(list);
    EXPECT_EQ(Seen(), Events());
}

TEST_F(Values, ADraggedThumbScrollsAndChangesAtTheRelease) {
    auto& slider = The<Slider>("Slider");
    Note(slider.Scroll, "scroll");
    Note(slider.Change, "change");
    // At 50 of 100 the thumb is in the middle of the slider's 2400 units. The second move goes
    // past the end and is held at 100.
    user.MoveTo(slider, {1200, 110});
    user.Press();
    user.MoveTo(slider, {1800, 110});
    user.MoveTo(slider, {2600, 110});
    // The value follows the drag at once, though Change waits for the release.
    EXPECT_EQ(slider.Value(), 100);
    user.Release();
    EXPECT_EQ(Seen(), Events({"scroll", "scroll", "change"}));
}

TEST_F(Values, AGridHasItsCellCurrentByMouseDownAndSelectsByDragging) {
    auto& grid = The<GridBox>("Grid");
    grid.SetShape(40, 4, 1, 1);
    Point current;
    // Reads the cell inside the event, which shows that it was already current by then.
    grid.MouseDown += [&](MouseEvent) { current = {grid.Col(), grid.Row()}; };
    user.ClickCell(grid, 30, 2, MouseButton::Right);
    EXPECT_EQ(current, Point(2, 30));

    user.ClickCell(grid, 3, 3);
    user.Press();
    // The drag ends over column 0, but the selection stops at column 1.
    user.MoveTo(grid, {grid.ColPos(0) + 10, 300});
    user.Release();
    EXPECT_EQ(Point(grid.SelStartCol(), grid.SelEndCol()), Point(1, 3));
    EXPECT_EQ(current, Point(3, 3));
}

TEST_F(Values, ASpinButtonRepeatsWhileHeld) {
    auto& spin = The<SpinButton>("Spin");
    Note(spin.SpinUp, "up");
    Note(spin.SpinDown, "down");
    user.ClickSpin(spin, false);
    user.MoveTo(spin, {100, 40});
    user.Press();
    // The press and this half second give three steps up, and the longer wait after the release
    // adds none.
    user.Advance(500);
    user.Release();
    user.Advance(1000);
    EXPECT_EQ(Seen(), Events({"down", "up", "up", "up"}));
}

TEST_F(Values, ATimerStartsItsCountAgainWhenItsIntervalIsSet) {
    auto& timer = The<Timer>("Timer");
    Note(timer.Tick, "tick");
    timer.SetInterval(100);
    user.Advance(99);
    // Starts the count again, so 299 holds two ticks, at 100 and 200. Had the 99 counted, there
    // would be three.
    timer.SetInterval(100);
    user.Advance(299);
    timer.Stop();
    user.Advance(1000);
    EXPECT_EQ(Seen().size(), 2u);
}

}  // namespace
}  // namespace zentrova
