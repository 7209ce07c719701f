#pragma once

#include <optional>
#include <string>

#include "common/Folders.h"
#include "common/TextTable.h"

namespace zentrova::scales {

enum class FormText {
    DeviationHeading = 1,
    NoteHeading,
    DegreeHeading,
    IntervalHeading,
    DisjunctiveTone,
    AddedTone,
    Tetrachord,
    Pentachord,
    AddTitle,
    AddQuestion,
    AddQuestionEnd = 13,
    FileHeader,
    ReportTitle,
    ScalesMissing,
    ScalesIncomplete,
    ScalesNotSaved,
    MidiNotWritten,
    CannotStart,
    ScalesDamaged,
};

struct LanguageTexts {
    std::string LangName;
    TextTable FormTexts;
    TextTable ModuleTexts;
    // The text file at which reading stopped, if it did.
    std::optional<Path> FaultyFile;

    const std::string& operator()(FormText text) const { return FormTexts(static_cast<int>(text)); }
    std::string Join(FormText first, FormText last) const;
    const std::string& DegreeLabel(int degree) const { return ModuleTexts(degree); }
    // A report and the file that it is about. It says something even when the language lacks its text.
    std::string Report(FormText report, const Path& file) const;
};

// In the language of the settings file. Of a damaged text file the sound lines are kept.
LanguageTexts LoadLanguageTexts(const Folders& folders);

}  // namespace zentrova::scales
