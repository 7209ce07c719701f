#include "support/MidiNotes.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "support/Process.h"

namespace zentrova {
namespace {

Words Fields(const std::string& line) {
    Words fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream >> std::ws, field, ',');) fields.push_back(field);
    return fields;
}

}  // namespace

std::vector<MidiNote> ReadMidiNotes(const Path& file, int track) {
    Process midicsv({"midicsv", file});
    std::vector<MidiNote> notes;
    bool sounding = false;
    for (std::string line; !(line = midicsv.ReadLine()).empty();) {
        const Words fields = Fields(line);
        const auto number = [&fields](int field) { return std::stoi(fields.at(field)); };
        const std::string& event = fields.at(2);
        if (event == "End_of_file") return notes;
        if (event.starts_with("Unknown")) break;
        if (number(0) != track) continue;
        if (event == "Note_on_c") {
            notes.push_back({.Start = number(1), .Moria = 6 * number(4), .Velocity = number(5), .Channel = number(3)});
            sounding = true;
        }
        if (!sounding) continue;
        MidiNote& note = notes.back();
        if (event == "Pitch_bend_c") note.Moria += static_cast<int>(std::lround((number(4) - 8192) / 682.5));
        if (event == "Lyric_t") note.Lyric = line.substr(line.find('"'));
        if (event == "Control_c") note.Modulations.insert(note.Modulations.end(), {number(1), number(5)});
        if (event == "Note_off_c") note.End = number(1);
        sounding = event != "Note_off_c";
    }
    throw std::runtime_error("midicsv cannot read " + file.string());
}

}  // namespace zentrova
