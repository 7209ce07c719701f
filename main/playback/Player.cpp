#include "playback/Player.h"

#include "platform/Files.h"

namespace zentrova {
namespace {

constexpr int StatusInterval = 25;

constexpr Color StartColor = Rgb(255, 0, 0);
// Successive notes on one neume are told apart by the colour.
constexpr std::array FollowColors{Rgb(170, 255, 0), Rgb(255, 170, 0)};

// A row that starts below this is out of sight in the upper half of the page.
constexpr int LowestUpperRow = 8400;

}  // namespace

Player::Player(Core& core, PageView& view, Interpreter& interpreter)
    : ui_(core.Ui),
      work_(core.Work),
      folders_(core.Paths),
      sounds_(core.Sounds),
      state_(core.State),
      view_(view),
      interpreter_(interpreter) {
    ui_.MCI.StatusUpdate += [this] { MCI_StatusUpdate(); };
    ui_.MCI.Done += [this] { Finish(); };
    // The transport holds no other score's file.
    core.Work.Opened += [this] {
        Stop();
        ui_.MCI.Close();
    };
}

bool Player::StartPlay(int tempoUnit, int firstEntry, std::optional<int> lastEntry) {
    if (!ui_.MCI.Open(folders_.LastMidiPath)) return false;
    const Performance& performance = interpreter_.Current();
    following_ = true;
    revision_ = work_.Revision();
    tempoUnit_ = tempoUnit;
    segIndex_ = firstEntry;
    lastEntry_ = lastEntry.value_or(performance.EntryCount() - 1);
    state_.EdgeTurnLatch = true;
    sounds_.Listening = true;

    for (const Marker marker : {Marker::Held, Marker::NextRow, Marker::Companion}) ui_.Pointer(marker).Hide();
    // Without a note there is nothing to point at.
    if (performance.EntryCount() > 0) PointAt(performance.Entry(firstEntry).Cell, StartColor);
    ui_.MCI.SetUpdateInterval(StatusInterval);
    ui_.MCI.Play(true, Milliseconds(performance.Entry(firstEntry).StartTime()),
                 lastEntry ? std::optional(Milliseconds(performance.Entry(*lastEntry).EndTime)) : std::nullopt);
    return true;
}

bool Player::PlayFile(const Path& file) {
    Stop();
    if (!ui_.MCI.Open(file)) return false;
    ui_.MCI.Play(false);
    return true;
}

void Player::Audition(const Path& file, std::initializer_list<int> positions, int value) {
    // While the transport is held still nothing else plays on it either.
    if (!ui_.MCI.Enabled()) return;
    auto content = ReadFile(file);
    if (!content || std::ssize(*content) < std::max(positions)) return;
    for (const int position : positions) (*content)[position - 1] = static_cast<std::uint8_t>(value);
    std::ignore = ReplaceFile(file, *content, Durability::Scratch) && PlayFile(file);
}

void Player::Stop() {
    ui_.MCI.SetUpdateInterval(0);
    ui_.MCI.Stop();
    if (!std::exchange(following_, false)) return;
    sounds_.Listening = false;
    state_.EdgeTurnLatch = false;
    ui_.SPanel(Panel::Toolbar).Enable();
    ui_.SCheck(Check::TurnAtEdges).SetValue(true);
    // A page that came into view meanwhile was drawn without its decorations.
    view_.ShowPage();
}

void Player::Finish() {
    if (!following_) return;
    Stop();
    if (state_.InteractionMode == ModePlayback) ui_.SPanel(Panel::Playback).Show();
    if (state_.InteractionMode == ModePlayBlock) ModeRequested(ModeBrowse);
}

void Player::MCI_StatusUpdate() {
    if (!following_) return;
    // A key has taken the user elsewhere, or the score is no longer the one that sounds.
    if (!state_.InPlayback() || revision_ != work_.Revision()) return Finish();

    const Performance& performance = interpreter_.Current();
    const int position = ui_.MCI.Position();
    const int before = segIndex_;
    while (segIndex_ < lastEntry_ && position >= Milliseconds(performance.Entry(segIndex_).EndTime)) ++segIndex_;
    const SegEntry& entry = performance.Entry(segIndex_);
    if (segIndex_ != before && entry.Kind != EntryKind::BreathPause) PointAt(entry.Cell, FollowColors[segIndex_ % 2]);
}

void Player::PointAt(int index, Color color) {
    const Point place = view_.PlaceOf(index);
    const Half half = place.Y > LowestUpperRow ? Half::Lower : Half::Upper;
    if (view_.PageOf(index) != view_.CurrentPage()) {
        view_.TurnTo(view_.PageOf(index), half);
    } else {
        view_.ShowHalf(half);
    }

    const int code = work_.Doc.Score[index].Code;
    TextLabel& pointer = ui_.Pointer(Marker::Cursor);
    pointer.SetFont(view_.Geometry().FontOf(code));
    pointer.SetCaption(GlyphText(code));
    pointer.SetForeColor(color);
    pointer.Move(place);
    pointer.Enable();
    pointer.Show();
}

int Player::Milliseconds(long long time) const {
    return Round(static_cast<double>(time) * tempoUnit_);
}

}  // namespace zentrova
