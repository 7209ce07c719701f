#pragma once

#include <optional>
#include <string_view>

#include "platform/Basics.h"

namespace zentrova {

// A control's name in the language files: "A4", or "SPanel" and 7 for a member of a control array. The name is a
// literal, and the empty name is the window itself.
struct ControlId {
    static constexpr int NoIndex = -1;

    std::string_view Name;
    int Index = NoIndex;

    bool operator==(const ControlId&) const = default;
};

// clang-format off
enum class ControlKind {
    PanelBox, FrameBox, PictureBox,
    TextLabel, LineShape, BoxShape,
    Button, OptionButton, CheckBox, TextBox, ListBox, GridBox,
    Slider, ScrollBar, SpinButton,
    Timer, Sequencer,
};
// clang-format on

enum class Style : unsigned {
    Plain = 0,
    Hidden = 1 << 0,
    Disabled = 1 << 1,
    Bold = 1 << 2,
    Centred = 1 << 3,  // a label's, a text box's or a panel's text
    RightAligned = 1 << 4,
    Middle = 1 << 5,      // a label's text is centred vertically instead of hanging from its top
    Border = 1 << 6,      // a thin outline round a label, a picture box or a panel
    Opaque = 1 << 7,      // a label paints its background
    AutoSize = 1 << 8,    // a label is as large as its text
    Wrap = 1 << 9,        // a label or text box breaks its lines at blanks; with AutoSize only a label's height follows
    Floating = 1 << 10,   // a panel looks like a dialog, its caption in a title band of TitleBandHeight
    Vertical = 1 << 11,   // a slider, scroll bar or spin button; a slider's minimum is then at the top
    Checked = 1 << 12,    // an option or a check box starts selected
    ReadOnly = 1 << 13,   // a text box
    NoFocus = 1 << 14,    // a click leaves the keyboard focus where it is
    Filled = 1 << 15,     // a shape is filled with its background colour
    Inverting = 1 << 16,  // a shape inverts what lies under it
    Hatched = 1 << 17,    // a shape lays a faint cross-hatch over what lies under it
    Dashed = 1 << 18,     // a line, or a shape's outline
};

constexpr Style operator|(Style one, Style other) {
    return static_cast<Style>(static_cast<unsigned>(one) | static_cast<unsigned>(other));
}
constexpr bool Has(Style style, Style part) {
    return (static_cast<unsigned>(style) & static_cast<unsigned>(part)) != 0;
}

constexpr int TitleBandHeight = 264;

// Of a slider or a scroll bar. A timer's first interval is its Value.
struct ValueRange {
    int Min = 0;
    int Max = 0;
    int Value = 0;
    int Tick = 0;
};

// One row of a window's design. A container stands before the controls that it holds; of two controls in one container
// the earlier lies in front. Labels, lines and shapes always lie behind the container's other controls.
struct ControlDesign {
    ControlKind Kind;
    ControlId Id;
    ControlId Container;
    Rect Bounds;  // in the container's units; a line runs from the top-left corner to the bottom-right one
    Style Look = Style::Plain;
    double FontSize = 8;
    std::string_view Text;     // in UTF-8: the first caption, or a text box's text
    std::string_view Picture;  // the name of a button's, an option's or a picture box's picture
    std::optional<Color> ForeColor;
    std::optional<Color> BackColor;
    ValueRange Range;
    int Group = 0;  // options of one container and one group exclude each other
};

}  // namespace zentrova
