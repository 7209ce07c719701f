#pragma once

#include "scales/Context.h"
#include "scales/Controls.h"
#include "scales/ScaleBook.h"

namespace zentrova::scales {

// The list of scales: reading and saving them, and choosing, adding, naming and locking one.
class ScaleList {
public:
    ScaleList(const Context& context, const ScalesControls& controls, ScaleBook& book);

    void Load_Scales();
    // Does nothing for a scale that is not there.
    void Select(int scale);

    Event<> Selected;
    Event<> Added;

private:
    void Save_Scales();
    void Choose(int scale);
    void Add();
    void Rename(const std::string& name);
    void KeyUp(Key key);
    void SetLocked(bool locked);
    void ShowHeading();

    const Context& context_;
    const ScalesControls& controls_;
    ScaleBook& book_;
    ListBox& list_;
    Path file_;
};

}  // namespace zentrova::scales
