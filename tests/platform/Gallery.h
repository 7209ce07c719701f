/*
 * Gives the platform tests one fixture: a shown window full of controls, a driver that acts as the
 * user, and a log of what the controls report. A test fetches a control with The, subscribes with
 * Note or Watch, acts through the driver and compares Seen with the texts it expects. The handlers
 * append to one list, so the order of events across controls can be checked too, and reading the
 * list empties it. Many expected numbers in the tests are worked out from the positions and values
 * in the design, so changing a row here can break them.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Driver.h"
#include "support/Scratch.h"

namespace zentrova {

constexpr Color Backdrop = Rgb(70, 60, 60);

// A window with every kind of control, round a page that is taller than the screen.
inline WindowDesign GalleryDesign() {
    using enum ControlKind;
    using enum Style;
    // Static, so that the table outlives the call. The third field names the parent, and a
    // position counts from the parent's corner: "Page" stands at 48,48, so 3000,9215 in the window
    // is 2952,9167 in the page.
    static constexpr ControlDesign Controls[] = {
        {PanelBox, {"Panel"}, {}, {6000, 600, 5400, 4800}, Floating, 8, "Ρυθμίσεις"},
        {Button, {"Button"}, {"Panel"}, {120, 360, 1200, 300}, Plain, 8, "Αποδοχή"},
        {Button, {"Icon"}, {"Panel"}, {1400, 360, 300, 300}, NoFocus, 8, "", "save"},
        {Button, {"Greyed"}, {"Panel"}, {1800, 360, 900, 300}, Disabled, 8, "Ακύρωση όλων"},
        {OptionButton, {"Flag"}, {"Panel"}, {2800, 360, 480, 360}, Checked, 8, "", "flag-greek"},
        {FrameBox, {"Frame"}, {"Panel"}, {120, 800, 2400, 1100}, Plain, 8, "Μονάδες"},
        {OptionButton, {"Option", 0}, {"Frame"}, {120, 240, 1800, 240}, Checked, 8, "Εκατοστά"},
        {OptionButton, {"Option", 1}, {"Frame"}, {120, 500, 1800, 240}, Plain, 8, "Ίντσες"},
        {CheckBox, {"Check"}, {"Frame"}, {120, 760, 1800, 240}, Plain, 8, "Ισοκράτημα"},
        {ListBox, {"List"}, {"Panel"}, {2640, 900, 2640, 624}},
        {TextBox, {"Text"}, {"Panel"}, {2640, 1620, 1800, 264}, Plain, 8, "Ήχος"},
        {SpinButton, {"Spin"}, {"Panel"}, {4500, 1620, 216, 264}, Vertical},
        {GridBox, {"Grid"}, {"Panel"}, {120, 2040, 2700, 1176}},
        {TextBox, {"Notes"}, {"Panel"}, {2940, 2040, 1500, 1176}, Wrap, 8, "Κύριε εκέκραξα, εισάκουσόν μου"},
        {Slider, {"Volume"}, {"Panel"}, {4560, 2040, 456, 1176}, Vertical, 8, "", "", {}, {}, {0, 10, 2, 1}},
        {Slider, {"Slider"}, {"Panel"}, {120, 3360, 2400, 300}, Plain, 8, "", "", {}, {}, {0, 100, 50, 10}},
        {ScrollBar, {"Bar"}, {"Panel"}, {2640, 3400, 2400, 180}, Plain, 8, "", "", {}, {}, {0, 255, 0}},
        {Sequencer, {"Player"}, {"Panel"}, {120, 3800, 1600, 330}},
        {TextLabel,
         {"Label"},
         {"Panel"},
         {1900, 3800, 1700, 420},
         Wrap | Border | Centred | Middle,
         8,
         "Μια ετικέτα σε δύο γραμμές"},
        {PictureBox, {"Variants"}, {}, {600, 3000, 1200, 1200}, Hidden | Border},
        {PictureBox, {"Palette"}, {}, {600, 3600, 2400, 1200}, Border},
        {BoxShape, {"Cell"}, {"Palette"}, {120, 120, 408, 536}, Inverting},
        {BoxShape, {"Zone"}, {"Palette"}, {1200, 120, 900, 536}, Hatched},
        {PictureBox, {"Page"}, {}, {48, 48, 11892, 16812}, Plain, 8, "", "", {}, White},
        {TextLabel, {"Marker"}, {"Page"}, {1200, 1200, 0, 0}, AutoSize, 30, "Νη"},
        {LineShape, {"Line"}, {"Page"}, {600, 2400, 4000, 0}, Dashed},
        {Timer, {"Timer"}},
    };
    return {.Caption = "Gallery", .BackColor = Backdrop, .Controls = Controls};
}

class Gallery : public testing::Test {
protected:
    using Events = std::vector<std::string>;

    // The window is shown before a derived fixture or a test body runs.
    Gallery() { window.Show(); }

    template <typename Kind = Control>
    Kind& The(std::string_view name, int index = ControlId::NoIndex) {
        return window.Get<Kind>({name, index});
    }

    void Note(Event<>& event, const std::string& text) {
        // The text is copied into the handler, because Watch passes a temporary that is gone when
        // the event comes.
        event += [this, text] { events_.push_back(text); };
    }

    // Notes the mouse events of a control, as "Page down 10,20".
    void Watch(Control& control) {
        // The window is logged under a fixed word, not under the name in its Id.
        const std::string name(&control == &window ? "Window" : control.Id().Name);
        const auto note = [&](Event<MouseEvent>& event, const char* what) {
            // The text is joined and copied here, as name and what do not outlive Watch.
            event += [this, text = name + what](MouseEvent mouse) {
                events_.push_back(text + std::to_string(mouse.At.X) + "," + std::to_string(mouse.At.Y));
            };
        };
        note(control.MouseDown, " down ");
        note(control.MouseMove, " move ");
        note(control.MouseUp, " up ");
        Note(control.Click, name + " click");
    }

    // What was noted since the last call.
    Events Seen() { return std::exchange(events_, {}); }

    // Declared ahead of the driver and the window, which are both built from it, and so destroyed
    // after them.
    Application application{BuiltFolder()};
    Driver user{application};
    Window window{application, GalleryDesign()};

private:
    Events events_;
};

}  // namespace zentrova
