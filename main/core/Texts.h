#pragma once

#include <string>
#include <string_view>

#include "common/TextTable.h"
#include "core/TextNumbers.h"
#include "platform/Inputs.h"

namespace zentrova {

// The main program's two tables in the interface language.
struct Texts {
    TextTable FormTexts;
    TextTable ModuleTexts;

    // Each is empty for a degree or a MIDI note that has no name.
    const std::string& DegreeName(int degree) const;
    const std::string& NoteName(int note) const;

    // The vowel or diphthong that a syllable is sung on, whatever its case and accents; a blank when it has none.
    std::string FindKeyword(std::string_view phrase) const;
};

std::string Joined(const TextTable& table, TextRange range);
std::string Joined(const TextTable& table, const MessageText& message);

void AddItems(ListBox& list, const TextTable& table, TextRange range);

}  // namespace zentrova
