/*
 * Keeps the score's broken lines, their measures and the page in view, and draws that page in its
 * box. ApplySetup measures first and breaks the lines after, since breaking reads the geometry; it
 * does not draw, so ShowPage or TurnTo has to follow. The slider and the opening of a document
 * both go through TurnTo, which keeps the page within the score.
 */
#include "layout/PageView.h"

#include "common/Quietly.h"

namespace zentrova {
namespace {

constexpr int UpperHalfTop = 48;
constexpr int LowerHalfTop = -7644;

}  // namespace

PageView::PageView(Core& core) : ui_(core.Ui), work_(core.Work), parameters_(core.Params), sounds_(core.Sounds) {
    ApplySetup();
    work_.Opened += [this] {
        // Cleared directly, as SetInitialSignLine would redraw before the new document's lines are
        // made.
        initialSignLine_ = 0;
        ApplySetup();
        ui_.Pot(Fader::Page).Hide();
        TurnTo(1, Half::Upper);
        ui_.A4.Enable();
    };
    ui_.Pot(Fader::Page).Change += [this] {
        if (!filling_) TurnTo(ui_.Pot(Fader::Page).Value(), Half::Upper);
    };
}

void PageView::ApplySetup() {
    geometry_ = MeasurePage(work_.Doc.Setup);
    FirstMake();
    SetupApplied();
}

void PageView::FirstMake() {
    lines_ = zentrova::FirstMake(work_.Doc.Score, geometry_);
}

void PageView::SetInitialSignLine(int line) {
    if (std::exchange(initialSignLine_, line) != line) ShowPage();
}

Point PageView::PlaceOf(int index) const {
    const Score& score = work_.Doc.Score;
    index = std::clamp(index, 0, score.CharCount());
    return {score[index].X, LineTop(lines_, geometry_, initialSignLine_, lines_.LineOf(index))};
}

void PageView::ShowPage() {
    // The score may have grown shorter since the last drawing, so the page is first brought back
    // within it.
    page_ = CurrentPage();
    ui_.A4.SetBackColor(parameters_.Prefs.Colors(UserColor::Page));
    ui_.A4.Clear();
    DrawPage(ui_.A4, Content(), page_, sounds_.EffectsOff() ? PageLook::Guides : PageLook::Decorated);
    UpdateSlider();
    PageDrawn();
    // Listeners to PageTurned hear of it after PageDrawn, and only if the page differs from the
    // one drawn last.
    if (std::exchange(pageShown_, page_) != page_) PageTurned();
}

void PageView::ShowHalf(Half half) {
    half_ = half;
    ui_.A4.SetTop(half == Half::Upper ? UpperHalfTop : LowerHalfTop);
}

void PageView::TurnTo(int page, Half half) {
    page_ = std::clamp(page, 1, lines_.PageCount());
    ShowHalf(half);
    ShowPage();
}

void PageView::JustifyLines() {
    zentrova::JustifyLines(work_.Doc.Score, lines_, geometry_);
    // The outline must come after this, since ShowPage clears the box; the next drawing wipes it
    // out again.
    ShowPage();

    constexpr Color outline = 0x9095C0;
    const PageLayout& layout = geometry_.Layout;
    const std::array<Point, 4> corners{{{layout.LeftMargin, layout.TopMargin},
                                        {geometry_.RightEdge(), layout.TopMargin},
                                        {geometry_.RightEdge(), layout.BottomLimit},
                                        {layout.LeftMargin, layout.BottomLimit}}};
    for (std::size_t i = 0; i < corners.size(); ++i)
        ui_.A4.DrawLine(corners[i], corners[(i + 1) % corners.size()], outline);
}

PageContent PageView::Content() const {
    return {work_.Doc,
            lines_,
            geometry_,
            parameters_.Chars,
            parameters_.Prefs,
            initialSignLine_,
            Clamp16(LeadingInteger(ui_.Txt(Field::FirstPage).Text())),
            ui_.Wpict(Canvas::Corners).Background(),
            ui_.Form.BackColor()};
}

void PageView::UpdateSlider() {
    // While the flag is up, setting the value below does not come back through the Change handler
    // as a page turn.
    const Quietly quietly(filling_);
    Slider& slider = ui_.Pot(Fader::Page);
    slider.SetRange(1, std::max(lines_.PageCount(), 2));
    slider.SetValue(page_);
    if (lines_.PageCount() > 1) slider.Show();
    ui_.Label(Legend::CurrentPage).SetCaption(std::to_string(page_));
    ui_.Label(Legend::PageCount).SetCaption(std::to_string(lines_.PageCount()));
}

}  // namespace zentrova
