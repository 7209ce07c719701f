/*
 * Finds the character that a point on the page stands for, and keeps the cursor, its mark and the
 * visible part of the page in step. The index lives in the shared interaction state, but the
 * withdrawn flag is kept here. Edits go through MoveAndRedraw, which draws the page even if it is
 * already showing; BringIntoView turns or scrolls only when it must.
 */
#include "editor/Cursor.h"

namespace zentrova {
namespace {

// The halves overlap: a row between these heights is read in either.
constexpr int HighestInLowerHalf = 7600;
constexpr int LowestInUpperHalf = 8400;

}  // namespace

int CharAt(Point at, int page, const Score& score, const Lines& lines, const PageLayout& layout) {
    const int row = (at.Y - layout.TopMargin) / layout.LineDistance - (at.Y > layout.BottomLimit ? 1 : 0);
    // A point above the first row or below the last one in use counts for the nearest of them.
    const int usedRow = std::max(std::min(row, lines.LastRowOn(page)), Lines::FirstRowOn(page));
    const LineSpan line = lines.LineSpans[std::min(lines.PageSpans(page).FirstLine + usedRow, lines.LineCount())];
    if (at.X <= layout.LeftMargin) return line.First;
    for (int index = line.First; index < line.Last; ++index) {
        // A character reaches to the start of the next: with starts at 1000 and 1400, X 1399 gives
        // the first and 1400 the second.
        if (at.X < score[index + 1].X) return index;
    }
    return line.Last;
}

Cursor::Cursor(Core& core, PageView& view)
    : state_(core.State), score_(core.Work.Doc.Score), sounds_(core.Sounds), view_(view) {}

int Cursor::IndexAt(Point at) const {
    return CharAt(at, view_.CurrentPage(), score_, view_.LineTables(), view_.Geometry().Layout);
}

void Cursor::MoveTo(int index) {
    state_.CursorIndex = std::clamp(index, LeadingBlank, score_.CharCount());
    withdrawn_ = false;
    Moved();
}

void Cursor::Withdraw() {
    withdrawn_ = true;
    Moved();
}

void Cursor::BringIntoView() {
    if (view_.PageOf(Index()) != view_.CurrentPage()) return MoveAndRedraw(Index());
    if (const Half half = HalfToShow(); half != view_.PageHalf()) {
        sounds_.Play(half == Half::Lower ? Cue::Dn : Cue::Up);
        view_.ShowHalf(half);
    }
    if (withdrawn_) MoveTo(Index());
}

void Cursor::MoveAndRedraw(int index) {
    // Comes first, because the page and the half are worked out from the stored index.
    MoveTo(index);
    view_.TurnTo(view_.PageOf(Index()), HalfToShow());
}

Half Cursor::HalfToShow() const {
    const int top = Place().Y;
    // A row at 8000 lies in the overlap and keeps the half that is showing, which spares a
    // needless scroll.
    return top > LowestInUpperHalf ? Half::Lower : top < HighestInLowerHalf ? Half::Upper : view_.PageHalf();
}

}  // namespace zentrova
