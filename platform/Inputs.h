#pragma once

#include <string>

#include "platform/Control.h"

namespace zentrova {

class Button : public Control {
public:
    using Control::Control;
};

// With a picture it looks like a button that stays down.
class OptionButton : public Control {
public:
    using Control::Control;

    bool Value() const;
    void Select();
    // Leaves its group with no option selected, if this one was.
    void Deselect();
};

class CheckBox : public Control {
public:
    using Control::Control;

    bool Value() const;
    void SetValue(bool checked);
};

// A Change handler that puts back the text of before the user's edit refuses the edit: the caret and the selection go
// back to where they were.
class TextBox : public Control {
public:
    using Control::Control;

    std::string Text() const;
    void SetText(const std::string& text);
    void SetMaxLength(int length);
};

// Typed characters never move the selection.
class ListBox : public Control {
public:
    using Control::Control;

    static constexpr int NoSelection = -1;

    int ListCount() const;
    // An index outside the list reads as the empty text and is ignored by the setters.
    std::string Item(int index) const;
    void SetItem(int index, const std::string& text);
    void AddItem(const std::string& text);
    void Clear();

    int ListIndex() const;
    void SetListIndex(int index);
    int TopIndex() const;
    void SetTopIndex(int index);
};

// The base of the slider and the scroll bar. The value stays within the range. While the thumb is dragged only Scroll
// is raised, and Change follows at the release.
class RangeControl : public Control {
public:
    using Control::Control;

    int Min() const;
    int Max() const;
    int Value() const;
    void SetRange(int min, int max);
    void SetValue(int value);
    void SetSteps(int small, int large);

    Event<> Scroll;
};

class Slider : public RangeControl {
public:
    using RangeControl::RangeControl;

    void SetTickFrequency(int frequency);
};

class ScrollBar : public RangeControl {
public:
    using RangeControl::RangeControl;
};

// Two arrows that repeat while held. In a horizontal one, up is to the right.
class SpinButton : public Control {
public:
    using Control::Control;

    Event<> SpinUp;
    Event<> SpinDown;
};

}  // namespace zentrova
