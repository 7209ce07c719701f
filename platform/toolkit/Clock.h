#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <vector>

namespace zentrova {

class Alarm;

// The real time, or a time that moves only when it is advanced.
class Clock {
public:
    explicit Clock(bool real);

    // Milliseconds since the clock was made.
    long long Now() const;
    // Rings the alarms that fall due, in their order.
    void Advance(int milliseconds);

private:
    friend class Alarm;

    QElapsedTimer realTime_;
    long long now_ = 0;
    std::vector<Alarm*> alarms_;
};

// Rings again and again until it is stopped, but never while its last ring is still being handled.
class Alarm {
public:
    Alarm(Clock& clock, std::function<void()> ring);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;
    ~Alarm();

    void Start(int milliseconds);
    void Stop();

private:
    friend class Clock;

    void Ring();

    Clock& clock_;
    std::function<void()> ring_;
    QTimer timer_;
    int interval_ = 0;
    long long due_ = 0;
    bool ringing_ = false;
};

}  // namespace zentrova
