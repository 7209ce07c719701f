/*
 * Paints one page of the score onto a surface and works out where its syllables stand. DrawPage
 * builds a painter for the one call; it lays down the ornaments and titles, then the guides, then
 * the lines of characters, so that later strokes cover earlier ones. Nothing here changes the
 * document: each character's X is taken from the score, and its height from the row it stands on.
 * The painter places its lines and syllables through LineTop and SyllableLettering, so other code
 * that calls them gets the same places.
 */
#include "layout/PageDrawing.h"

#include "common/Text.h"

namespace zentrova {
namespace {

constexpr int Pixel = TwipsPerPixel;

class PagePainter {
public:
    PagePainter(Surface& surface, const PageContent& content, int page, PageLook look)
        : surface_(surface),
          content_(content),
          geometry_(content.Geometry),
          setup_(content.Doc.Setup),
          page_(page),
          look_(look) {}

    void Paint() const {
        if (look_ == PageLook::Decorated) {
            DrawFrame();
            DrawCornerMarks();
        }
        if (page_ == 1) {
            DrawTitles();
        } else {
            DrawRunningTexts();
        }
        if (look_ != PageLook::Paper) DrawGuides();

        const PageSpan lines = content_.Lines.PageSpans(page_);
        for (int line = lines.FirstLine + Lines::FirstRowOn(page_); line <= lines.LastLine; ++line) DrawLine(line);
    }

private:
    Color Colors(UserColor which) const { return content_.Prefs.Colors(which); }
    Color FontColor(int slot) const { return setup_.FontSpecs[slot].Color; }

    void DrawFrame() const {
        constexpr Color highlight = 0xF0F0F0, nearEdge = 0x000080, bottomEdge = 0x004060, farEdge = 0x606060;
        constexpr int right = PageWidth - Pixel, bottom = PageHeight - Pixel;
        surface_.DrawLine({0, 0}, {PageWidth, -Pixel}, highlight, Dash::Dotted);
        surface_.DrawLine({0, 0}, {PageWidth, 0}, nearEdge, Dash::DashDot);
        surface_.DrawLine({0, 0}, {0, PageHeight}, nearEdge, Dash::DashDot);
        surface_.DrawLine({0, bottom}, {PageWidth, bottom}, bottomEdge, Dash::DashDot);
        surface_.DrawLine({right, 0}, {right, PageHeight}, farEdge);
        surface_.DrawLine({right, 0}, {right, PageHeight}, content_.WindowColor, Dash::DashDot);
    }

    void DrawCornerMarks() const {
        constexpr int size = 288, tilePitch = 300;
        constexpr Point farCorner{11616, 16536};
        for (const int row : {0, 1}) {
            for (const int column : {0, 1}) {
                // The picture holds four marks in a two by two grid, 300 apart; the one of column
                // 1, row 0 is taken from X 300 and set at X 11616, in the top right corner.
                surface_.DrawPicture(content_.CornerMarks, {column * tilePitch, row * tilePitch, size, size},
                                     {column * farCorner.X, row * farCorner.Y, size, size});
            }
        }
    }

    void DrawTitles() const {
        constexpr Color subtitleLight = 0xD0D0D0;
        DrawEmbossed(TitleSlot::Title, White, {2 * Pixel, 2 * Pixel});
        DrawEmbossed(TitleSlot::Subtitle, subtitleLight, {Pixel, 2 * Pixel});
    }

    void DrawEmbossed(int slot, Color light, Point shadow) const {
        const TitleRecord& title = setup_.Titles[slot];
        const FontStyle& font = geometry_.TitleFonts[slot];
        const Point at{title.X, title.Y};
        // The light copy goes up and to the left, the dark one down and to the right, and the
        // title itself must come last to lie over both.
        if (look_ == PageLook::Decorated) {
            surface_.DrawText(title.Text, at - Point{Pixel, Pixel}, font, light);
            surface_.DrawText(title.Text, at + shadow, font, Black);
        }
        surface_.DrawText(title.Text, at, font, FontColor(slot));
    }

    void DrawRunningTexts() const {
        // The printed number starts from the first page number: with 5 there, page 3 shows 7. Even
        // and odd go by the page's place in the score, not by the printed number.
        const int number = page_ + content_.FirstPageNumber - 1;
        const bool even = page_ % 2 == 0;
        DrawRunning(TitleSlot::RunningText, setup_.Titles[TitleSlot::RunningText].Text, even);
        DrawRunning(TitleSlot::PageNumber, Trim(setup_.Titles[TitleSlot::PageNumber].Text) + " " + SignedText(number),
                    even);
    }

    void DrawRunning(int slot, const std::string& text, bool evenPage) const {
        const TitleRecord& title = setup_.Titles[slot];
        const FontStyle& font = geometry_.TitleFonts[slot];
        // Keeps the same distance from the opposite side: between edges 1000 and 11000, a text of
        // width 2000 at 1500 moves to 8500, so that it ends 500 before the right edge as it began
        // 500 after the left margin.
        const int mirroredX = geometry_.Layout.LeftMargin + geometry_.RightEdge() - title.X - TextWidth(text, font);
        const bool mirrored = evenPage && title.Placement == TitlePlacement::Symmetric;
        surface_.DrawText(text, {mirrored ? mirroredX : title.X, title.Y}, font, FontColor(slot));
    }

    // The guide lines are the paper's colour, a shade darker and faintly tinted.
    void DrawGuides() const {
        constexpr Point numberFromBase{48, -120};
        const Color paper = Colors(UserColor::Page);
        const PageLayout& layout = geometry_.Layout;
        const int firstLine = content_.Lines.PageSpans(page_).FirstLine;
        // Runs to the foot of the page even where the score ends earlier, so empty rows are
        // numbered and ruled too.
        for (int row = Lines::FirstRowOn(page_); row < layout.RowsPerPage; ++row) {
            const RowSlot slot = geometry_.RowSlots(row);
            surface_.DrawText(SignedText(firstLine + row), Point{0, slot.BaseY} + numberFromBase,
                              geometry_.LineNumberFont, Colors(UserColor::LineNumbers));
            surface_.DrawLine({0, slot.TopY}, {PageWidth, slot.TopY}, Tinted(paper, -8, -8, -8));
            surface_.DrawLine({layout.LeftMargin, slot.BaseY}, {layout.RightLimit, slot.BaseY},
                              Tinted(paper, -8, -8, 16));
            surface_.DrawLine({layout.LeftMargin, slot.LyricLineY}, {layout.RightLimit, slot.LyricLineY},
                              Tinted(paper, 16, -8, -8));
        }
    }

    void DrawLine(int line) const {
        const int top = LineTop(content_.Lines, geometry_, content_.InitialSignLine, line);
        const LineSpan span = content_.Lines.LineSpans[line];
        for (int index = span.First; index <= span.Last; ++index) {
            const ScoreChar& character = content_.Doc.Score[index];
            const Point at{character.X, top};
            // A run that is kept together can leave the page.
            if (std::abs(at.X) > 2 * PageWidth) continue;
            // An inline text is drawn with its spaces, where the syllable of a neume is trimmed.
            // The test further down keeps it from being drawn twice should the table not count its
            // code as plain.
            if (character.Code == Glyph::InlineText) DrawSyllable(character.Syllable, index);
            if (character.IsMartyria()) {
                DrawMartyria(character, at);
            } else if (content_.Chars.Kind(character.Code) == CharKind::Plain) {
                DrawPlainSign(character.Code, at);
            } else {
                if (character.Code != Glyph::InlineText) DrawSyllable(Trim(character.Syllable), index);
                DrawNeume(character, at);
            }
        }
    }

    void DrawSyllable(const std::string& text, int index) const {
        if (text.empty()) return;
        const Lettering lettering = SyllableLettering(content_, index);
        surface_.DrawText(text, lettering.At, lettering.Font, lettering.Ink);
    }

    void DrawMartyria(const ScoreChar& martyria, Point at) const {
        surface_.DrawText(GlyphText(martyria.Code), at, geometry_.MartyriaFont, FontColor(FontSlot::Neumes));
        DrawSigns(martyria, at);
    }

    void DrawPlainSign(int code, Point at) const {
        // On paper these two marks are left out; the words of an inline text still appear, since
        // DrawLine has drawn them already.
        const bool editingMark = code == Glyph::LineEnd || code == Glyph::InlineText;
        if (editingMark && look_ == PageLook::Paper) return;
        surface_.DrawText(GlyphText(code), at, geometry_.NeumeFont, Colors(UserColor::PlainSigns));
    }

    void DrawNeume(const ScoreChar& neume, Point at) const {
        // The signs go first, so that the neume lies over them where they meet; a martyria does it
        // the other way round.
        DrawSigns(neume, at);
        const int code = neume.IsInitialSign() ? Glyph::InitialSign : neume.Code;
        surface_.DrawText(GlyphText(code), at, geometry_.NeumeFont, FontColor(FontSlot::Neumes));
    }

    void DrawSigns(const ScoreChar& character, Point at) const {
        for (int slot = 1; slot <= character.SignCount; ++slot) {
            const AttachedSign& sign = character.Signs[slot];
            const bool highlighted = !character.IsMartyria() && slot == character.Highlight();
            surface_.DrawText(GlyphText(sign.Code), at + Point{sign.Dx, sign.Dy}, geometry_.SignFont(character, slot),
                              Colors(highlighted ? UserColor::PlainSigns : UserColor::AttachedSigns));
        }
    }

    Surface& surface_;
    const PageContent& content_;
    const PageGeometry& geometry_;
    const PageSetup& setup_;
    int page_;
    PageLook look_;
};

}  // namespace

Color Tinted(Color paper, int red, int green, int blue) {
    // A part of 250 moved by 16 stops at 255, and one of 4 moved by -8 stops at 0.
    const auto shift = [](int part, int by) { return std::clamp(part + by, 0, 255); };
    return Rgb(shift(Red(paper), red), shift(Green(paper), green), shift(Blue(paper), blue));
}

int LineTop(const Lines& lines, const PageGeometry& geometry, int initialSignLine, int line) {
    return geometry.RowSlots(lines.RowOf(line)).TopY + (line != 0 && line == initialSignLine ? InitialLineDrop : 0);
}

// A syllable follows its character, with its own shift and the drop of the initial sign's line. An
// inline text is set from the plain row instead, and its place in the line decides its type.
Lettering SyllableLettering(const PageContent& content, int index) {
    const PageGeometry& geometry = content.Geometry;
    const ScoreChar& character = content.Doc.Score[index];
    const auto& fonts = content.Doc.Setup.FontSpecs;
    const int line = content.Lines.LineOf(index);
    if (character.Code != Glyph::InlineText) {
        const int top = LineTop(content.Lines, geometry, content.InitialSignLine, line) + geometry.LyricOffset();
        return {{character.X + character.SyllableDx, top}, geometry.LyricFont, fonts[FontSlot::Lyrics].Color};
    }
    const RowSlot row = geometry.RowSlots(content.Lines.RowOf(line));
    if (index != content.Lines.LineSpans[line].First)
        return {{character.X, row.TopY}, geometry.LyricFont, content.Prefs.Colors(UserColor::PlainSigns)};
    // An inline text that opens its line is a heading or an initial, in the type of a title.
    const int slot = line == content.InitialSignLine + 1 ? TitleSlot::Title : TitleSlot::Subtitle;
    return {{character.X, row.BaseY}, geometry.TitleFonts[slot], fonts[slot].Color};
}

void DrawPage(Surface& surface, const PageContent& content, int page, PageLook look) {
    PagePainter(surface, content, page, look).Paint();
}

}  // namespace zentrova
