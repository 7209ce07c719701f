/*
 * Drags margins and sample rows to given heights and checks the layout values that result,
 * including the snapping to whole rows and to steps of 24.
 */
#include "layout/SetupSteps.h"

#include <gtest/gtest.h>

namespace zentrova {
namespace {

constexpr SampleSizes Sizes{.NeumeHeight = 660, .LyricHeight = 300, .OverflowWidth = 800};

TEST(SetupSteps, TheBottomLimitFollowsTheTopMarginAndStaysOnThePage) {
    // The top is held between 288 and 5600, and the limit lies whole rows of 1008 below it: 14,
    // 15, 13 and 11 rows in these cases.
    for (const auto& [y, top, bottom] :
         {std::tuple{1300, 1300, 15412}, {0, 288, 15408}, {2400, 2400, 15504}, {9000, 5600, 16688}}) {
        PageLayout layout;
        DragTopMargin(layout, y);
        EXPECT_EQ(layout.TopMargin, top);
        EXPECT_EQ(layout.BottomLimit, bottom) << y;
        EXPECT_EQ(layout.BottomMargin, bottom - 16812);
    }
}

TEST(SetupSteps, TheBottomLimitSnapsToWholeRows) {
    // Part rows are dropped: one twip short of six rows gives five. The result stays between 3 and
    // 15 rows.
    for (const auto& [y, rows] : {std::pair{0, 3}, {1248 + 6 * 1008 - 1, 5}, {30000, 15}}) {
        PageLayout layout;
        DragBottomLimit(layout, y);
        EXPECT_EQ(layout.BottomLimit, 1248 + rows * 1008) << y;
    }
}

TEST(SetupSteps, SampleRowsSetTheDistancesInStepsOf24WithinTheirBounds) {
    PageLayout layout;
    DragSampleRow(layout, Sizes, 1, 1248 + 1119);
    EXPECT_EQ(layout.LineDistance, 1104);
    EXPECT_EQ(layout.BottomLimit, 1248 + 13 * 1104);
    DragSampleRow(layout, Sizes, 2, 1248 + 2 * 1019);
    EXPECT_EQ(layout.LineDistance, 1008);
    // The offset of -70 is cut towards zero to a multiple of 24, giving -48 and not -72.
    DragSampleLyrics(layout, Sizes, 2, 1248 + 2 * 1008 + 660 - 70);
    EXPECT_EQ(layout.TextDistance, -48);

    const PageLayout before = layout;
    // These drags lie on or beyond a bound, such as 660 - 48 + 300 = 912 for the smallest
    // distance. They are ignored, not moved to the nearest allowed value.
    DragSampleRow(layout, Sizes, 1, 1248 + 2 * 660);
    DragSampleRow(layout, Sizes, 1, 1248 + 660 - 48 + 300);
    DragSampleLyrics(layout, Sizes, 1, 1248 + 2 * 1008);
    EXPECT_EQ(layout, before);
}

}  // namespace
}  // namespace zentrova
