/*
 * Renders the cue and audition files from the tables in a recipe folder and writes them beneath a
 * program folder.
 */
#include <iostream>

#include "Auditions.h"
#include "Cues.h"
#include "common/Folders.h"

int main(int argc, char** argv) {
    using namespace zentrova;
    // The program's own name counts too, so two folders give an argc of 3.
    if (argc != 3) {
        std::cerr << "usage: make_sounds RECIPE_FOLDER PROGRAM_FOLDER\n";
        return 2;
    }
    return RunTool([recipes = Path(argv[1]), folders = Folders{argv[2]}] {
        for (const auto& [name, wav] : MakeCues(ReadTable(recipes / "cues.txt"), ReadTable(recipes / "timbres.txt"))) {
            WriteOutput(folders.SoundsDir / (name + ".wav"), wav);
        }
        WriteOutput(folders.LibDir / "test.mid", DrumAudition());
        WriteOutput(folders.LibDir / "Instr.mid", InstrumentAudition(ReadTable(recipes / "phrase.txt")));
    });
}
