#pragma once

#include <memory>
#include <mutex>

#include "platform/sound/Synthesiser.h"
#include "platform/sound/Wave.h"

namespace zentrova {

// Everything that sounds: a cue over the music. Any thread may call it.
class Mixer {
public:
    // In place of the cue that is playing; an empty wave just ends that one.
    void PlayCue(Wave wave, bool loop);

    // Music does not move until there is a synthesiser.
    void SetSynthesiser(std::unique_ptr<Synthesiser> synthesiser);
    void PlayMusic(std::vector<SongEvent> events, int from, int to);
    void StopMusic();
    // How far the music has been heard. It reaches `to` once everything has.
    int MusicPosition() const;

    bool IsSilent() const;
    void Render(SoundBlock block);

private:
    struct PlayingCue {
        Wave Sound;
        bool Loop = false;
        double Place = 0;  // in its samples
        float Level = 1;

        bool IsOver() const { return Level <= 0 || Place >= static_cast<double>(Sound.Samples.size()); }
        void AddTo(SoundBlock block, float fadePerFrame);
    };
    struct Passage {
        std::vector<SongEvent> Events;
        std::size_t Next = 0;
        long long Frame = 0;
        int To = 0;
        bool Begun = false;
    };

    SoundBlock RenderPassage(SoundBlock block);
    void RenderTail(SoundBlock block);
    void EndPassage();

    mutable std::mutex mutex_;
    PlayingCue cue_;
    PlayingCue replacedCue_;
    std::unique_ptr<Synthesiser> synthesiser_;
    std::optional<Passage> passage_;
    long long tailFrames_ = 0;
    int position_ = 0;
};

}  // namespace zentrova
