/*
 * Turns the text that midicsv prints for a MIDI file into the notes of one track. Each line is
 * split at its commas and checked, and then either begins a note, adds to the one sounding or ends
 * it.
 */
#include "support/MidiNotes.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "support/Process.h"

namespace zentrova {
namespace {

// Quoted text is split at its commas too, so a lyric has to be taken from the whole line.
Words Fields(const std::string& line) {
    Words fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream >> std::ws, field, ',');) fields.push_back(field);
    return fields;
}

// The values of a channel's event follow its track, time, name and channel. A bend's two bytes are listed as one
// number.
bool HasDataBytes(const Words& fields) {
    if (!fields.at(2).ends_with("_c")) return true;
    const int limit = fields[2] == "Pitch_bend_c" ? 128 * 128 : 128;
    return std::all_of(fields.begin() + 4, fields.end(),
                       [limit](const std::string& value) { return std::stoi(value) < limit; });
}

}  // namespace

std::vector<MidiNote> ReadMidiNotes(const Path& file, int track) {
    Process midicsv({"midicsv", file});
    std::vector<MidiNote> notes;
    bool sounding = false;
    int program = 0;
    // An empty line stands for the end of the output. Reaching it before End_of_file means that
    // midicsv gave up, and the loop falls through to the exception.
    for (std::string line; !(line = midicsv.ReadLine()).empty();) {
        const Words fields = Fields(line);
        const auto number = [&fields](int field) { return std::stoi(fields.at(field)); };
        const std::string& event = fields.at(2);
        if (event == "End_of_file") return notes;
        // Comes before the track is compared, so a bad byte in another track also refuses the
        // file.
        if (event.starts_with("Unknown") || !HasDataBytes(fields)) break;
        if (number(0) != track) continue;
        if (event == "Program_c") program = number(4);
        if (event == "Note_on_c") {
            notes.push_back({.Start = number(1),
                             .Key = number(4),
                             .Moria = 6 * number(4),
                             .Velocity = number(5),
                             .Channel = number(3),
                             .Program = program});
            sounding = true;
        }
        // Bends, lyrics and controls outside a note are passed over, such as a bend reset after
        // the note's end.
        if (!sounding) continue;
        MidiNote& note = notes.back();
        // 8192 is no bend, and 682.5 steps make one moria: 10922 gives 2730 / 682.5 = 4, so key 60
        // comes to 364.
        if (event == "Pitch_bend_c") note.Moria += static_cast<int>(std::lround((number(4) - 8192) / 682.5));
        // Runs from the first quotation mark to the end of the line, so the quotation marks are
        // kept.
        if (event == "Lyric_t") note.Lyric = line.substr(line.find('"'));
        if (event == "Control_c") note.Modulations.insert(note.Modulations.end(), {number(1), number(5)});
        if (event == "Note_off_c") note.End = number(1);
        sounding = event != "Note_off_c";
    }
    throw std::runtime_error("midicsv cannot read " + file.string());
}

}  // namespace zentrova
