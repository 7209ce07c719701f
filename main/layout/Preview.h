#pragma once

#include "core/Core.h"
#include "layout/SetupSteps.h"

namespace zentrova {

// The page at half size, on which the margins, the rows and the titles are dragged into place. It works on a draft of
// the document's page setup.
class Preview {
public:
    explicit Preview(Core& core);

    PageSetup Draft;

    // Shows the draft.
    void Params2Aset();

    // The user has pressed a title or a sample row, whose font has this slot.
    Event<int> Pressed;
    // The draft has been shown anew.
    Event<> Shown;

private:
    enum class Grip { None, TopMargin, BottomLimit, LeftMargin, RightLimit, Title, SampleLyrics, SampleRow };

    void ConnectText(PreviewText text);
    void ConnectSampleRow(int row);
    void PressLine(Point at);
    void Grab(Grip grip, int which, Point within);
    void Drag(Point at);
    void DragTitle(Point to);
    void DragPreSpacing(int x);
    void Release();

    void ShowLimits();
    void ShowTitle(int slot);
    void ShowSampleRow(int row, const SampleSizes& sizes);

    Controls& ui_;
    const Preferences& prefs_;
    const SoundEffects& sounds_;
    Grip dragHandle_ = Grip::None;
    int grabbed_ = 0;  // the title's slot, or the sample's row
    Point grab_;       // where it was pressed, in its own units
};

}  // namespace zentrova
