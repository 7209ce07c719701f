/*
 * Moves the texts of a window's controls between the window, a table and a language's file.
 * ApplyDesignTexts sets the texts that the table holds, LoadCONTROLs sets those of a file, and
 * ExportControlTexts collects the window's present texts into a file and a listing. File and table
 * are matched by position alone, so line n must belong to row n.
 */
#include "common/ControlTexts.h"

#include <array>

#include "common/Numbers.h"
#include "platform/CodePage.h"

namespace zentrova {
namespace {

constexpr std::array Properties{TextProperty::FontName, TextProperty::Caption, TextProperty::ToolTipText,
                                TextProperty::Tag};
// Indexed by the value of the TextProperty, so the order must be that of its enumerators.
constexpr std::array PropertyNames{"FontName", "Caption", "ToolTipText", "Tag"};

void SetText(Control& control, TextProperty property, const std::string& text) {
    switch (property) {
        case TextProperty::FontName:
            // An empty name keeps the font that the control has.
            if (!text.empty() && text != control.TextStyle().Name) control.SetFontName(text);
            break;
        case TextProperty::Caption: control.SetCaption(text); break;
        case TextProperty::ToolTipText: control.SetToolTipText(text); break;
        case TextProperty::Tag: control.SetTag(text); break;
    }
}

std::string TextOf(const Control& control, TextProperty property) {
    switch (property) {
        // A control without a font or a caption gives an empty text, which the export then passes
        // over.
        case TextProperty::FontName: return control.HasFont() ? control.TextStyle().Name : "";
        case TextProperty::Caption: return control.HasCaption() ? control.Caption() : "";
        case TextProperty::ToolTipText: return control.ToolTipText();
        case TextProperty::Tag: return control.Tag();
    }
    return {};
}

// Numbers read the same in every language.
bool NeedsTranslation(const std::string& text) {
    // A word reads as 0 and is kept, and "12" is not. "0" reads as 0 too, so it needs a test of
    // its own.
    return !text.empty() && text != "0" && LeadingNumber(text) == 0;
}

std::string PropertyPath(ControlId control, TextProperty property) {
    // Index 2 of a control named Label gives "Label(2).Caption"; without an index it is
    // "Label.Caption".
    const std::string index = control.Index == ControlId::NoIndex ? "" : "(" + std::to_string(control.Index) + ")";
    return std::string(control.Name) + index + "." + PropertyNames[static_cast<int>(property)];
}

}  // namespace

void ApplyDesignTexts(const Window& window, ControlTextTable table) {
    for (const ControlTextRow& row : table) SetText(window.Find(row.Control), row.Property, Ansi(row.DesignText));
}

void LoadCONTROLs(const Window& window, ControlTextTable table, const Path& file) {
    // A file that cannot be read counts as empty, so the controls keep their texts.
    const TextLines ctrls = ReadLines(file).value_or(TextLines{});
    for (std::size_t i = 0; i < table.size() && i < ctrls.size(); ++i) {
        const std::size_t comma = ctrls[i].find(',');
        // Such a line changes nothing but still uses up its row, so the later lines stay matched.
        if (comma == std::string::npos) continue;
        // Only the first comma divides: "3_Label.Caption=,Yes, all" gives "Yes, all".
        SetText(window.Find(table[i].Control), table[i].Property, ctrls[i].substr(comma + 1));
    }
}

ControlTextExport ExportControlTexts(const Window& window, const std::string& sourceName, const std::string& fileName) {
    ControlTextExport output;
    output.TableSource = {"LoadCONTROLs", "# Copy this table into " + sourceName + ". A row that fails is skipped.",
                          "Ctrls = the lines of \\LIB\\<LangName>\\" + fileName + ", each after its first comma", ""};
    for (const Control* control : window.Controls()) {
        for (const TextProperty property : Properties) {
            const std::string text = TextOf(*control, property);
            if (!NeedsTranslation(text)) continue;
            // Counted from the lines written so far, from 1 on. A text that is passed over takes
            // no number, so the number is the line's place in the file.
            const std::string position = std::to_string(output.MasterFile.size() + 1);
            const std::string path = PropertyPath(control->Id(), property);
            output.MasterFile.push_back(position + "_" + path + "=," + text);
            output.TableSource.push_back(path + " = Ctrls(" + position + ")");
        }
    }
    output.TableSource.insert(output.TableSource.end(), {"Release Ctrls", "End of LoadCONTROLs"});
    return output;
}

}  // namespace zentrova
