#pragma once

#include <stdexcept>
#include <vector>

#include "common/Folders.h"
#include "core/MessageBox.h"
#include "core/PageSetup.h"
#include "core/Parameters.h"

namespace zentrova {

// A file without which the program cannot start is missing or damaged.
struct StartupFault : std::runtime_error {
    explicit StartupFault(const Path& file) : std::runtime_error(file.string()) {}
};

enum FileOperation {
    OpSavePrefs = 4,
    OpLoadPrefs = 5,
    OpSaveVariants = 6,
    OpLoadVariants = 7,
    OpSaveMode = 12,
    OpSaveAttractions = 14
};

// Reads and writes the parameter files of the `Lib` folder. Every failure after the start is reported to the user.
class ParameterStore {
public:
    ParameterStore(const Folders& folders, Parameters& parameters, MessageBox& messages);

    // Throws a StartupFault without the character file or the palette file. Any other that is missing is made, empty.
    void LoadAll();
    // Names the files that the start read although they are damaged, once the window shows.
    void ReportDamaged();

    bool FileOp(FileOperation operation);

    bool SavePageSetup(const PageSetup& setup);
    std::optional<PageSetup> LoadPageSetup();

    // Copies the factory files over the user's, and takes up at once those that this program writes itself, so that a
    // later save cannot undo the restore. The others take effect at the next start.
    bool RestoreFactoryFiles();

    // The tables in memory have been read anew.
    Event<> PrefsLoaded;
    Event<> VariantsLoaded;
    Event<> ModesLoaded;

private:
    Bytes ReadRecords(const char* name) const;
    Bytes ReadPrefs() const;
    bool Write(const char* name, const Bytes& content);
    void LoadModes();

    const Folders& folders_;
    Parameters& parameters_;
    MessageBox& messages_;
    std::vector<Path> damaged_;
};

}  // namespace zentrova
