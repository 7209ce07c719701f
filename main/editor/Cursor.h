#pragma once

#include "layout/PageView.h"

namespace zentrova {

// The character of a page that a point stands for; there always is one.
int CharAt(Point at, int page, const Score& score, const Lines& lines, const PageLayout& layout);

// The character that edits act on, and the view's following of it.
class Cursor {
public:
    Cursor(Core& core, PageView& view);

    int Index() const { return std::clamp(state_.CursorIndex, LeadingBlank, score_.CharCount()); }
    const ScoreChar& Char() const { return score_[Index()]; }
    Point Place() const { return view_.PlaceOf(Index()); }
    int IndexAt(Point at) const;

    // It is marked only on its own page, and not while it is withdrawn.
    bool IsMarked() const { return !withdrawn_ && view_.PageOf(Index()) == view_.CurrentPage(); }

    void MoveTo(int index);
    // Until it is next moved or brought into view.
    void Withdraw();
    // Turns and scrolls as far as need be.
    void BringIntoView();
    // After an edit: moves, and draws the character's page.
    void MoveAndRedraw(int index);

    Event<> Moved;

private:
    Half HalfToShow() const;

    Interaction& state_;
    const Score& score_;
    const SoundEffects& sounds_;
    PageView& view_;
    bool withdrawn_ = true;
};

}  // namespace zentrova
