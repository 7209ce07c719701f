/*
 * Keeps the names of the General MIDI programs in sixteen families of eight, and copies them into
 * two list boxes. A program's place in the table is its number, so the order of families and names
 * must stay as it is.
 */
#include "playback/Instruments.h"

#include <array>

#include "platform/CodePage.h"

namespace zentrova {
namespace {

// Each family needs all eight names. A shorter list would still compile, but leave null pointers
// for the loop below to turn into text.
struct Family {
    const char* Name;
    std::array<const char*, ProgramsPerFamily> Programs;
};

// The starred programs are sung sounds, in the place of the usual sound effects.
// clang-format off
constexpr std::array<Family, 16> Families{{
    {"Piano", {"Acoustic Piano", "Bright Acoustic Piano", "Electric Grand  Piano", "Honky-Tonk Piano",
        "Electric Piano A", "Electric Piano B", "Harpsichord", "Clavinet"}},
    {"Chrom. Percussion", {"Celeste", "Glockenspiel", "Music.Box", "Vibraphone", "Marimba", "Xylophone",
        "Tubular Bells", "Dulcimer"}},
    {"Organ", {"Drawbar Organ", "Percussive Organ", "Rock Organ", "Church Organ", "Reed Organ", "Accordion",
        "Harmonica", "Tango Accordion"}},
    {"Guitar", {"Nylon Stringed Guitar", "Acoustic Guitar (steel", "Electric Guitar (jazz)", "Electric Guitar (clean)",
        "Electric Guitar (muted)", "Overdriven Guitar", "Distortion Guitar", "Guitar Harmonics"}},
    {"Bass", {"Acoustic Bass", "Electric Bass", "Picked Bass", "Fretless Bass", "Slap Bass A", "Slap Bass B",
        "Synth Bass A", "Synth Bass B"}},
    {"Strings", {"Violin", "Viola", "Cello", "Contrabass", "Tremelo Strings", "Pizzicato Strings", "Orchestral Harp",
        "Timpani"}},
    {"Ensemble", {"String Ensemble A", "String Ensemble B", "Synth Strings A", "Synth Strings B", "Choir Aahs",
        "Voice Oohs", "Synth Voice", "Orchestra Hit"}},
    {"Brass", {"Trumpet", "Trombone", "Tuba", "Muted Trumpet", "French Horn", "Brass Section", "Synth Brass A",
        "Synth Brass B"}},
    {"Reed", {"Soprano Saxophone", "Alto Saxophone", "Tenor", "Baritone Saxophone", "Oboe", "English Horn", "Bassoon",
        "Clarinet"}},
    {"Pipe", {"Piccolo", "Flute", "Recorder", "Pan Flute", "Blown Bottle", "Shakuhachi", "Whistle", "Ocarina"}},
    {"Synth Lead", {"Square Wave Synth", "Shawtooth Wave Synth", "Synth Calliope", "Chiff Lead", "Charang Lead",
        "Voice Lead", "Fifth Lead", "Bass and Lead"}},
    {"Synth Pad", {"New Age Pad", "Warm Pad", "PolySynth Pad", "Choir Pad", "Bowed Pad", "Metallic Pad", "Halo Pad",
        "Sweep Pad"}},
    {"Synth Effects", {"Rain FX", "Soundtrack FX", "Crystal FX", "Atmosphere FX", "Brightness FX", "Goblins FX",
        "Echo Sweep FX", "SciFi FX"}},
    {"Ethnic", {"Sitar", "Panjo", "Shamisen", "Koto", "Kalimba", "BagPipe", "Fiddle", "Shanai"}},
    {"Percussive", {"Tinkle Bell", "Agogo", "Steel Drums", "Wood Block", "Taiko Drum", "Melodic Tom", "Synth Drum",
        "Reverse Cymbal"}},
    {"Sound Effects", {"* Τεριρεμ", "Breath Noise", "* Ααααα", "* Uuuu...", "* Εεεεε...", "* Ιιιιιι...", "* Οοοο...",
        "* ΠΑΡΑΛΑΓΗ"}},
}};
// clang-format on

}  // namespace

void ListInstruments(ListBox& families, ListBox& programs) {
    constexpr std::size_t numberWidth = 3;
    for (const Family& family : Families) {
        families.AddItem(std::string(" ") + family.Name);
        for (const char* name : family.Programs) {
            // The count before adding is the new item's number, from 0 to 127, which is right only
            // if the list starts empty. Number 42 is the third name of the sixth family, Cello, as
            // 42 = 5 * 8 + 2.
            const std::string number = std::to_string(programs.ListCount());
            // Dots fill the number to three places: "..7", ".42", "127". A fourth digit would make
            // the unsigned subtraction wrap round. The names go through Ansi because the last
            // family has Greek letters; the family names are plain ASCII and are added as they
            // are.
            programs.AddItem(std::string(numberWidth - number.size(), '.') + number + "  " + Ansi(name));
        }
    }
}

}  // namespace zentrova
