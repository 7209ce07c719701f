/*
 * Runs a row of transport buttons and the program's calls through one set of states over the
 * toolkit's shared music player. Enter makes every change of state, and with it starts or stops
 * the alarms and redraws the buttons. While playing, watch_ polls the player for the end of the
 * music. Done is raised only from an alarm, so Play and Stop return before it arrives.
 */
#include "platform/Sequencer.h"

#include <utility>

#include "platform/Files.h"
#include "platform/toolkit/ButtonRow.h"
#include "platform/toolkit/Toolkit.h"

namespace zentrova {
namespace {

// The values are button indices, so they must keep the order of TransportSymbols.
enum Transport { Rewind, Resume, Pause, Halt };

std::vector<Symbol> TransportSymbols() {
    const auto bar = [](double left, double right) { return QPolygonF(QRectF(left, -0.8, right - left, 1.6)); };
    return {{bar(-0.8, -0.45), QPolygonF({{0.8, -0.8}, {-0.45, 0}, {0.8, 0.8}})},
            {QPolygonF({{-0.7, -0.9}, {0.9, 0}, {-0.7, 0.9}})},
            {bar(-0.7, -0.2), bar(0.2, 0.7)},
            {bar(-0.8, 0.8)}};
}

Audio& Music() {
    return Toolkit().Sound;
}

class SequencerPeer : public ButtonRow {
public:
    SequencerPeer(WindowPeer& window, Peer* parent, const ControlDesign& design)
        : ButtonRow(window, parent, design, TransportSymbols()) {}

    bool IsOpen() const { return state_ != State::Closed; }

    bool Open(const Path& file) {
        // Closing first means that a file that cannot be read or opened leaves the sequencer
        // closed.
        Close();
        const std::optional<Bytes> content = ReadFile(file);
        if (!content || !Music().OpenMusic(*content)) return false;
        Enter(State::Stopped);
        return true;
    }

    void Close() {
        Music().CloseMusic();
        // Drops both the request for Done and one already waiting, so the old file reports nothing
        // after it is closed.
        notify_ = false;
        to_.reset();
        done_.Stop();
        Enter(State::Closed);
    }

    void Play(bool notify, int from, std::optional<int> to) {
        if (!IsOpen()) return;
        // A Done still waiting from an earlier Stop is dropped when playing starts anew.
        done_.Stop();
        notify_ = notify;
        to_ = to;
        Music().PlayMusic(from, to);
        Enter(State::Playing);
    }

    void Stop() {
        if (state_ != State::Playing && state_ != State::Paused) return;
        Music().StopMusic();
        Enter(State::Stopped);
        // The alarm of one millisecond puts Done off until after this call. The exchange clears
        // the request, so a second Stop cannot raise it again.
        if (std::exchange(notify_, false)) done_.Start(1);
    }

    void SetUpdateInterval(int milliseconds) {
        interval_ = milliseconds;
        // Enter comes through here too, so the status alarm runs only while playing.
        state_ == State::Playing&& interval_ > 0 ? status_.Start(interval_) : status_.Stop();
    }

protected:
    // Released asks this again, so it decides what a click may do as well as what is offered.
    bool IsAvailable(int button) const override {
        if (button == Resume) return IsOpen() && state_ != State::Playing;
        return button == Rewind ? IsOpen() : state_ == State::Playing || state_ == State::Paused;
    }

    void Released(int button, bool clicked) override {
        if (!clicked || !IsAvailable(button)) return;
        if (button == Halt) {
            Stop();
            Events().StopClick();
        } else if (button == Rewind) {
            Stop();
            // Playing from 0 to 0 and stopping brings the player back to the start without
            // entering the Playing state.
            Music().PlayMusic(0, 0);
            Music().StopMusic();
        } else if (state_ == State::Playing) {
            // Leaves notify_ and to_ alone, unlike Stop, so that resuming keeps the same end and
            // the same request for Done.
            Music().StopMusic();
            Enter(State::Paused);
        } else if (state_ == State::Paused) {
            Play(notify_, Music().MusicPosition(), to_);
        } else {
            // Goes on from where the music stopped: 3000 of 5000 continues at 3000, while 5000 of
            // 5000 starts again at 0.
            Play(false, Music().MusicPosition() < Music().MusicLength() ? Music().MusicPosition() : 0, std::nullopt);
        }
    }

private:
    enum class State { Closed, Stopped, Playing, Paused };

    const Sequencer& Events() const { return static_cast<const Sequencer&>(*Owner); }

    void Enter(State state) {
        constexpr int WatchInterval = 20;
        state_ = state;
        state == State::Playing ? watch_.Start(WatchInterval) : watch_.Stop();
        SetUpdateInterval(interval_);
        Refresh();
    }

    void WatchForEnd() {
        if (Music().IsMusicPlaying()) return;
        // The state changes before Done is raised, so that a handler may call Play and have its
        // new state kept.
        Enter(State::Stopped);
        if (std::exchange(notify_, false)) RaiseDone();
    }

    void RaiseDone() {
        // Stopped before the event, or an alarm that the handler sets by playing and stopping
        // again would be lost.
        done_.Stop();
        Events().Done();
    }

    State state_ = State::Closed;
    bool notify_ = false;
    std::optional<int> to_;
    int interval_ = 0;
    Alarm status_{Toolkit().Time, [this] { Events().StatusUpdate(); }};
    Alarm watch_{Toolkit().Time, [this] { WatchForEnd(); }};
    Alarm done_{Toolkit().Time, [this] { RaiseDone(); }};
};

}  // namespace

std::unique_ptr<Control> MakeSequencer(Control::Peer& parent, const ControlDesign& design) {
    return MakeControl<Sequencer, SequencerPeer>(parent, design);
}

bool Sequencer::Open(const Path& file) {
    return PeerOf<SequencerPeer>(*this).Open(file);
}

void Sequencer::Close() {
    PeerOf<SequencerPeer>(*this).Close();
}

bool Sequencer::IsOpen() const {
    return PeerOf<SequencerPeer>(*this).IsOpen();
}

void Sequencer::Play(bool notify, int from, std::optional<int> to) {
    PeerOf<SequencerPeer>(*this).Play(notify, from, to);
}

void Sequencer::Stop() {
    PeerOf<SequencerPeer>(*this).Stop();
}

bool Sequencer::IsPlaying() const {
    return Music().IsMusicPlaying();
}

int Sequencer::Position() const {
    return Music().MusicPosition();
}

int Sequencer::Length() const {
    return Music().MusicLength();
}

void Sequencer::SetUpdateInterval(int milliseconds) {
    PeerOf<SequencerPeer>(*this).SetUpdateInterval(milliseconds);
}

void Sequencer::Prepare() {
    Music().PrepareMusic();
}

}  // namespace zentrova
