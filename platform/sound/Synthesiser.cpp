/*
 * Renders MIDI events to sound with FluidSynth, loaded at run time, and a sound font found on the
 * system. Each of the song's channels has four lanes, channels of the synthesiser, and moves on to
 * the next when it strikes a note with none held. Programs and bends are remembered per channel
 * and handed to a lane as it is taken, while controllers go to all four at once. The class has no
 * lock; the mixer calls it under its own.
 */
#include "platform/sound/Synthesiser.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <bitset>

#include "platform/sound/SharedLibrary.h"

namespace zentrova {
namespace {

// Tried in this order; the first that loads is used.
constexpr std::array Banks{"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                           "/usr/share/soundfonts/default.sf2"};
constexpr double Gain = 2.4;
constexpr int BendCentre = 8192;
// The notes of a channel take turns on this many of the synthesiser's own, so that a note dying away keeps its
// pitch when the next one is bent differently.
constexpr int Lanes = 4;

struct Controller {
    int Number;
    int Initial;
};
constexpr Controller Modulation{1, 0}, Volume{7, 100}, Pan{10, 64}, Expression{11, 127}, Sustain{64, 0}, Reverb{91, 30};
// The only controllers passed on; Send ignores the others. The second number of each is the value
// that Release restores.
constexpr std::array Controllers{Modulation, Volume, Pan, Expression, Sustain, Reverb};

// The last programs stand for sung sounds, where the bank has its sound effects.
int BankProgram(int program) {
    // Only these seven are replaced; program 121 and all below 120 stay as they are. For example,
    // 124 becomes 54.
    constexpr int terirem = 120, vowelA = 122, vowelU = 123, vowelE = 124, vowelI = 125, vowelO = 126, noteNames = 127;
    constexpr int choirAahs = 52, voiceOohs = 53, synthVoice = 54, soloVoice = 85;
    switch (program) {
        case vowelA: return choirAahs;
        case vowelE:
        case vowelI: return synthVoice;
        case vowelU:
        case vowelO: return voiceOohs;
        case terirem:
        case noteNames: return soloVoice;
        default: return program;
    }
}

struct FluidLibrary : SharedLibrary {
    FluidLibrary() : SharedLibrary("libfluidsynth.so.3") {}

    ZENTROVA_IMPORT(fluid_set_log_function);
    ZENTROVA_IMPORT(fluid_audio_driver_register);
    ZENTROVA_IMPORT(new_fluid_settings);
    ZENTROVA_IMPORT(delete_fluid_settings);
    ZENTROVA_IMPORT(fluid_settings_setint);
    ZENTROVA_IMPORT(fluid_settings_setnum);
    ZENTROVA_IMPORT(new_fluid_synth);
    ZENTROVA_IMPORT(delete_fluid_synth);
    ZENTROVA_IMPORT(fluid_is_soundfont);
    ZENTROVA_IMPORT(fluid_synth_sfload);
    ZENTROVA_IMPORT(fluid_synth_noteon);
    ZENTROVA_IMPORT(fluid_synth_noteoff);
    ZENTROVA_IMPORT(fluid_synth_cc);
    ZENTROVA_IMPORT(fluid_synth_program_change);
    ZENTROVA_IMPORT(fluid_synth_pitch_bend);
    ZENTROVA_IMPORT(fluid_synth_all_notes_off);
    ZENTROVA_IMPORT(fluid_synth_all_sounds_off);
    ZENTROVA_IMPORT(fluid_synth_write_float);
};

class FluidSynthesiser : public Synthesiser, FluidLibrary {
public:
    ~FluidSynthesiser() override {
        // The synthesiser goes before the settings it was made from. Either may be null after a
        // failed start.
        if (synth_) delete_fluid_synth(synth_);
        if (settings_) delete_fluid_settings(settings_);
    }

    bool Start() {
        if (!IsComplete()) return false;
        // Without a log function FluidSynth prints nothing.
        for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
        // An empty list, ended by the null: the mixer fetches the frames itself, so no driver of
        // FluidSynth's is needed.
        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);

        settings_ = new_fluid_settings();
        if (!settings_) return false;
        fluid_settings_setnum(settings_, "synth.sample-rate", FramesPerSecond);
        fluid_settings_setnum(settings_, "synth.gain", Gain);
        // 16 channels of 4 lanes make 64.
        fluid_settings_setint(settings_, "synth.midi-channels", SongChannels * Lanes);
        fluid_settings_setint(settings_, "synth.polyphony", 96);
        fluid_settings_setint(settings_, "synth.lock-memory", 0);
        // Samples are read when a program is selected, not all with the bank, which keeps loading
        // short and memory small.
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        // A chorus would blur the small intervals.
        fluid_settings_setint(settings_, "synth.chorus.active", 0);
        synth_ = new_fluid_synth(settings_);
        // True only with a bank loaded. On failure the destructor clears up whatever was made.
        return synth_ && std::ranges::any_of(Banks, [this](const char* bank) {
                   return fluid_is_soundfont(bank) && fluid_synth_sfload(synth_, bank, 1) != FLUID_FAILED;
               });
    }

    void Send(const SongEvent& event) override {
        Channel& channel = channels_[event.Channel];
        switch (event.Kind) {
            case SongEvent::Type::NoteOn:
                // The lane changes only while no key is held, so the notes of a chord share one
                // and each release finds the lane of its strike.
                if (channel.Held.none()) TakeNextLane(event.Channel);
                // Keys must be below 128, or the bitset throws; ReadSong lets no larger data byte
                // through.
                channel.Held.set(event.First);
                fluid_synth_noteon(synth_, LaneOf(event.Channel), event.First, event.Second);
                break;
            case SongEvent::Type::NoteOff:
                channel.Held.reset(event.First);
                fluid_synth_noteoff(synth_, LaneOf(event.Channel), event.First);
                break;
            case SongEvent::Type::Bend:
                // 64 and 0 give 64 * 128 = 8192, the centre.
                channel.Bend = event.Second << 7 | event.First;
                // With no key held the bend is only remembered: sent now, it would move the pitch
                // of notes dying away on this lane.
                if (channel.Held.any()) fluid_synth_pitch_bend(synth_, LaneOf(event.Channel), channel.Bend);
                break;
            case SongEvent::Type::Controller:
                if (std::ranges::count(Controllers, event.First, &Controller::Number) > 0) {
                    SetController(event.Channel, event.First, event.Second);
                }
                break;
            // Takes effect when the channel next changes lanes, not on notes still held.
            case SongEvent::Type::Program: channel.Program = BankProgram(event.First); break;
        }
    }

    void Release() override {
        for (int number = 0; number < SongChannels; ++number) {
            // Everything starts afresh but the turn, so the next passage takes a new lane and
            // leaves the ringing notes alone.
            channels_[number] = {.Turn = channels_[number].Turn};
            for (const Controller& controller : Controllers) {
                SetController(number, controller.Number, controller.Initial);
            }
        }
        // Comes after the controllers, as a sustain pedal still down would hold the notes on.
        fluid_synth_all_notes_off(synth_, AllChannels);
    }

    void Silence() override { fluid_synth_all_sounds_off(synth_, AllChannels); }

    void Render(SoundBlock block) override {
        if (block.empty()) return;
        // Left and right go to the same array, from float 0 and float 1 in steps of two. This
        // relies on SoundFrame being just two floats, left first.
        fluid_synth_write_float(synth_, static_cast<int>(block.size()), block.data(), 0, 2, block.data(), 1, 2);
    }

private:
    // FluidSynth takes -1 for all channels.
    static constexpr int AllChannels = -1;

    struct Channel {
        int Turn = 0;
        int Program = 0;
        int Bend = BendCentre;
        std::bitset<SongKeys> Held;
    };

    // Channel 3 on turn 2 is 3 + 2 * 16 = 35.
    int LaneOf(int number) const { return number + channels_[number].Turn * SongChannels; }

    // The drums stay on their one channel, with the standard kit.
    void TakeNextLane(int number) {
        if (number == SongDrumChannel) return;
        Channel& channel = channels_[number];
        channel.Turn = (channel.Turn + 1) % Lanes;
        // The lane may still have the program and bend of its last turn, so both are set before
        // the note is struck.
        fluid_synth_program_change(synth_, LaneOf(number), channel.Program);
        fluid_synth_pitch_bend(synth_, LaneOf(number), channel.Bend);
    }

    void SetController(int number, int controller, int value) {
        // All lanes get the value, so that a change also reaches notes dying away and holds on the
        // lanes taken later.
        for (int turn = 0; turn < Lanes; ++turn)
            fluid_synth_cc(synth_, number + turn * SongChannels, controller, value);
    }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::array<Channel, SongChannels> channels_;
};

}  // namespace

// Null if the library, one of its functions or every bank is missing, in which case Audio lets the
// clock carry the music.
std::unique_ptr<Synthesiser> Synthesiser::Load() {
    auto synthesiser = std::make_unique<FluidSynthesiser>();
    if (!synthesiser->Start()) return nullptr;
    return synthesiser;
}

}  // namespace zentrova
