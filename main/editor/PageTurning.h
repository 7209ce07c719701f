#pragma once

#include "layout/PageView.h"

namespace zentrova {

// Leafing through the score. Only the view changes: the cursor stays on its character.
class PageTurning {
public:
    PageTurning(Core& core, PageView& view) : state_(core.State), sounds_(core.Sounds), view_(view) {}

    // Passes over a key that turns nothing.
    void Press(Key key);

    // To the nearer half of the neighbouring page; each gives whether there is one.
    bool TurnBack();
    bool TurnOn();

private:
    bool Turn(int page, Half half, Cue cue);
    void ScrollUp();
    void ScrollDown();

    const Interaction& state_;
    const SoundEffects& sounds_;
    PageView& view_;
};

// Whether a page has lines that only its lower half shows.
inline bool UsesLowerHalf(const Lines& lines, int page) {
    return lines.LastRowOn(page) >= lines.RowsPerPage / 2;
}

}  // namespace zentrova
