/*
 * Checks which control gets each mouse event, and with what coordinates, when controls are
 * pressed, disabled, hidden or overlaid. Most tests watch a few controls, move and press through
 * the driver, and compare the log. The expected positions follow from the gallery's design: a
 * point is counted from the corner of the control that reports it, so the same spot has other
 * numbers in another control.
 */
#include "Gallery.h"

namespace zentrova {
namespace {

using Mouse = Gallery;

TEST_F(Mouse, ThePressedControlKeepsTheMouseUntilTheRelease) {
    Watch(The("Marker"));
    Watch(The("Page"));
    // The same numbers are expected at each display size, as positions are in the design's units
    // and not in pixels. The controls are watched once, before the loop, because a second Watch
    // would note everything twice.
    for (const auto& [width, height] : {std::pair(1024, 768), {1366, 768}, {1920, 1080}}) {
        user.SetDisplaySize(width, height);
        user.MoveTo(The("Marker"), {7, 5});
        user.Press(MouseButton::Right);
        // This point is outside the label, which still reports it from its own corner at
        // 1200,1200: 200 - 1200 = -1000 and 300 - 1200 = -900.
        user.MoveTo(The("Page"), {200, 300});
        user.Release(MouseButton::Right);
        user.MoveTo(The("Page"), {201, 300});
        EXPECT_EQ(Seen(), Events({"Marker move 7,5", "Marker down 7,5", "Marker move -1000,-900",
                                  "Marker up -1000,-900", "Page move 201,300"}));
    }
}

TEST_F(Mouse, EventsCarryOnWhenThePressedControlIsDisabled) {
    // The press is still noted by the handler that Watch adds to the same event, though this one
    // disables the control. After that the palette no longer holds the mouse, and the picture just
    // shown gets the move and the release.
    The("Palette").MouseDown += [&](MouseEvent) {
        The("Variants").Show();
        The("Palette").Disable();
    };
    Watch(The("Palette"));
    Watch(The("Variants"));
    user.MoveTo(The("Palette"), {100, 100});
    user.Press();
    user.MoveTo(The("Variants"), {50, 60});
    user.Release();
    EXPECT_EQ(Seen(),
              Events({"Palette move 100,100", "Palette down 100,100", "Variants move 50,60", "Variants up 50,60"}));
}

// It is greyed or hidden under the mouse, and the release comes past the window's edge.
TEST_F(Mouse, APressOnALabelThatCanNoLongerTakeItGoesOnInItsContainer) {
    Watch(The("Marker"));
    Watch(The("Page"));
    for (const bool hide : {false, true}) {
        // Undoes what the round before did to the label.
        The("Marker").Show();
        The("Marker").Enable();
        user.MoveTo(The("Marker"), {7, 5});
        user.Press();
        hide ? The("Marker").Hide() : The("Marker").Disable();
        // The point is held at the window's last unit, 12287, and the page counts from 48: 12287 -
        // 48 = 12239 and 5000 - 48 = 4952.
        user.MoveTo(window, {13000, 5000});
        user.Release();
        user.MoveTo(The("Page"), {100, 100});
        EXPECT_EQ(Seen(), Events({"Marker move 7,5", "Marker down 7,5", "Page move 12239,4952", "Page up 12239,4952",
                                  "Page move 100,100"}))
            << hide;
    }
}

TEST_F(Mouse, ADisabledLabelPassesEventsOnButADisabledContainerSwallowsThem) {
    auto& page = The<PictureBox>("Page");
    // Halves the size of the page's units, so an offset taken in the window's units would show as
    // 20 and not 10. The label's corner counts as 1200 in the new units, which gives 1210.
    page.SetScale({0, 0, 2 * page.Width(), 2 * page.Height()});
    for (Control* control : {&The("Marker"), &The("Page"), &The("")}) Watch(*control);
    The("Marker").Disable();
    // A label counts in its container's units, from its own corner.
    user.MoveTo(The("Marker"), {10, 10});
    EXPECT_EQ(Seen(), Events({"Page move 1210,1210"}));
    The("Marker").Enable();
    // The label is enabled again but lies in the disabled page, so neither of them, nor what is
    // behind, may note the clicks.
    page.Disable();
    user.Click(The("Marker"));
    user.Click(page, {50, 50});
    EXPECT_EQ(Seen(), Events());
}

TEST_F(Mouse, ADoubleClickIsTwoClicksUnlessItIsHandled) {
    Watch(The("Button"));
    user.DoubleClick(The("Button"), {9, 9});
    EXPECT_THAT(Seen(), testing::Contains("Button click").Times(2));
    // Noting the event is what makes it handled: the second press then gives "double" in place of
    // a down and a click.
    Note(The("Button").DblClick, "double");
    user.DoubleClick(The("Button"), {9, 9});
    EXPECT_EQ(Seen(), Events({"Button move 9,9", "Button down 9,9", "Button up 9,9", "Button click", "double",
                              "Button up 9,9"}));
}

TEST_F(Mouse, AButtonReleasedElsewhereIsNotClicked) {
    Note(The("Button").Click, "click");
    user.MoveTo(The("Button"));
    user.Press();
    user.MoveTo(The("Check"));
    user.Release();
    EXPECT_EQ(Seen(), Events());
    // The release over the check box must not tick it, as the press began elsewhere.
    EXPECT_FALSE(The<CheckBox>("Check").Value());
}

TEST_F(Mouse, AHandlerMayWaitForLaterEvents) {
    bool answered = false;
    The("Page").MouseDown += [&](MouseEvent) { application.WaitUntil([&] { return answered; }); };
    The("Button").Click += [&] { answered = true; };
    // Set before the press, because Press returns only when the waiting handler has its answer.
    // The release and the click on the button run inside that wait.
    user.WhileWaiting([&] {
        user.Release();
        user.Click(The("Button"));
    });
    user.MoveTo(The("Page"), {100, 100});
    user.Press();
    Watch(The("Palette"));
    user.Click(The("Palette"), {1, 2});
    EXPECT_EQ(Seen(), Events({"Palette move 1,2", "Palette down 1,2", "Palette up 1,2", "Palette click"}));
}

TEST_F(Mouse, TheBandsCountAsTheNearestEdge) {
    Watch(window);
    Watch(The("Page"));
    // This display is wider than the window's shape, which leaves bands at the sides. The one set
    // below is taller and leaves them above and below.
    user.SetDisplaySize(1920, 1080);
    user.MoveTo(window, {-900, 5000});
    user.MoveTo(window, {13000, 5000});
    EXPECT_EQ(Seen(), Events({"Window move 0,5000", "Window move 12287,5000"}));

    // Under the screen lies the page while its upper half shows, and the background once its lower half does.
    user.SetDisplaySize(1280, 1024);
    user.MoveTo(window, {3000, 9400});
    user.MoveTo(window, {3000, -200});
    The("Page").SetTop(-7644);
    user.MoveTo(window, {3000, 9400});
    user.MoveTo(window, {3000, -200});
    EXPECT_EQ(Seen(),
              Events({"Page move 2952,9167", "Window move 3000,0", "Window move 3000,9215", "Page move 2952,7644"}));
}

}  // namespace
}  // namespace zentrova
