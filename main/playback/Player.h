#pragma once

#include "playback/Interpreter.h"

namespace zentrova {

// The sequencer, and the pointer that follows the sounding neume over the pages.
class Player {
public:
    Player(Core& core, PageView& view, Interpreter& interpreter);

    // Plays the performance's file from one entry to another, or to the file's end. False if it cannot be played.
    [[nodiscard]] bool StartPlay(int tempoUnit, int firstEntry, std::optional<int> lastEntry);
    // Any other file, with no pointer.
    [[nodiscard]] bool PlayFile(const Path& file);
    // Sets the bytes at these positions of a small file, counted from 1, and plays it. A failure is silent.
    void Audition(const Path& file, std::initializer_list<int> positions, int value);

    bool IsFollowing() const { return following_; }
    // Silences the sequencer and gives the window back.
    void Stop();
    // As when the music has reached its end: it leads back to the panel, or from a block to the page.
    void Finish();

    Event<Mode> ModeRequested;

private:
    void MCI_StatusUpdate();
    void PointAt(int index, Color color);
    int Milliseconds(long long time) const;

    Controls& ui_;
    const OpenDocument& work_;
    const Folders& folders_;
    SoundEffects& sounds_;
    Interaction& state_;
    PageView& view_;
    Interpreter& interpreter_;
    bool following_ = false;
    long long revision_ = 0;
    int tempoUnit_ = 0;
    int segIndex_ = 0;
    int lastEntry_ = 0;
};

}  // namespace zentrova
