/*
 * Fills the factory preferences and start settings from one table, whose first cell says what a
 * row sets. Values the table does not mention keep their defaults, and a later row overrides an
 * earlier one for the same setting.
 */
#include "notation/FactorySettings.h"

#include "common/Numbers.h"
#include "notation/Cells.h"

namespace zentrova {
namespace {

void ReadColor(const TableRow& row, Preferences& prefs) {
    // The table numbers colours from FirstColor, while ColorTable starts at 0.
    const int index = row.Integer(1) - Preferences::FirstColor;
    if (!InRange(index, 0, Preferences::ColorCount - 1)) row.Fail("there is no such colour");
    prefs.ColorTable[index] = ColorIn(row, 2);
}

void ReadPlaySetting(const TableRow& row, Preferences& prefs) {
    // Checked before the index is used below.
    if (row.Integer(1) < 0 || row.Integer(1) >= std::ssize(prefs.PlaySettings)) row.Fail("there is no such setting");
    PlayRange& setting = prefs.PlaySettings[row.Integer(1)];
    setting.Value = row.Integer(2);
    // The limits are those the setting already has; the table supplies just the value. A refused
    // value goes no further, since Fail throws and the half-filled result is dropped.
    if (!InRange(setting.Value, setting.Min, setting.Max)) row.Fail("the value is outside the setting's range");
}

}  // namespace

FactorySettings ReadFactorySettings(const Path& file) {
    FactorySettings factory;
    for (const TableRow& row : ReadTable(file)) {
        const std::string& subject = row.Cell(0);
        if (subject == "colour") {
            ReadColor(row, factory.Prefs);
        } else if (subject == "play") {
            ReadPlaySetting(row, factory.Prefs);
        } else if (subject == "prices") {
            factory.Prefs.CharPrice = row.Integer(1);
            factory.Prefs.RecordingPrice = row.Integer(2);
            factory.Prefs.TransparencyPrice = row.Integer(3);
        } else if (subject == "start") {
            factory.Start.LastWork = row.Text(1);
            factory.Start.NotationTool = row.Text(2);
        } else {
            // A misspelt subject stops the tool instead of being ignored.
            row.Fail("\"" + subject + "\" is not a setting");
        }
    }
    return factory;
}

}  // namespace zentrova
