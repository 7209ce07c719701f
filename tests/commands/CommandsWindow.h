/*
 * Gives the command tests the main program already started on a sample, with short names for its
 * parts and for clicks, picks and typing.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "support/MainProgram.h"

namespace zentrova {

// The main program on the first sample score.
class CommandsWindow : public testing::Test, public MainProgram {
protected:
    CommandsWindow() { Start(Samples().front()); }

    OpenDocument& Work() { return Zera().Core.Work; }
    Parameters& Params() { return Zera().Core.Params; }
    const Folders& Paths() { return Zera().Core.Paths; }
    const std::string& FormText(int number) { return Zera().Core.Texts.FormTexts(number); }

    void Click(Command command) { User.Click(Ui().Pb(command)); }
    void Click(Action action) { User.Click(Ui().Scom(action)); }
    void Pick(Choice list, int entry) { User.ClickItem(Ui().List(list), entry); }
    void Retype(Field field, std::string_view text) {
        User.Click(Ui().Txt(field));
        // Selects what the field holds, so that the typing replaces it.
        User.PressKey(Key::A, Held::Ctrl);
        User.Type(text);
    }
    bool IsShown(Panel panel) { return Ui().SPanel(panel).Visible(); }

    void Edit() {
        // Raising the gap makes the document differ, and MarkChanged tells the program of it; the
        // score needs a character at FirstOwnChar.
        ++Doc().Score[FirstOwnChar].Gap;
        Work().MarkChanged();
    }
    // Whoever runs the tests, a file cannot be written where a folder stands.
    static void Block(const Path& file) {
        std::filesystem::remove(OnDisk(file));
        // The inner folder keeps the outer one from being empty, and so from being removed by a
        // plain delete.
        std::filesystem::create_directories(file / "taken");
    }
};

}  // namespace zentrova
