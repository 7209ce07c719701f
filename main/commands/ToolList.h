#pragma once

#include "commands/AttractionOptions.h"

namespace zentrova {

// In the order of the list, whose last entry only closes it.
enum class Tool {
    ToolFillVowels,
    ToolDegreeNames,
    ToolRemoveLineEnds,
    ToolUniformGaps,
    ToolRemoveAlterations,
    ToolAlterationsOff,
    ToolCharEditor,
    ToolScalesProgram,
    ToolNotationProgram,
    ToolRestoreFiles,
};

// The tools panel: edits of the whole score, the companion programs and the factory files, each after a question.
class ToolList {
public:
    ToolList(Core& core, PageView& view, Playback& playback, Editor& editor, AttractionOptions& attractions);

    void Toggle();

private:
    void Picked();
    bool Confirm(Tool tool);
    void RunTool(Tool tool);
    void FillVowels();
    void WriteDegreeNames();
    void Finish(bool scoreChanged);
    void StartNotationProgram();
    void Start(const Path& program, const std::vector<std::string>& arguments = {});

    Core& core_;
    Document& document_;
    PageView& view_;
    Playback& playback_;
    Editor& editor_;
    AttractionOptions& attractions_;
    ListBox& list_;
};

}  // namespace zentrova
