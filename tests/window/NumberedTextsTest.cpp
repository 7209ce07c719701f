/*
 * Checks the numbered texts of the program in Greek and in English: that the numbers listed have a
 * text, and that labels, hints and list entries fit where they are shown. The fixture starts the
 * program in the language of the test parameter. The tests then read its two text tables, and
 * those on hints and lists measure with the styles and widths of the program's own controls.
 */
#include <gmock/gmock.h>

#include "common/Text.h"
#include "support/MainProgram.h"

namespace zentrova {
namespace {

class NumberedTexts : public testing::TestWithParam<const char*>, public MainProgram {
protected:
    NumberedTexts() { Start({}, GetParam()); }

    const TextTable& Form() { return Zera().Core.Texts.FormTexts; }
    const TextTable& Module() { return Zera().Core.Texts.ModuleTexts; }
};

TEST_P(NumberedTexts, EveryNumberInUseHasItsText) {
    const auto expectTexts = [](const TextTable& table, std::initializer_list<TextRange> ranges) {
        for (const TextRange range : ranges) {
            for (int number = range.First; number <= range.Last; ++number) EXPECT_NE(Trim(table(number)), "") << number;
        }
    };
    // The gaps, such as 38 and 51 to 53, are left unchecked. The last range runs on to the table's
    // end if that lies beyond OpenDialogTitle, so texts added there are checked too.
    expectTexts(Form(), {{1, 37}, {39, 50}, {54, std::max(FormText::OpenDialogTitle, Form().LastNumber())}});
    expectTexts(Module(), {{1, 29}, {36, 94}, {96, 98}, {118, ModuleText::RuleSlow}});
}

TEST_P(NumberedTexts, AScaleLabelAndADegreeFitOneSyllable) {
    for (int label = ModuleText::ScaleLabels.First; label <= ModuleText::ScaleLabels.Last; ++label) {
        for (int degree = ModuleText::DegreeNames.First; degree <= ModuleText::DegreeNames.Last; ++degree) {
            // Every label is joined with every degree, so one text that is too long can fail in
            // several pairs.
            EXPECT_LE((Module()(label) + Module()(degree)).size(), 6) << label << " " << degree;
        }
    }
}

TEST_P(NumberedTexts, HintsAndListEntriesFitTheirPlaces) {
    const auto expectFit = [&](TextRange range, const Control& control, int room) {
        for (int number = range.First; number <= range.Last; ++number) {
            EXPECT_LE(TextWidth(Form()(number), control.TextStyle()), room) << number;
        }
    };
    expectFit({FormText::BrowseHint, FormText::BlockDragHint}, Ui().Pointer(Marker::Hint), Ui().A4.Width());
    constexpr int ScrollBarAndEdges = 228;
    for (const auto& [range, list] : {std::pair{FormText::Modes, Choice::Modes},
                                      {FormText::ColorTargets, Choice::ColorTargets},
                                      {FormText::LowDegrees, Choice::BaseDegrees},
                                      {FormText::Tools, Choice::Tools},
                                      {FormText::PlaySettings, Choice::PlaySettings},
                                      {FormText::RuleDegrees, Choice::RuleDegrees}}) {
        // A list 2000 wide, for example, leaves 2000 - 228 = 1772 for its widest entry.
        expectFit(range, Ui().List(list), Ui().List(list).Width() - ScrollBarAndEdges);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberedTexts, testing::Values(Language::Greek, Language::English));

}  // namespace
}  // namespace zentrova
