/*
 * Rings alarms either by Qt timers in real time or by Advance, which moves a manual clock from one
 * due time to the next. Each alarm registers itself with its clock, so the clock must outlive it.
 */
#include "platform/toolkit/Clock.h"

#include <algorithm>

namespace zentrova {

Clock::Clock(bool real) {
    if (real) realTime_.start();
}

long long Clock::Now() const {
    return realTime_.isValid() ? realTime_.elapsed() : now_;
}

void Clock::Advance(int milliseconds) {
    const long long end = now_ + milliseconds;
    while (true) {
        // The search starts afresh after each ring, since a ring may start or stop alarms. With
        // intervals of 30 and 50, advancing by 100 rings at 30, 50, 60, 90 and 100.
        Alarm* next = nullptr;
        for (Alarm* alarm : alarms_) {
            if (alarm->interval_ == 0 || alarm->ringing_ || alarm->due_ > end) continue;
            if (!next || alarm->due_ < next->due_) next = alarm;
        }
        if (!next) break;
        now_ = std::max(now_, next->due_);
        // Set before the ring, so that a Start made by the handler has the last word.
        next->due_ = now_ + next->interval_;
        next->Ring();
    }
    now_ = std::max(now_, end);
}

Alarm::Alarm(Clock& clock, std::function<void()> ring) : clock_(clock), ring_(std::move(ring)) {
    clock_.alarms_.push_back(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { Ring(); });
}

Alarm::~Alarm() {
    std::erase(clock_.alarms_, this);
}

void Alarm::Start(int milliseconds) {
    interval_ = std::max(milliseconds, 1);
    due_ = clock_.Now() + interval_;
    if (clock_.realTime_.isValid()) timer_.start(interval_);
}

void Alarm::Stop() {
    interval_ = 0;
    timer_.stop();
}

void Alarm::Ring() {
    if (ringing_) return;
    ringing_ = true;
    ring_();
    ringing_ = false;
}

}  // namespace zentrova
