#pragma once

#include "scales/DegreeGrid.h"
#include "scales/GenusPanel.h"
#include "scales/ScaleList.h"

namespace zentrova::scales {

// The window of the scales program. It is made with its language's texts and without scales.
class Tirvofrm {
public:
    explicit Tirvofrm(Application& application);

    // Reads the scales and shows the window. False on a screen that the window does not fit, or without a font of its
    // own that it draws with.
    [[nodiscard]] bool Form_Load();
    // For translators: writes the controls' present texts as a control-text file, and the table that goes with it.
    [[nodiscard]] bool WriteControlTexts() const;

    const ScalesControls& Controls() const { return controls_; }
    const ScaleBook& Book() const { return book_; }

private:
    void Connect();
    void ShowScale();
    void ShowStaff(bool shown);
    void End();

    Context context_;
    Window window_{context_.App, ScalesDesign()};
    ScalesControls controls_{window_};
    ScaleBook book_;

    ScaleList scales_{context_, controls_, book_};
    ScalePlayer player_{context_, controls_, book_};
    StudyPanel study_{context_.Texts, controls_, book_};
    StructureGrid structure_{context_.Texts, controls_, book_};
    MartyriaPicker martyria_{controls_, book_};
    IntervalGrid intervals_{context_.Texts, controls_, book_, structure_, study_};
    DegreeGrid degrees_{context_.Texts, controls_.Grid(Table::Degrees), player_, structure_, study_, martyria_};
    GenusPanel genus_{controls_, book_, intervals_};
};

// The program from its start to its end, and the status with which it ends: a failure when it refuses to start.
int RunScalesProgram(Application& application);

}  // namespace zentrova::scales
