/*
 * Collects typed letters until there are MnemonicLength of them, looks the group up as a glyph,
 * and puts that glyph in hand or straight on the page. Type keeps the unfinished group between
 * calls and fills the shared Hand before it calls the page editor or changes the mode, since
 * placing a glyph reads it from there.
 */
#include "editor/Mnemonics.h"

#include <utility>

#include "common/Text.h"
#include "editor/ModeKinds.h"

namespace zentrova {

std::optional<int> GlyphOfMnemonic(const std::string& letters, const CharTable& chars) {
    static const std::string greekKeys = Ansi("αβψδεφγηιξκλμνοπρστθωςχυζΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠΡΣΤΘΩΧΥΖ");
    constexpr std::string_view latinKeys = "abcdefghijklmnoprstuvwxyzABCDEFGHIJKLMNOPRSTUVXYZ";
    std::string latin = letters;
    for (char& letter : latin) {
        // The tables pair by position, which needs one byte per Greek letter: ψ and c are both at
        // 2, so "ψα" is also tried as "ca".
        if (const std::size_t key = greekKeys.find(letter); key != std::string::npos) letter = latinKeys[key];
    }
    std::optional<int> code = chars.FindMnemonic(letters);
    if (!code) code = chars.FindMnemonic(latin);
    return code == Glyph::Blank ? std::nullopt : code;
}

Mnemonics::Mnemonics(Core& core, Hand& hand, Cursor& cursor, Modes& modes, PageEditor& edits)
    : chars_(core.Params.Chars), sounds_(core.Sounds), hand_(hand), cursor_(cursor), modes_(modes), edits_(edits) {}

void Mnemonics::Type(char letter) {
    if (!IsBase(modes_.Current()) && !IsAnyOf(modes_.Current(), {ModeInsertHeld, ModeAttachHeld})) return;
    mnemonicBuffer_ += letter;
    if (std::ssize(mnemonicBuffer_) < MnemonicLength) return sounds_.Play(Cue::Pass);

    // The buffer is emptied even when the lookup fails, so the next letter starts a new group.
    const std::optional<int> code = GlyphOfMnemonic(std::exchange(mnemonicBuffer_, {}), chars_);
    sounds_.Play(code ? Cue::Stamp : Cue::Error);
    if (!code) return;
    hand_.PickedCode = *code;
    hand_.HighlightNextSign = false;
    hand_.FitSign = true;
    const Mode held = chars_.CharTraits(*code).Ea < 0 ? ModeAttachHeld : ModeInsertHeld;
    if (modes_.DirectEditing()) return edits_.PutDown(held);
    cursor_.BringIntoView();
    modes_.SetModeKeepingPalette(held);
}

void Mnemonics::ToggleAttaching() {
    if (modes_.Current() == ModeInsertHeld) return modes_.SetMode(ModeAttachHeld);
    if (modes_.Current() == ModeAttachHeld) modes_.SetMode(ModeInsertHeld);
}

}  // namespace zentrova
