/*
 * Checks the files that a fresh installation starts from: the copies of the parameter files, the
 * stored settings, the template for new documents and the playing preferences. The tests are
 * independent of each other and compare what the fixture's folders hold with the library's own
 * data.
 */
#include "common/Settings.h"
#include "core/DocumentFile.h"
#include "core/ParameterFiles.h"
#include "data/Factory.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

using FactorySettings = Factory;

TEST_F(FactorySettings, EveryParameterFileHasItsCopy) {
    for (const char* name : FactoryFileNames) EXPECT_EQ(ReadFile(folders.CopyDir / name), LibFile(name)) << name;
}

TEST_F(FactorySettings, TheFirstStartOpensASample) {
    const Path document = StoredPath(ReadSettings(folders.SettingsPath).LastWork, folders.AppDir);
    EXPECT_TRUE(FileExists(document));
    // The folders are compared as files rather than as text, so two spellings of one path still
    // match.
    EXPECT_TRUE(SameFile(document.parent_path(), folders.WorkDir));
}

TEST_F(FactorySettings, TheTemplateIsAnEmptyFactoryPage) {
    const Document document = DecodeDocument(ReadFile(folders.NewDocPath).value()).value();
    EXPECT_TRUE(document.Score.OwnChars().empty());
    EXPECT_EQ(document.Setup.Layout, PageLayout{});
    EXPECT_EQ(document.Setup.FontSpecs[FontSlot::Neumes].Size, FactoryNeumeSize);
    EXPECT_EQ(document.Setup.FontSpecs[FontSlot::Lyrics].Size, FactoryLyricSize);
    EXPECT_EQ(DecodePageSetup(LibFile(PageSetupFileName)), document.Setup);
}

TEST_F(FactorySettings, OrnamentsFitTheShortestNotesThatTheyApplyTo) {
    constexpr int widestGap = 100;
    // Lengths are given in sixtieths of 1024 ticks: 15 gives 256 and 75 gives 1280. With the gap
    // of 100, the petaste's length may be at most 156 and the vibrato's at most 1180.
    const auto ticks = [](int sixtieths) { return sixtieths * 1024 / 60; };
    const Preferences& prefs = parameters.Prefs;
    for (const PlayRange& setting : prefs.PlaySettings) EXPECT_TRUE(InRange(setting.Value, setting.Min, setting.Max));
    EXPECT_LE(prefs.Value(PlaySetting::PetasteLength) + widestGap, ticks(15));
    EXPECT_LE(prefs.Value(PlaySetting::VibratoLength) + widestGap, ticks(75));
    // A klasma adds five times this to a note's ornament, whose last digit would then call for a petaste's turn.
    EXPECT_EQ(prefs.Value(PlaySetting::EteronDepth) % 2, 0);
}

}  // namespace
}  // namespace zentrova
