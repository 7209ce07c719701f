/*
 * Plays cues and music and keeps the music's position. Audio passes its calls to Parts, which
 * gives the sound to a Mixer that Speakers plays from. No timer runs here: Follow works out the
 * position, and whether the end is reached, when a caller asks. The mixer's position counts while
 * the device moves the music; otherwise the clock does, so music also ends where it cannot be
 * heard.
 */
#include "platform/sound/Audio.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/Files.h"
#include "platform/sound/Speakers.h"

namespace zentrova {
namespace {

using RealTime = std::chrono::steady_clock;

// Music that has not moved for this many milliseconds goes on without the device.
constexpr long long LongestStall = 3000;
// Caps both the sleep for a waiting cue and the one at destruction: a cue of 5000 ms holds the
// thread for 1000.
constexpr long long LongestCueWait = 1000;

}  // namespace

class Audio::Parts {
public:
    Parts(Output output, Clock clock) : audible_(output == Output::Speakers), clock_(std::move(clock)) {}
    // A program's parting cue is heard to its end.
    ~Parts() { std::this_thread::sleep_until(cueEnd_); }

    void PlayCue(const Path& wav, SoundFlags flags) {
        if (!audible_) return;
        Wave wave = ReadWave(ReadFile(wav).value_or(Bytes{})).value_or(Wave{});
        const std::chrono::milliseconds length(std::min(wave.Milliseconds(), LongestCueWait));
        // Only a device whose last opening worked is waited for. Otherwise, and for a loop,
        // cueEnd_ is a default time point and the sleeps return at once.
        const bool heard = speakers_.CurrentState() == Speakers::State::Working;
        cueEnd_ = heard && flags != SoundFlags::Loop ? RealTime::now() + length : RealTime::time_point();
        mixer_->PlayCue(std::move(wave), flags == SoundFlags::Loop);
        speakers_.Wake();
        if (flags == SoundFlags::Wait) std::this_thread::sleep_until(cueEnd_);
    }

    void LoadBank() {
        // The thread is joined only at destruction, so it stays joinable after its work is done
        // and the bank is loaded at most once.
        if (!audible_ || bankLoader_.joinable()) return;
        bankLoader_ = std::jthread([this] {
            auto synthesiser = Synthesiser::Load();
            bankMissing_ = !synthesiser;
            if (synthesiser) mixer_->SetSynthesiser(std::move(synthesiser));
        });
    }

    void Load(Song song) {
        Stop();
        song_ = std::move(song);
        position_ = 0;
    }

    void Play(int from, std::optional<int> to) {
        Stop();
        position_ = std::clamp(from, 0, Length());
        // With a length of 5000, playing from 3000 to 1000 gives 3000 for both ends, and the music
        // stays stopped.
        to_ = std::clamp(to.value_or(Length()), position_, Length());
        if (position_ == to_) return;
        movedAt_ = clock_();
        pace_ = audible_ ? Pace::Device : Pace::Clock;
        if (!audible_) return;
        mixer_->PlayMusic(SongPassage(song_, position_, to_), position_, to_);
        speakers_.Wake();
        LoadBank();
    }

    void Stop() {
        // Brings the position up to date while the pace still tells what moved it.
        Follow();
        pace_ = Pace::Stopped;
        mixer_->StopMusic();
    }

    bool IsPlaying() {
        Follow();
        return pace_ != Pace::Stopped;
    }

    int Position() {
        Follow();
        return position_;
    }

    int Length() const { return song_.Length; }

private:
    // What moves the music on.
    enum class Pace { Stopped, Device, Clock };

    void Follow() {
        if (pace_ == Pace::Stopped) return;
        const long long now = clock_();
        // May change the pace to Clock, and then the next step runs in the same call and makes up
        // the lost time: stuck at 2000 since 10000, the music stands at 5001 when the clock says
        // 13001.
        if (pace_ == Pace::Device) FollowDevice(now);
        if (pace_ == Pace::Clock) {
            position_ += static_cast<int>(std::clamp<long long>(now - movedAt_, 0, to_ - position_));
            movedAt_ = now;
        }
        if (position_ >= to_) pace_ = Pace::Stopped;
    }

    void FollowDevice(long long now) {
        const int heard = mixer_->MusicPosition();
        const bool stalled = now - movedAt_ > LongestStall;
        if (heard > position_) {
            position_ = heard;
            movedAt_ = now;
        } else if (stalled || bankMissing_ || speakers_.CurrentState() == Speakers::State::Missing) {
            // Otherwise a device that answers late would start on music that the clock has already
            // carried on.
            mixer_->StopMusic();
            pace_ = Pace::Clock;
        }
    }

    bool audible_;
    Clock clock_;
    RealTime::time_point cueEnd_;
    Song song_;
    Pace pace_ = Pace::Stopped;
    int position_ = 0;
    int to_ = 0;
    long long movedAt_ = 0;

    // Members are destroyed from the last up: the loader is joined first, while the mixer and the
    // flag it writes to still exist.
    std::shared_ptr<Mixer> mixer_ = std::make_shared<Mixer>();
    Speakers speakers_{mixer_};
    std::atomic<bool> bankMissing_ = false;
    std::jthread bankLoader_;
};

Audio::Audio(Output output, Clock clock) : parts_(std::make_unique<Parts>(output, std::move(clock))) {}

Audio::~Audio() = default;

void Audio::PlayCue(const Path& wav, SoundFlags flags) {
    parts_->PlayCue(wav, flags);
}

void Audio::PrepareMusic() {
    parts_->LoadBank();
}

bool Audio::OpenMusic(const Bytes& midiFile) {
    std::optional<Song> song = ReadSong(midiFile);
    const bool readable = song.has_value();
    // An unreadable file leaves an empty song of length 0, which Play does not start.
    parts_->Load(std::move(song).value_or(Song{}));
    return readable;
}

void Audio::CloseMusic() {
    parts_->Load({});
}

void Audio::PlayMusic(int from, std::optional<int> to) {
    parts_->Play(from, to);
}

void Audio::StopMusic() {
    parts_->Stop();
}

bool Audio::IsMusicPlaying() const {
    return parts_->IsPlaying();
}

int Audio::MusicPosition() const {
    return parts_->Position();
}

int Audio::MusicLength() const {
    return parts_->Length();
}

}  // namespace zentrova
