#pragma once

#include "editor/Editor.h"

namespace zentrova {

// A program that has run for a day or more starts counting again.
int MinutesBetween(int startSecondOfDay, int endSecondOfDay);
std::string ExitQuestion(const TextTable& formTexts, int minutesWorked, bool changesWouldBeLost);

// The commands on the document as a whole, none of which drops unsaved work without the user's word.
class DocumentCommands {
public:
    DocumentCommands(Core& core, const PageView& view, Editor& editor);

    void New();
    void Open(const Path& file);
    void OpenWithDialog();
    void Save();
    void Print();
    void Exit();

    Event<> Saved;

private:
    // The user may already have agreed to lose the work as it stood at some revision.
    bool MayDropWork(std::optional<long long> agreedRevision = std::nullopt);
    FileDialog ScoreDialog(int titleText, const Path& start) const;
    std::string Title() const;
    // Asks first when another window or program has written the file since this one read or wrote it.
    bool MayWriteOver(const Path& file);
    void SaveUnderName();
    Path Reachable(const Path& file) const;
    bool WriteExitFiles();

    Core& core_;
    OpenDocument& work_;
    const PageView& view_;
    Editor& editor_;
};

}  // namespace zentrova
