#include "layout/LineBreaking.h"

namespace zentrova {
namespace {

// A martyria's glyph has blank room at its sides, so it is set this far past the edge to look flush with it.
constexpr int MartyriaOverhang = 72;

// Walks along the score, placing one character after another.
class Pen {
public:
    Pen(Score& score, const PageGeometry& geometry, int x) : score_(score), geometry_(geometry), x_(x) {}

    // Whether the character opens a new line. It is its left edge that must lie before the right limit.
    bool Place(int index) {
        ScoreChar& character = score_[index];
        x_ += character.Gap;
        const bool held = keep_ && runFits_;
        const bool overflows = x_ >= geometry_.Layout.RightLimit && character.Code != Glyph::LineEnd && !held;
        const bool opensLine = !first_ && (afterLineEnd_ || overflows);
        if (opensLine) x_ = geometry_.Layout.LeftMargin;
        character.X = Clamp16(x_);
        x_ = character.X + geometry_.Advance(character.Code);
        Follow(index);
        return opensLine;
    }

    // The next character is not the first of its line, and may have to leave it.
    void Follow(int previous) {
        const ScoreChar& character = score_[previous];
        if (character.KeepWithNext && !keep_) runFits_ = RunFits(RunStart(previous));
        first_ = false;
        afterLineEnd_ = character.Code == Glyph::LineEnd;
        // A line end ends a run, whatever it is bound to.
        keep_ = character.KeepWithNext && !afterLineEnd_;
    }

private:
    int RunStart(int index) const {
        while (index > LeadingBlank && score_[index - 1].KeepWithNext && score_[index - 1].Code != Glyph::LineEnd) {
            --index;
        }
        return index;
    }

    // A run of characters bound to each other, with the one that ends it, stays whole on its line unless it would not
    // fit even on a line of its own. Such a run breaks at the right limit, as unbound characters do.
    bool RunFits(int start) const {
        int x = geometry_.Layout.LeftMargin;
        for (int index = start + 1; index <= score_.CharCount(); ++index) {
            const ScoreChar& previous = score_[index - 1];
            if (!previous.KeepWithNext || previous.Code == Glyph::LineEnd) break;
            x += geometry_.Advance(previous.Code) + score_[index].Gap;
            if (x >= geometry_.Layout.RightLimit && score_[index].Code != Glyph::LineEnd) return false;
        }
        return true;
    }

    Score& score_;
    const PageGeometry& geometry_;
    int x_;
    bool first_ = true;
    bool afterLineEnd_ = false;
    bool keep_ = false;
    bool runFits_ = true;
};

// The first character never moves, nor does a martyria that has been set at the edge. Each gap between the characters
// that move takes an equal share, so the last of them ends at the edge.
void Spread(Score& score, LineSpan line, int freeWidth) {
    const int lastMoved = score[line.Last].IsMartyria() ? line.Last - 1 : line.Last;
    const int shares = lastMoved - line.First;
    if (shares < 1) return;
    const float step = static_cast<float>(freeWidth) / static_cast<float>(shares);
    float offset = 0;
    for (int index = line.First + 1; index <= lastMoved; ++index) {
        offset += step;
        score[index].X = Clamp16(score[index].X + Round(offset));
    }
}

}  // namespace

Lines FirstMake(Score& score, const PageGeometry& geometry) {
    Lines lines{.RowsPerPage = geometry.Layout.RowsPerPage};
    for (const int opening : {0, LeadingBlank}) {
        score[opening].X = geometry.Layout.LeftMargin;
        score[opening].Width = geometry.Advance(score[opening].Code);
    }
    Pen pen(score, geometry, geometry.Layout.LeftMargin - score[LeadingBlank].Gap);
    for (int index = LeadingBlank; index <= score.CharCount(); ++index) {
        if (pen.Place(index)) lines.LineSpans.push_back({index, index});
        lines.LineSpans.back().Last = index;
    }
    return lines;
}

void Lengthen(Lines& lines, int line, int count) {
    lines.LineSpans[line].Last += count;
    for (LineSpan& later : std::span(lines.LineSpans).subspan(line + 1)) {
        later.First += count;
        later.Last += count;
    }
}

void Remake(Score& score, Lines& lines, const PageGeometry& geometry, int from) {
    from = std::clamp(from, LeadingBlank, score.CharCount());
    std::vector<LineSpan>& spans = lines.LineSpans;
    int line = lines.LineOf(from);
    Pen pen(score, geometry, score[from].X - score[from].Gap + (from == LeadingBlank ? 0 : 1));
    if (from > spans[line].First) pen.Follow(from - 1);

    for (int index = from; index <= score.CharCount(); ++index) {
        const bool atOldEnd = index == spans[line].Last;
        const bool opensLine = pen.Place(index);
        if (opensLine) {
            spans[line++].Last = index - 1;
            if (line > lines.LineCount()) spans.push_back({index, score.CharCount()});
            spans[line].First = index;
        }
        if (atOldEnd && !opensLine && index < score.CharCount()) {
            spans[line + 1].First = index + 1;
            return;
        }
    }
    spans.resize(line + 1);
    spans.back().Last = score.CharCount();
}

void ReLine(Score& score, const Lines& lines, const PageGeometry& geometry, int line) {
    const LineSpan span = lines.LineSpans[line];
    int x = geometry.Layout.LeftMargin;
    for (int index = span.First + 1; index <= span.Last; ++index) {
        x = Clamp16(x + geometry.Advance(score[index - 1].Code) + score[index].Gap);
        score[index].X = x;
    }
}

void JustifyLines(Score& score, const Lines& lines, const PageGeometry& geometry) {
    const int rightEdge = geometry.RightEdge();
    for (int line = 1; line <= lines.LineCount(); ++line) {
        const LineSpan span = lines.LineSpans[line];
        ScoreChar& last = score[span.Last];
        const int width = geometry.Extent(last);
        if (last.IsMartyria()) last.X = rightEdge - width + MartyriaOverhang;
        if (line < lines.LineCount() && last.Code != Glyph::LineEnd) Spread(score, span, rightEdge - (last.X + width));
    }
}

}  // namespace zentrova
