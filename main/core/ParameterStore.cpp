/*
 * Moves the parameters between memory and their files in LibDir, with factory copies in CopyDir.
 * LoadAll fills everything at the start: a character table or palette that cannot be used throws
 * StartupFault, while the record files make do with what can be read. Later loads and saves go
 * through FileOp, and loading raises an event once the new values are in place. Failed writes are
 * reported to the user and returned as false.
 */
#include "core/ParameterStore.h"

#include <utility>

#include "core/DocumentFile.h"
#include "core/ParameterFiles.h"
#include "platform/Files.h"

namespace zentrova {
namespace {

CharTable ReadCharTable(const Path& file) {
    const auto records = DecodeCharFile(ReadLines(file).value_or(TextLines{}));
    auto table = records ? CharTable::From(*records) : std::nullopt;
    // Reached both when the lines do not decode and when no table can be built from the records.
    if (!table) throw StartupFault(file);
    return std::move(*table);
}

std::string ReadPaletteGlyphs(const Path& file) {
    const auto lines = ReadLines(file);
    // An empty file is refused here, because DecodePaletteGlyphs would turn it into a palette of
    // nothing but spaces.
    if (!lines || lines->empty()) throw StartupFault(file);
    return DecodePaletteGlyphs(*lines);
}

}  // namespace

ParameterStore::ParameterStore(const Folders& folders, Parameters& parameters, MessageBox& messages)
    : folders_(folders), parameters_(parameters), messages_(messages) {}

void ParameterStore::LoadAll() {
    parameters_.Chars = ReadCharTable(folders_.LibDir / CharFileName);
    parameters_.PaletteGlyphs = ReadPaletteGlyphs(folders_.LibDir / PaletteFileName);
    const Bytes scales = ReadRecords(ScalesFileName);
    // Only noted here, for ReportDamaged to show later; the scales are decoded all the same.
    if (AnnouncesTooManyScales(scales)) damaged_.push_back(folders_.LibDir / ScalesFileName);
    parameters_.Scales = DecodeScales(scales);
    LoadModes();
    FileOp(OpLoadVariants);
    FileOp(OpLoadPrefs);
}

void ParameterStore::ReportDamaged() {
    // The list is emptied before the first box appears, so a further call does not report the same
    // files again.
    for (const Path& file : std::exchange(damaged_, {})) messages_.ReportFile(FormText::DamagedParameters, file);
}

bool ParameterStore::FileOp(FileOperation operation) {
    switch (operation) {
        case OpSavePrefs: return Write(PrefsFileName, EncodePrefs(parameters_.Prefs));
        case OpSaveVariants: return Write(VariantsFileName, EncodeVariants(parameters_.VariantTable));
        case OpSaveMode: return Write(ModesFileName, EncodeModes(parameters_.ModeRecs));
        case OpSaveAttractions: return Write(AttractionsFileName, EncodeAttractions(parameters_.AttractionRecs));
        case OpLoadPrefs:
            // Loading has no failure to return: unreadable content gives way to empty or factory
            // content, and the result is true.
            parameters_.Prefs = DecodePrefs(ReadPrefs());
            PrefsLoaded();
            break;
        case OpLoadVariants:
            parameters_.VariantTable = DecodeVariants(ReadRecords(VariantsFileName));
            VariantsLoaded();
            break;
    }
    return true;
}

bool ParameterStore::SavePageSetup(const PageSetup& setup) {
    return Write(PageSetupFileName, EncodePageSetup(setup));
}

std::optional<PageSetup> ParameterStore::LoadPageSetup() {
    const Path file = folders_.LibDir / PageSetupFileName;
    auto setup = DecodePageSetup(ReadFile(file).value_or(Bytes{}));
    // The missing setup is also returned as nothing, so the caller has to keep what it has.
    if (!setup) messages_.ReportFile(FormText::DamagedParameters, file);
    return setup;
}

bool ParameterStore::RestoreFactoryFiles() {
    std::string failed;
    for (const char* name : FactoryFileNames) {
        const auto factory = ReadFile(folders_.CopyDir / name);
        // A failure does not stop the loop; the remaining files are still restored, and the failed
        // names are gathered as in "Mix.Par, Prefs.Par".
        if (!factory || !ReplaceFile(folders_.LibDir / name, *factory))
            failed += (failed.empty() ? "" : ", ") + std::string(name);
    }
    // Read again even after failures, and before the message, so that memory matches the files
    // while the box waits. The character table, scales and palette are not read again here.
    LoadModes();
    FileOp(OpLoadVariants);
    FileOp(OpLoadPrefs);
    if (!failed.empty()) messages_.ReportFile(FormText::CannotRestore, failed);
    return failed.empty();
}

Bytes ParameterStore::ReadRecords(const char* name) const {
    const Path file = folders_.LibDir / name;
    // An empty file and none at all read the same, so it is no failure if it cannot be made.
    if (!FileExists(file)) static_cast<void>(ReplaceFile(file, {}, Durability::Scratch));
    return ReadFile(file).value_or(Bytes{});
}

// No preferences at all would mean black ink on black paper.
Bytes ParameterStore::ReadPrefs() const {
    const Bytes stored = ReadRecords(PrefsFileName);
    // The factory content is only read, not written into the empty file; that file fills when the
    // preferences are next saved.
    return stored.empty() ? ReadFile(folders_.CopyDir / PrefsFileName).value_or(Bytes{}) : stored;
}

bool ParameterStore::Write(const char* name, const Bytes& content) {
    const Path file = folders_.LibDir / name;
    if (ReplaceFile(file, content)) return true;
    messages_.ReportFile(FormText::CannotWrite, file);
    return false;
}

void ParameterStore::LoadModes() {
    parameters_.ModeRecs = DecodeModes(ReadRecords(ModesFileName));
    // The modes must be stored first, as LastChantMode() is asked of the parameters just loaded
    // and sets the number of records. ModesLoaded follows when both lists are in place, so its
    // handlers do not see new modes with old attractions.
    parameters_.AttractionRecs = DecodeAttractions(ReadRecords(AttractionsFileName), parameters_.LastChantMode());
    ModesLoaded();
}

}  // namespace zentrova
