/*
 * Turns keys and calls into a target page and half, and lets one method check the page, sound the
 * cue and change the view. Up and Down go by halves and reach the neighbouring page only from the
 * outer half.
 */
#include "editor/PageTurning.h"

namespace zentrova {

void PageTurning::Press(Key key) {
    const int page = view_.CurrentPage();
    const int last = view_.LineTables().PageCount();
    if (key == Key::PageDown) Turn(page + 1, Half::Upper, Cue::Select);
    if (key == Key::PageUp) Turn(page - 1, Half::Upper, Cue::Select);
    if (key == Key::Home && page != 1) Turn(1, Half::Upper, Cue::Up);
    if (key == Key::End && page != last)
        Turn(last, UsesLowerHalf(view_.LineTables(), last) ? Half::Lower : Half::Upper, Cue::Dn);
    // The mouse sets this latch when it scrolls at an edge, and the arrow keys wait until it is
    // released.
    if (key == Key::Up && !state_.EdgeTurnLatch) ScrollUp();
    if (key == Key::Down && !state_.EdgeTurnLatch) ScrollDown();
}

bool PageTurning::TurnBack() {
    return Turn(view_.CurrentPage() - 1, Half::Lower, Cue::Dn);
}

bool PageTurning::TurnOn() {
    return Turn(view_.CurrentPage() + 1, Half::Upper, Cue::Up);
}

bool PageTurning::Turn(int page, Half half, Cue cue) {
    // Page 0, a page past the last, or any page of an empty score gives the error cue and leaves
    // the view alone.
    const bool exists = InRange(page, 1, view_.LineTables().PageCount());
    sounds_.Play(exists ? cue : Cue::Error);
    if (exists) view_.TurnTo(page, half);
    return exists;
}

void PageTurning::ScrollUp() {
    if (view_.PageHalf() == Half::Upper) return void(TurnBack());
    sounds_.Play(Cue::Up);
    view_.ShowHalf(Half::Upper);
}

void PageTurning::ScrollDown() {
    if (view_.PageHalf() == Half::Lower) return void(TurnOn());
    if (!UsesLowerHalf(view_.LineTables(), view_.CurrentPage())) return sounds_.Play(Cue::Error);
    view_.ShowHalf(Half::Lower);
    sounds_.PlayAndWait(Cue::Dn);
}

}  // namespace zentrova
