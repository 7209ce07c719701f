/*
 * Exercises text measuring, painting, snapshots and printing on the window that the Gallery
 * fixture provides. Results are checked through measured sizes, the colours of single points,
 * whole screenshots and the text extracted from a printed PDF. Screenshots and print output go to
 * a scratch folder.
 */
#include <climits>
#include <cmath>
#include <cstdlib>

#include "Gallery.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

class Drawing : public Gallery {
protected:
    Bytes Screenshot() {
        EXPECT_TRUE(user.SaveScreenshot(folder / "screen.png"));
        // A missing screenshot gives empty bytes here, so the test fails at its comparison without
        // an exception.
        return ReadFile(folder / "screen.png").value_or(Bytes());
    }

    ScratchFolder folder;
    PictureBox& page = The<PictureBox>("Page");
    Control& marker = The("Marker");
};

TEST_F(Drawing, TextIsMeasuredFromDesignUnits) {
    // The interface face has 2048 units to the em, an "M" of 1706, and a line of 1854 + 434.
    const FontStyle style{.Size = 102.4};
    EXPECT_EQ(TextWidth("MM", style), 2 * 1706);
    EXPECT_EQ(TextHeight(style), 1854 + 434);
    // A tenth of the size gives 341.2, rounded once for the whole text; rounding each letter to
    // 171 would give 342.
    EXPECT_EQ(TextWidth("MM", {"Arial_Greek_ANSI", 10.24}), 341);

    const std::string word = Ansi("Κύριε");
    EXPECT_EQ(TextWidth(word, {"No such face", 14}), TextWidth(word, {Face::Text, 14}));
    EXPECT_GT(TextWidth(word, {Face::Text, 14, true}), TextWidth(word, {Face::Text, 14}));
    // In the text faces, this code is a soft hyphen.
    EXPECT_GT(TextWidth("\xAD", {Face::Staff, 24}), 0);
}

TEST_F(Drawing, AnAutoSizedLabelFollowsItsFontInItsContainersUnits) {
    const FontStyle font{Face::Text, 40};
    // The scale doubles the units and turns the vertical axis over; the label's height must still
    // come out positive.
    page.SetScale({0, 0, 2 * page.Width(), -2 * page.Height()});
    marker.SetFont(font);
    EXPECT_EQ(marker.Width(), 2 * TextWidth(marker.Caption(), font));
    EXPECT_EQ(marker.Height(), 2 * TextHeight(font));
}

TEST_F(Drawing, AMarkerLiesExactlyOnDrawnTextAndLeavesNoTrace) {
    user.SetDisplaySize(1920, 1080);
    for (const FontStyle& style : {FontStyle{Face::Neumes, 23.5}, FontStyle{Face::Text, 31, true, true}}) {
        page.Clear();
        marker.SetFont(style);
        marker.SetCaption("fKj");
        marker.Show();
        // Repainting at three places gives the marker a chance to leave traces, which the
        // comparison with freshly drawn text would show.
        for (const Point place : {Point{700, 900}, {3001, 1507}, {1207, 1333}}) {
            marker.Move(place);
            user.Repaint();
        }
        const Bytes withMarker = Screenshot();
        marker.Hide();
        // Proves that the marker was visible at all; otherwise two blank pages could match below.
        EXPECT_NE(Screenshot(), withMarker);
        page.DrawText(marker.Caption(), marker.Position(), style, Black);
        EXPECT_TRUE(Screenshot() == withMarker) << style.Name;
    }
}

TEST_F(Drawing, ShapesInvertAndSnapshotsKeepWhatWasDrawn) {
    auto& palette = The<PictureBox>("Palette");
    page.FillBox({0, 0, 600, 600}, Rgb(255, 0, 0));
    // The box runs from -300 to 1200, and the part left of the page is cut off, which leaves a
    // width of 1200.
    const Picture snapshot = page.Snapshot({-300, 0, 1500, 600});
    page.Clear();
    EXPECT_EQ(snapshot.Width(), 1200);
    // Drawn at twice its size, the red box covers 1200 by 1200. Point 900, 900 lies inside it and
    // 1500, 900 to its right; at 300, 300 the red comes out inverted.
    palette.DrawPicture(snapshot, {0, 0, 1200, 600}, {0, 0, 2400, 1200});
    EXPECT_EQ(user.ColorAt(palette, {300, 300}), Rgb(0, 255, 255));
    EXPECT_EQ(user.ColorAt(palette, {900, 900}), Rgb(255, 0, 0));
    EXPECT_EQ(user.ColorAt(palette, {1500, 900}), White);
}

TEST_F(Drawing, AbsurdSizesAndPlacesDoNoHarm) {
    for (const double size : {0.0, -5.0, std::nan(""), 1e30}) {
        for (Control* control : window.Controls()) control->SetFont({control->TextStyle().Name, size});
        page.DrawText("AB", {0, 0}, {Face::Neumes, size}, Black);
        user.Repaint();
    }
    for (const int far : {0, -1, INT_MAX, INT_MIN}) {
        page.SetScale({far, far, far, far});
        page.DrawLine({far, 0}, {5, far}, Black, Dash::Dotted);
        page.DrawPicture(Picture::Named("save"), {0, 0, 1, 1}, {0, 0, far, far});
        for (Control* control : window.Controls()) {
            // Controls placed directly on the window keep their bounds, so the panel can still be
            // clicked and the backdrop checked at the end.
            if (control->Container() != &window) control->SetBounds({0, 0, far, far});
        }
        user.Repaint();
        user.Click(The("Panel"));
    }
    EXPECT_EQ(user.ColorAt(window, {12200, 100}), Backdrop);
}

TEST_F(Drawing, PrintingGivesA4PagesOfTextOrReportsFailure) {
    const PrintJob job{
        .PageCount = 2, .DrawPage = [](Surface& paper, int number) {
            paper.DrawText(Ansi("Ψαλμός") + std::to_string(number), {1440, 2880}, {Face::Text, 14}, Black);
        }};
    // Two answers for three print jobs: a usable path, one in a folder that does not exist, and
    // then none, which counts as cancelling.
    user.Desktop().FileAnswers = {folder / "score.pdf", folder / "missing" / "score.pdf"};
    EXPECT_EQ(application.Print(job), PrintResult::Printed);
    EXPECT_EQ(application.Print(job), PrintResult::Failed);
    EXPECT_EQ(application.Print(job), PrintResult::Cancelled);

    // Needs the pdftotext program. With -bbox it writes score.html beside the PDF, with each
    // word's place in points.
    ASSERT_EQ(std::system(("pdftotext -bbox " + (folder / "score.pdf").string()).c_str()), 0);
    const Bytes words = ReadFile(folder / "score.html").value_or(Bytes());
    const std::string text(words.begin(), words.end());
    EXPECT_THAT(text, testing::HasSubstr(R"(width="595.000000" height="842.000000")"));
    // 1440 and 2880 twips are 72 and 144 points; the pattern allows a point either way in height.
    // The final "2" shows that the second page received its own number.
    EXPECT_THAT(text, testing::ContainsRegex(R"(xMin="72\.0+" yMin="14[345].*ς2<)"));
}

}  // namespace
}  // namespace zentrova
