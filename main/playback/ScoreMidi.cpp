/*
 * Turns a performance into a MIDI file: a melody track and, if the settings ask for them, an ison
 * track and a metronome track. Each track is built on its own, and they agree in time because all
 * convert the same performance times to ticks. Pitches in moria become a key and a bend, and texts
 * are recoded on their way into a track.
 */
#include "playback/ScoreMidi.h"

#include "common/MidiBytes.h"
#include "common/Text.h"

namespace zentrova {
namespace {

// A beat is two quarter notes here, and the tempo given to MidiFile in Make_MIDI relies on the
// same ratio.
constexpr int TicksPerBeat = 2 * TicksPerQuarter;
// This program sings the name of the key that is struck, so the key must be the degree's own.
constexpr int NoteNamesProgram = 127;
constexpr int WidestBend = 2 * MoriaPerSemitone;

// Ticks are always counted from the start, so that no rounding adds up and the tracks stay together.
long long Ticks(long long time) {
    return time * TicksPerBeat / Beat;
}

long long NearestTicks(long long time) {
    // Adding half the divisor rounds to the nearest tick: 10.6 ticks give 11 here, but 10 in
    // Ticks.
    return (time * TicksPerBeat + Beat / 2) / Beat;
}

// The texts of the file are in the older Greek code page, 737.
std::string OemText(std::string text) {
    // Built once, on the first call. Bytes that no call of place covers map to themselves, so
    // plain Latin text passes unchanged.
    static const auto table = [] {
        std::array<char, 256> codes{};
        for (int code = 0; code < std::ssize(codes); ++code) codes[code] = static_cast<char>(code);
        const auto place = [&codes](std::string_view letters, int code) {
            for (const unsigned char letter : Ansi(letters)) codes[letter] = static_cast<char>(code++);
        };
        // Codes are given out in sequence, so the order of the letters is the code page's own:
        // capital alpha gets 0x80 and small alpha 0x98. Small omega is missing here because it
        // starts the next run, at 0xE0.
        place("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψ", 0x80);
        place("ωάέήϊίόύϋώΆΈΉΊΌΎΏ", 0xE0);
        place("ΪΫ", 0xF4);
        return codes;
    }();
    // Without the cast, a Greek letter could be a negative char and index before the table.
    for (char& letter : text) letter = table[static_cast<unsigned char>(letter)];
    return text;
}

// Unlike the note box, the file always bends away from zero.
TemperedPitch Split(int moria) {
    return {moria / MoriaPerSemitone, moria % MoriaPerSemitone};
}

const char* BendMark(int deviation) {
    return deviation > 0 ? "`" : deviation < 0 ? "," : "";
}

// The bend starts at zero, since notes that lie exactly on a key write no bend of their own.
MidiTrack OpenTrack(int channel, int program, const TitleRecord& title) {
    MidiTrack track(channel);
    track.Program(program);
    track.Bend(0);
    track.Name(OemText(Trim(title.Text)));
    return track;
}

// Good for one use: Write moves the finished track out. The document, parameters and settings are
// held by reference and must outlive the writer.
class MelodyWriter {
public:
    MelodyWriter(const Document& document, const Parameters& parameters, const MidiSettings& settings)
        : document_(document),
          parameters_(parameters),
          settings_(settings),
          track_(OpenTrack(settings.MelodyChannel, document.MelodyProgram, document.Setup.Titles[TitleSlot::Title])) {}

    Bytes Write(const Performance& performance) && {
        for (const SegEntry& entry : performance.Seg) {
            // The difference of two absolute positions, not a converted length. Three successive
            // notes of 10.4 ticks end at 10, 20 and 31, so they get 10, 10 and 11 ticks.
            const int ticks = static_cast<int>(Ticks(entry.EndTime) - Ticks(entry.StartTime()));
            if (entry.Pitch == 0) {
                WriteRest(ticks);
            } else {
                WriteNote(entry, ticks, Syllable(entry, &entry == &performance.Seg.front()));
            }
        }
        return std::move(track_).Finish();
    }

private:
    // An initial letter is written as an inline text before the first neume.
    std::string Syllable(const SegEntry& entry, bool opensPiece) const {
        const std::string& own = document_.Score[entry.Cell].Syllable;
        const ScoreChar& before = document_.Score[entry.Cell - 1];
        if (!opensPiece || before.Code != Glyph::InlineText) return Trim(own);
        return Trim(FitField(Trim(before.Syllable) + own, SyllableLength));
    }

    // With the note names program, the key is that of the scale degree and the bend makes up the
    // rest. A pitch one and a half semitones above its degree's key keeps that key; at two and a
    // half the bend would be too wide, and the nearer key from Split is used.
    TemperedPitch KeyOf(const SegEntry& entry) const {
        const int moria = entry.Pitch + entry.PitchShift;
        const ScaleTable& scales = parameters_.Scales;
        if (document_.MelodyProgram == NoteNamesProgram && scales.Has(entry.Scale) &&
            InRange(entry.ScaleDegree, 1, DegreeCount)) {
            const int note = scales.Scales[entry.Scale].Notes[entry.ScaleDegree];
            const int deviation = moria - note * MoriaPerSemitone;
            if (std::abs(deviation) <= WidestBend) return {note, deviation};
        }
        return Split(moria);
    }

    void WriteRest(int ticks) {
        track_.Bend(0);
        track_.Wait(ticks);
        track_.Bend(0);
    }

    void WriteNote(const SegEntry& entry, int ticks, const std::string& syllable) {
        constexpr int shortestVibratoNote = 75, firstPetaste = 3;
        // Ornament packs three things into one number: 1000 or more asks for a long vibrato, the
        // hundreds and tens are a steady modulation depth, and the last digit marks a petaste. So
        // 1250 is a vibrato on a long enough note but depth 25 on a shorter one, and 43 is a
        // petaste, or depth 4 when that setting is off.
        const bool vibrato = entry.Ornament >= 1000 && entry.Duration >= shortestVibratoNote;
        const bool petaste = !vibrato && settings_.Petaste && entry.Ornament % 10 >= firstPetaste;
        const int depth = vibrato || petaste ? 0 : entry.Ornament % 1000 / 10;
        // The gap is taken out of the note's own time, so the next note is not delayed: 480 ticks
        // with a gap of 20 sound for 460. A tied note has no gap.
        const int gap = entry.Tie ? 0 : std::min(settings_.SyllableGap, ticks);
        const TemperedPitch key = KeyOf(entry);

        if (depth > 0) track_.Modulation(depth);
        // The volume setting is subtracted, so a larger one makes the melody quieter.
        track_.NoteOn(key.Note + settings_.Transpose, entry.Velocity - settings_.MelodyVolume);
        if (const std::string lyric = syllable + BendMark(key.Deviation); !lyric.empty()) track_.Lyric(OemText(lyric));
        if (key.Deviation != 0) track_.Bend(key.Deviation);
        if (vibrato) {
            Modulate(ticks - gap, PlaySetting::VibratoDepth, PlaySetting::VibratoLength, Place::Middle);
        } else if (petaste) {
            Modulate(ticks - gap, PlaySetting::PetasteDepth, PlaySetting::PetasteLength, Place::Opening);
        } else {
            track_.Wait(ticks - gap);
        }
        if (depth > 0) track_.Modulation(0);
        track_.NoteOff(key.Note + settings_.Transpose);
        track_.Wait(gap);
        // Later notes on an exact key rely on finding the bend back at zero.
        if (key.Deviation != 0) track_.Bend(0);
    }

    enum class Place { Opening, Middle };

    void Modulate(int sounding, PlaySetting depth, PlaySetting length, Place place) {
        // The three waits add up to sounding whatever the length setting. With 100 ticks sounding
        // and a length of 40, Middle waits 30, 40 and 30, and Opening 0, 40 and 60.
        const int modulated = std::clamp(parameters_.Prefs.Value(length), 0, sounding);
        const int lead = place == Place::Middle ? (sounding - modulated) / 2 : 0;
        track_.Wait(lead);
        track_.Modulation(parameters_.Prefs.Value(depth));
        track_.Wait(modulated);
        track_.Modulation(0);
        track_.Wait(sounding - modulated - lead);
    }

    const Document& document_;
    const Parameters& parameters_;
    const MidiSettings& settings_;
    MidiTrack track_;
};

// Each ison is held from the note that carries its sign to the next such note. One that stops is a silent note.
Bytes IsonTrack(const Performance& performance, const Document& document, const Texts& texts,
                const MidiSettings& settings) {
    MidiTrack track = OpenTrack(settings.IsonChannel, settings.IsonProgram, document.Setup.Titles[TitleSlot::Subtitle]);
    const auto changes = [](const SegEntry& entry) { return entry.IsonState != IsonChange::None; };
    const auto end = performance.Seg.end();
    auto entry = std::ranges::find_if(performance.Seg, changes);
    if (entry != end) track.Wait(NearestTicks(entry->StartTime()));
    while (entry != end) {
        // Without a further change, next is the end and the ison lasts to the close of the final
        // entry.
        const auto next = std::find_if(entry + 1, end, changes);
        // A stopped ison has pitch 0, and a negative shift would take it below the lowest key.
        const TemperedPitch key = Split(std::max(entry->IsonPitch + entry->PitchShift, 0));
        track.NoteOn(key.Note + settings.Transpose,
                     entry->IsonVelocity == 0 ? 0 : entry->IsonVelocity - settings.IsonVolume);
        track.Lyric(OemText(texts.NoteName(key.Note) + BendMark(key.Deviation)));
        if (key.Deviation != 0) track.Bend(key.Deviation);
        // Both ends are rounded from the start of the piece, so rounding errors do not build up
        // from one ison to the next.
        track.Wait(NearestTicks((next - 1)->EndTime) - NearestTicks(entry->StartTime()));
        track.NoteOff(key.Note + settings.Transpose);
        if (key.Deviation != 0) track.Bend(0);
        entry = next;
    }
    return std::move(track).Finish();
}

// Pick-up strikes come first, then whole measures until the performance is covered. With eighths,
// each strike lasts half a beat and twice as many are counted.
Bytes MetronomeTrack(const Performance& performance, const Metronome& metronome, const MidiSettings& settings) {
    constexpr int drumKit = 20, pickUpVelocity = 64, plainVelocity = 60;
    // More than any score of real notes lasts.
    constexpr long long mostBeats = 200000;
    const int perBeat = metronome.Eighths ? 2 : 1;
    MidiTrack track(DrumChannel);
    const auto strike = [&](int note, int velocity) {
        track.NoteOn(note, velocity);
        track.Wait(TicksPerBeat / perBeat);
        track.NoteOff(note);
    };

    track.Program(drumKit);
    for (int beat = 0; beat < metronome.PickUp(); ++beat) strike(0, pickUpVelocity);
    const long long beats =
        perBeat * std::min(performance.Entry(performance.EntryCount() - 1).EndTime / Beat, mostBeats);
    const int length = metronome.MetroLen();
    // Only whole measures are written, so the last may run past the melody: 10 beats in measures
    // of 4, with no pick-up, give 12 strikes. A length of zero must skip the loop, which would
    // otherwise never advance.
    for (long long beat = metronome.PickUp(); length > 0 && beat <= beats - metronome.PickUp(); beat += length) {
        for (int cell = 1; cell <= length; ++cell)
            strike(metronome.MetroTable[cell], plainVelocity - settings.MetroVolume);
    }
    return std::move(track).Finish();
}

}  // namespace

Bytes Make_MIDI(const Performance& performance, const Document& document, const Parameters& parameters,
                const Texts& texts, const MidiSettings& settings) {
    std::vector<Bytes> tracks;
    tracks.push_back(MelodyWriter(document, parameters, settings).Write(performance));
    if (settings.Ison) tracks.push_back(IsonTrack(performance, document, texts, settings));
    if (settings.Metronome) tracks.push_back(MetronomeTrack(performance, document.Metronome, settings));
    // A quarter note of the file is half a beat.
    return MidiFile(settings.TempoUnit * 1000 * Beat / 2, tracks);
}

}  // namespace zentrova
