/*
 * Draws pages onto a surface that records its calls instead of painting, and compares the recorded
 * texts with expected places, faces and colours. Draw measures the page, breaks the score into
 * lines and then draws one page. It leaves the geometry in the fixture and the X places in
 * doc.Score, so expectations that use them must be worked out after it has run.
 */
#include "layout/PageDrawing.h"

#include <gmock/gmock.h>

#include "layout/LineBreaking.h"
#include "platform/Application.h"
#include "support/Scratch.h"

namespace zentrova {
namespace {

using testing::Contains;
using testing::Field;
using testing::Not;

// One recorded text. The font's size is not kept, so a test cannot notice a wrong one. Ink
// defaults to Black, which lets expectations name a colour just where it differs.
struct Printed {
    std::string Text;
    Point At;
    std::string FaceName;
    Color Ink = Black;

    bool operator==(const Printed&) const = default;
};

class Recorder : public Surface {
public:
    void DrawText(std::string_view text, Point at, const FontStyle& font, Color color) override {
        // The view may not outlive the call, so its characters are copied.
        Texts.push_back({std::string(text), at, font.Name, color});
    }
    // Lines, boxes and pictures are merely counted, which is enough to show that paper gets none.
    void DrawLine(Point, Point, Color, Dash) override { ++Marks; }
    void FillBox(Rect, Color) override { ++Marks; }
    void DrawPicture(const Picture&, Rect, Rect) override { ++Marks; }

    std::vector<Printed> Texts;
    int Marks = 0;
};

class PageDrawing : public testing::Test {
protected:
    // Two different values, so that a sign drawn in the other kind's colour fails the comparison.
    static constexpr Color PlainInk = 1, SignInk = 2;

    PageDrawing() {
        ReplaceFaces(doc.Setup);
        MakeWorkable(doc.Setup);
        prefs.Colors(UserColor::PlainSigns) = PlainInk;
        prefs.Colors(UserColor::AttachedSigns) = SignInk;
        CharRecords records(GlyphCount);
        // Records are stored from FirstGlyph on, so a glyph code must be shifted before it is used
        // as an index.
        records[Glyph::Oligon - FirstGlyph][CharField::Typ] = "1";
        chars = CharTable::From(records).value();
    }

    Recorder Draw(int page, PageLook look, int initialSignLine = 0, int firstPage = 1) {
        geometry = MeasurePage(doc.Setup);
        const Lines lines = FirstMake(doc.Score, geometry);
        Recorder recorder;
        DrawPage(recorder, {doc, lines, geometry, chars, prefs, initialSignLine, firstPage}, page, look);
        return recorder;
    }

    Application application{BuiltFolder()};
    Document doc;
    Preferences prefs;
    CharTable chars;
    PageGeometry geometry;
};

TEST_F(PageDrawing, SetsSignsAndSyllablesByTheirCharacterInTheirOwnFontsAndColours) {
    doc.Score.ScoreChars.push_back({Glyph::Oligon, 0, 0, 2, {{{2}, {'e', 120, 0}, {'f', 5, -216}}}, 0, " la", 30});
    doc.Score.ScoreChars.push_back({-'/', 0, 0, 2, {{{ComposedMartyria}, {'E', 0, 300}, {'g', 0, 0}}}});
    const auto texts = Draw(1, PageLook::Paper, 1).Texts;

    // Row 0 belongs to the titles, so the first line of music sits one row distance of 1008 below
    // 1248. X is read here because Draw has just set it.
    const int top = 1248 + 1008 + 150, x = doc.Score[2].X, martyriaX = doc.Score[3].X;
    EXPECT_THAT(texts, Contains(Printed{"!", {x, top}, "Kelvora"}));
    EXPECT_THAT(texts, Contains(Printed{"e", {x + 120, top}, "Kelvora", SignInk}));
    EXPECT_THAT(texts, Contains(Printed{"f", {x + 5, top - 216}, "Kelvora", PlainInk}));
    // The leading space of " la" is not drawn; the syllable starts at its own offset of 30.
    EXPECT_THAT(texts, Contains(Printed{"la", {x + 30, top + geometry.NeumeHeight - 24}, "Velarian"}));
    EXPECT_THAT(texts, Contains(Printed{"E", {martyriaX, top + 300}, "Ostrani", SignInk}));
    EXPECT_THAT(texts, Contains(Printed{"g", {martyriaX, top}, "Kelvora", SignInk}));
}

TEST_F(PageDrawing, PaperHasNoneOfTheScreensMarks) {
    doc.Setup.Titles[TitleSlot::Title].Text = "Title";
    doc.Score.ScoreChars.push_back({.Code = Glyph::LineEnd});
    doc.Score.ScoreChars.push_back({.Code = Glyph::InlineText, .Syllable = "K"});

    const Recorder screen = Draw(1, PageLook::Decorated), paper = Draw(1, PageLook::Paper);
    EXPECT_THAT(screen.Texts, Contains(Field(&Printed::Text, "Title")).Times(3));
    EXPECT_THAT(paper.Texts, Contains(Field(&Printed::Text, "Title")).Times(1));
    EXPECT_THAT(paper.Texts, Contains(Printed{"K", {1488, geometry.RowSlots(2).BaseY}, "Melvani"}));
    EXPECT_EQ(paper.Marks, 0);
    for (const char* mark : {"~", "|", " 13"}) {
        EXPECT_THAT(screen.Texts, Contains(Field(&Printed::Text, mark)));
        EXPECT_THAT(paper.Texts, Not(Contains(Field(&Printed::Text, mark))));
    }
}

TEST_F(PageDrawing, ASymmetricPageNumberChangesSidesOnEvenPages) {
    doc.Setup.Titles[TitleSlot::PageNumber] = {"p.", 1488, 600, TitlePlacement::Symmetric};
    // Enough line ends, one to a line, to fill more than three pages.
    doc.Score.ScoreChars.resize(50, {.Code = Glyph::LineEnd});
    EXPECT_THAT(Draw(3, PageLook::Paper).Texts, Contains(Printed{"p.  3", {1488, 600}, "Velarian"}));
    // With a first page of 10, the fourth page prints 10 + 4 - 1 = 13. The number is odd, yet it
    // changes sides, because the side follows the page's place in the document. Mirrored, the text
    // ends at the right edge.
    const int mirrored = geometry.RightEdge() - TextWidth("p.  13", geometry.TitleFonts[TitleSlot::PageNumber]);
    EXPECT_THAT(Draw(4, PageLook::Paper, 0, 10).Texts, Contains(Printed{"p.  13", {mirrored, 600}, "Velarian"}));
}

}  // namespace
}  // namespace zentrova
