/*
 * Mixes the music and the cues into each block that the device asks for. One mutex guards all
 * state, since the window's thread, the bank's loader and the device's callback meet here. A
 * passage of music sends its events to the synthesiser frame by frame; when it ends or is stopped,
 * a fading tail lets its notes die away.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>

namespace zentrova {
namespace {

// The last notes ring on for this long after the music's end; whatever is left of them by then has been faded out.
constexpr long long TailFrames = FramesIn(2000);
constexpr long long TailFadeFrames = FramesIn(1000);
// A cue that is cut off fades, or it would click.
constexpr float ReplacedCueFade = 1.0F / FramesIn(4);

// Rounds off the peaks of loud playing, where the device would clip them.
float Limited(float sample) {
    // Up to 0.7 nothing changes; above, the curve flattens towards 1 without passing it, so 1.0
    // becomes about 0.93.
    constexpr float knee = 0.7F;
    const float excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

void Mixer::PlayCue(Wave wave, bool loop) {
    const std::lock_guard lock(mutex_);
    // A cue that has not sounded yet is simply dropped. A loop counts as sounding even at place 0,
    // where it may stand after wrapping round.
    if (cue_.Place > 0 || cue_.Loop) replacedCue_ = std::move(cue_);
    cue_ = {std::move(wave), loop};
}

void Mixer::SetSynthesiser(std::unique_ptr<Synthesiser> synthesiser) {
    // Needs no lock, as no other thread can reach this synthesiser before it is stored.
    synthesiser->Release();
    const std::lock_guard lock(mutex_);
    synthesiser_ = std::move(synthesiser);
}

void Mixer::PlayMusic(std::vector<SongEvent> events, int from, int to) {
    const std::lock_guard lock(mutex_);
    EndPassage();
    passage_ = {.Events = std::move(events), .Frame = FramesIn(from), .To = to};
    position_ = from;
}

void Mixer::StopMusic() {
    const std::lock_guard lock(mutex_);
    EndPassage();
}

int Mixer::MusicPosition() const {
    const std::lock_guard lock(mutex_);
    return position_;
}

bool Mixer::IsSilent() const {
    const std::lock_guard lock(mutex_);
    // A passage still waiting for its synthesiser counts as sound and so keeps the device open.
    return cue_.IsOver() && !passage_ && tailFrames_ == 0;
}

void Mixer::Render(SoundBlock block) {
    std::ranges::fill(block, SoundFrame{});
    const std::lock_guard lock(mutex_);
    // The music comes first because the tail's fade scales whatever is in its frames, and would
    // take the cues down too.
    RenderTail(RenderPassage(block));
    replacedCue_.AddTo(block, ReplacedCueFade);
    cue_.AddTo(block, 0);
    for (SoundFrame& frame : block) frame = {Limited(frame.Left), Limited(frame.Right)};
}

// Returns the part of the block that lies beyond the passage.
SoundBlock Mixer::RenderPassage(SoundBlock block) {
    if (!passage_ || !synthesiser_) return block;
    Passage& passage = *passage_;
    const long long end = FramesIn(passage.To);
    // The device asks for a block as it starts to play the one before.
    const long long heard = passage.Frame - std::ssize(block);
    // On the first block from 0, heard is -1024 and the maximum holds the position at 0; on the
    // third it is 1024 frames, or 23 ms.
    position_ = std::max(position_, static_cast<int>(heard * 1000 / FramesPerSecond));
    passage.Begun = true;

    while (!block.empty() && passage.Frame < end) {
        const bool more = passage.Next < passage.Events.size();
        const long long due = more ? FramesIn(passage.Events[passage.Next].Time) : end;
        // Inherited events lie before the passage's start and so are all sent before its first
        // frame. Rendering stops at each later event: one at 10 ms splits the block after 441
        // frames.
        if (due <= passage.Frame) {
            synthesiser_->Send(passage.Events[passage.Next++]);
            continue;
        }
        const long long count = std::min<long long>(due - passage.Frame, std::ssize(block));
        synthesiser_->Render(block.first(count));
        block = block.subspan(count);
        passage.Frame += count;
    }
    if (passage.Frame >= end) {
        // Set outright, as rounding could leave it short for good: 1 ms is 44 frames, which
        // convert back to 0. It must precede EndPassage, which destroys the passage.
        position_ = passage.To;
        EndPassage();
    }
    return block;
}

void Mixer::RenderTail(SoundBlock block) {
    if (tailFrames_ == 0) return;
    block = block.first(std::min<long long>(tailFrames_, std::ssize(block)));
    synthesiser_->Render(block);
    for (SoundFrame& frame : block) {
        // Full level for the first second, then down to 0: with 22050 frames left it is 0.5.
        const float level = std::min(1.0F, static_cast<float>(--tailFrames_) / TailFadeFrames);
        frame = {frame.Left * level, frame.Right * level};
    }
    // Notes still ringing unheard would otherwise come back at full level with the next passage.
    if (tailFrames_ == 0) synthesiser_->Silence();
}

void Mixer::EndPassage() {
    // Only a passage that has begun has reached the synthesiser, so a running tail implies that
    // there is one.
    if (passage_ && passage_->Begun) {
        synthesiser_->Release();
        tailFrames_ = TailFrames;
    }
    passage_.reset();
}

void Mixer::PlayingCue::AddTo(SoundBlock block, float fadePerFrame) {
    constexpr double fullScale = 32768;
    const double step = static_cast<double>(Sound.SamplesPerSecond) / FramesPerSecond;
    const std::size_t count = Sound.Samples.size();
    for (SoundFrame& frame : block) {
        if (IsOver()) return;
        const auto index = static_cast<std::size_t>(Place);
        // A 22050 Hz wave moves half a sample per frame, so place 1.5 gives the mean of samples 1
        // and 2. The last sample leans towards the first, which joins the ends of a loop.
        const double between = std::lerp(Sound.Samples[index], Sound.Samples[(index + 1) % count], Place - index);
        const auto sample = static_cast<float>(between / fullScale * Level);
        frame = {frame.Left + sample, frame.Right + sample};
        Level -= fadePerFrame;
        Place = Loop ? std::fmod(Place + step, count) : Place + step;
    }
}

}  // namespace zentrova
