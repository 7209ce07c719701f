#pragma once

#include <algorithm>
#include <vector>

#include "core/PageSetup.h"
#include "core/Score.h"

namespace zentrova {

struct LineSpan {
    int First = 0;
    int Last = 0;

    bool operator==(const LineSpan&) const = default;
};

struct PageSpan {
    int FirstLine = 0;
    int LastLine = 0;

    bool operator==(const PageSpan&) const = default;
};

// Which characters stand on each line, and which lines on each page. Lines and pages count from 1, and rows from 0.
// Line 0 is element 0 alone: it takes the first row of the first page, where the titles are.
struct Lines {
    std::vector<LineSpan> LineSpans{{0, 0}, {LeadingBlank, LeadingBlank}};
    int RowsPerPage = PageLayout{}.RowsPerPage;

    bool operator==(const Lines&) const = default;

    int LineCount() const { return static_cast<int>(LineSpans.size()) - 1; }
    int PageCount() const { return PageOf(LineCount()); }

    // The last line, for an index beyond the score.
    int LineOf(int index) const {
        const auto line = std::ranges::lower_bound(LineSpans, index, {}, &LineSpan::Last);
        return std::min(static_cast<int>(line - LineSpans.begin()), LineCount());
    }
    int PageOf(int line) const { return line / RowsPerPage + 1; }
    int RowOf(int line) const { return line % RowsPerPage; }

    PageSpan PageSpans(int page) const {
        return {(page - 1) * RowsPerPage, std::min(page * RowsPerPage - 1, LineCount())};
    }
    static int FirstRowOn(int page) { return page == 1 ? 1 : 0; }
    int LastRowOn(int page) const { return RowOf(PageSpans(page).LastLine); }
    int FirstCharOn(int page) const { return LineSpans[PageSpans(page).FirstLine + FirstRowOn(page)].First; }
};

}  // namespace zentrova
