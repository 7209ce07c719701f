#pragma once

#include <string>

#include "chars/CharTable.h"
#include "platform/Application.h"
#include "platform/Window.h"

namespace zentrova {

// The character-table editor: the character file in a grid, edited cell by cell.
class Dravix : public Window {
public:
    explicit Dravix(Application& application);

    // Shows the window, unless the screen is too narrow for it or the neume font is missing.
    [[nodiscard]] bool Form_Load();

    GridBox& G;

private:
    void R1024();
    void Givit();
    bool SaveIt();
    void G_KeyPress(char letter);
    void G_KeyDown(KeyEvent key);
    void RunShortcut(Key key);
    void Form_Unload();
    std::string PartLoadedComplaint(const BadCell& firstMissing) const;

    std::string CellText() const;
    void SetCellText(const std::string& text);
    void ReplaceCellText(const std::string& text);

    Application& application_;
    Path charFile_;
    // The characters that the file gave the table, from the first on: all of them, unless it was short.
    int loadedCount_ = GlyphCount;
    std::string clip_;
    // It belongs to no cell: undoing writes it into the current one.
    std::string undoText_;
};

// The program from its start to its end, and the status with which it ends: a failure when it refuses to start.
int RunCharacterTable(Application& application);

}  // namespace zentrova
