/*
 * Ties the visible list to the book and the scales file; row n of the list is scale n + 1. Select
 * moves the list's highlight and counts on the resulting click to reach Choose, which updates the
 * book, the heading and the lock buttons before it raises Selected. Adding and renaming change the
 * book first and the list after it. These changes stay in memory until the save button is clicked.
 */
#include "scales/ScaleList.h"

#include <tuple>

#include "platform/Files.h"

namespace zentrova::scales {

ScaleList::ScaleList(const Context& context, const ScalesControls& controls, ScaleBook& book)
    : context_(context),
      controls_(controls),
      book_(book),
      list_(controls.Lista(List::Scales)),
      file_(context.Dirs.LibDir / ScalesFileName) {
    list_.Click += [this] { Choose(list_.ListIndex() + 1); };
    controls.Kpb(Command::Add).Click += [this] { Add(); };
    controls.Kpb(Command::Lock).Click += [this] { SetLocked(true); };
    controls.Kpb(Command::Unlock).Click += [this] { SetLocked(false); };
    controls.Kpb(Command::Save).Click += [this] { Save_Scales(); };

    // The keyboard focus is always in one of the lists, and seldom in this one.
    for (const List list : {List::Scales, List::Systems, List::Genera}) {
        controls.Lista(list).KeyPress +=
            [this](char letter) { Rename(WithLetter(book_.Name(book_.CurScale), letter)); };
        controls.Lista(list).KeyUp += [this](KeyEvent key) { KeyUp(key.Code); };
    }
}

void ScaleList::Load_Scales() {
    const auto content = ReadFile(file_);
    // An empty file is made only where none exists, so a file that is there but cannot be read is
    // not overwritten.
    if (!content) {
        context_.Report(FormText::ScalesMissing, file_);
        // If even an empty file cannot be made, the first save will say so.
        if (!FileExists(file_)) std::ignore = ReplaceFile(file_, {});
        return;
    }
    if (AnnouncesTooManyScales(*content)) {
        context_.Report(FormText::ScalesDamaged, file_);
    } else if (!ScalesAreWhole(*content)) {
        context_.Report(FormText::ScalesIncomplete, file_);
    }
    // Decoding follows either report, so whatever could be read is still offered. The assignment
    // replaces the whole book, which leaves no scale current and no interval selected. The names
    // are appended, so the list is expected to be empty.
    book_ = {DecodeScales(*content)};
    for (int scale = 1; scale <= book_.ScaleCount(); ++scale) list_.AddItem(book_.Name(scale));
}

void ScaleList::Save_Scales() {
    if (!ReplaceFile(file_, EncodeScales(book_, context_.Texts(FormText::FileHeader)))) {
        context_.Report(FormText::ScalesNotSaved, file_);
    }
}

void ScaleList::Select(int scale) {
    if (!book_.Has(scale)) return;
    // Just after a scale is added, the highlighted entry is not the current scale's.
    if (list_.ListIndex() != scale - 1) {
        list_.SetListIndex(scale - 1);
    } else if (book_.CurScale != scale) {
        Choose(scale);
    }
}

void ScaleList::Choose(int scale) {
    if (!book_.Has(scale)) return;
    book_.Select(scale);
    ShowHeading();
    // Passing the book's own value stores nothing and only brings the buttons up to date.
    SetLocked(book_.Locked());
    Selected();
}

void ScaleList::Add() {
    const LanguageTexts& texts = context_.Texts;
    if (book_.ScaleCount() >= MaxScales) return;
    if (!context_.App.AskYesNo(texts.Join(FormText::AddQuestion, FormText::AddQuestionEnd),
                               texts(FormText::AddTitle))) {
        return;
    }
    // This must be asked before the book adds the scale, because afterwards there is always a
    // current one.
    const bool isCopy = book_.HasCurrent();
    book_.Add();
    list_.AddItem(book_.Name(book_.CurScale));
    list_.SetTopIndex(book_.CurScale - 1);
    Added();
    // A copy can go on with what is already shown. A new diatonic scale has to be selected, so
    // that its intervals are loaded and Selected is raised.
    if (!isCopy) Select(book_.CurScale);
    ShowHeading();
}

void ScaleList::Rename(const std::string& name) {
    if (!book_.HasCurrent()) return;
    book_.Rename(name);
    list_.SetItem(book_.CurScale - 1, name);
    // After a copy has been added, the first renaming moves the highlight to its entry.
    Select(book_.CurScale);
    ShowHeading();
}

void ScaleList::KeyUp(Key key) {
    if (key == Key::Backspace) Rename(WithoutLastLetter(book_.Name(book_.CurScale)));
    if (key == Key::Delete) Rename(NumberPrefix(book_.CurScale));
}

void ScaleList::SetLocked(bool locked) {
    if (locked != book_.Locked()) book_.SetLocked(locked);
    // The buttons follow the book and not the argument, because the book ignores the change while
    // no scale is current.
    controls_.Kpb(Command::Lock).SetVisible(!book_.Locked());
    controls_.Kpb(Command::Unlock).SetVisible(book_.Locked());
}

void ScaleList::ShowHeading() {
    PanelBox& panel = controls_.SPanel(Panel::Main);
    panel.SetCaption(panel.Tag() + "     " + book_.Name(book_.CurScale));
}

}  // namespace zentrova::scales
