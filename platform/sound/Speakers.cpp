/*
 * Opens the audio device on a worker thread, feeds it from the mixer and closes it after a spell
 * of silence. Wake raises a flag and starts the thread the first time; Run waits for the flag and
 * hands over to PlayUntilSilent, which holds a Device for as long as it is needed. SDL pulls the
 * sound through Fill on a thread of its own. The state shared with the worker belongs to both
 * sides, so either may go first.
 */
#include "platform/sound/Speakers.h"

#include <SDL2/SDL.h>

#include <condition_variable>
#include <string_view>
#include <utility>

#include "platform/sound/SharedLibrary.h"

namespace zentrova {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

// 23 ms. SDL keeps time only with a power of two.
constexpr int BlockFrames = 1024;
// How often an open device is checked for silence, and so the least time it stays open.
constexpr auto StayOpen = 2s;
constexpr auto RetryAfter = 5s;
constexpr auto LongestClosing = 1s;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a page of complaints for every sound card that it cannot find.
void HushAlsa() {
    using SetHandler = int(decltype(&IgnoreAlsaError));
    // The library is not closed when this temporary goes, so the handler stays set for SDL's use
    // of ALSA.
    auto* const setHandler = SharedLibrary("libasound.so.2").Find<SetHandler>("snd_lib_error_set_handler");
    if (setHandler) setHandler(IgnoreAlsaError);
}

class Device : SharedLibrary {
public:
    explicit Device(Mixer& mixer) : SharedLibrary("libSDL2-2.0.so.0"), mixer_(mixer) {
        // The imported functions are members with initialisers, so all have been looked up before
        // this body runs.
        if (!IsComplete()) return;
        HushAlsa();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zentrova");
        if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec wanted{.freq = FramesPerSecond,
                                   .format = AUDIO_S16SYS,
                                   .channels = 2,
                                   .samples = BlockFrames,
                                   .callback = Fill,
                                   .userdata = this};
        // With no place given for the obtained format, SDL converts as needed, and Fill can count
        // on 16-bit stereo.
        id_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (IsOpen()) SDL_PauseAudioDevice(id_, 0);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // SDL makes no further call to Fill once this returns, so the block and the mixer may go
        // after it.
        if (IsOpen()) SDL_CloseAudioDevice(id_);
        if (IsComplete()) SDL_Quit();
    }

    bool IsOpen() const { return id_ != 0; }
    // A recording would start afresh if the device were closed and opened again.
    bool IsRecording() const { return std::string_view(SDL_GetCurrentAudioDriver()) == "disk"; }

private:
    static void Fill(void* self, Uint8* stream, int size) {
        Device& device = *static_cast<Device*>(self);
        auto* sample = reinterpret_cast<Sint16*>(stream);
        // Two samples of two bytes make a frame, so 4096 bytes are 1024 frames. The mixer keeps
        // its frames within 1 either way, so the conversion below cannot overflow.
        device.block_.resize(size / (2 * sizeof *sample));
        device.mixer_.Render(device.block_);
        for (const SoundFrame& frame : device.block_) {
            *sample++ = static_cast<Sint16>(frame.Left * SDL_MAX_SINT16);
            *sample++ = static_cast<Sint16>(frame.Right * SDL_MAX_SINT16);
        }
    }

    // Inside this class these names mean the pointers found at run time, not SDL's functions, so
    // the program needs no link to SDL.
    ZENTROVA_IMPORT(SDL_SetHint);
    ZENTROVA_IMPORT(SDL_Init);
    ZENTROVA_IMPORT(SDL_Quit);
    ZENTROVA_IMPORT(SDL_GetCurrentAudioDriver);
    ZENTROVA_IMPORT(SDL_OpenAudioDevice);
    ZENTROVA_IMPORT(SDL_PauseAudioDevice);
    ZENTROVA_IMPORT(SDL_CloseAudioDevice);

    Mixer& mixer_;
    std::vector<SoundFrame> block_;
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace

// The mutex guards everything here but Source, which is set before the thread starts.
struct Speakers::Shared {
    std::shared_ptr<Mixer> Source;
    std::mutex Mutex;
    std::condition_variable Changed;
    State Known = State::Untried;
    Time::time_point LastTry;
    bool Wanted = false;
    bool Ending = false;
    bool Ended = false;

    void Run() {
        std::unique_lock lock(Mutex);
        for (;;) {
            Changed.wait(lock, [this] { return Wanted || Ending; });
            if (Ending) break;
            // Opening a device can take seconds, and Wake and CurrentState need the lock
            // meanwhile. PlayUntilSilent also takes it itself.
            lock.unlock();
            PlayUntilSilent();
            lock.lock();
        }
        Ended = true;
        Changed.notify_all();
    }

    void PlayUntilSilent() {
        // Declared before the lock and so destroyed after it: the device closes with the mutex
        // free.
        const Device device(*Source);
        std::unique_lock lock(Mutex);
        // Keeps the result of the last try, even while the device is closed between sounds.
        Known = device.IsOpen() ? State::Working : State::Missing;
        LastTry = Time::now();
        Wanted = false;
        while (device.IsOpen() && !Changed.wait_for(lock, StayOpen, [this] { return Ending; })) {
            // A call to Wake during the last two seconds earns another round, even in silence. One
            // that comes while the device is closing leaves the flag set, and Run opens it again.
            if (!std::exchange(Wanted, false) && Source->IsSilent() && !device.IsRecording()) return;
        }
    }
};

Speakers::Speakers(std::shared_ptr<Mixer> mixer) : shared_(std::make_shared<Shared>()) {
    shared_->Source = std::move(mixer);
}

Speakers::~Speakers() {
    if (!thread_.joinable()) return;
    std::unique_lock lock(shared_->Mutex);
    shared_->Ending = true;
    shared_->Changed.notify_all();
    // A sound server that does not answer must not keep the program from ending.
    if (shared_->Changed.wait_for(lock, LongestClosing, [this] { return shared_->Ended; })) {
        // Run gave up the lock for good when it set Ended, so joining with the lock held cannot
        // block it.
        thread_.join();
    } else {
        // The thread has its own share of the state, and through it of the mixer, and may outlive
        // this object.
        thread_.detach();
    }
}

void Speakers::Wake() {
    const std::lock_guard lock(shared_->Mutex);
    if (shared_->Known == State::Missing) {
        // Within five seconds of a failed try the call does nothing, and the state stays Missing.
        if (Time::now() - shared_->LastTry < RetryAfter) return;
        shared_->Known = State::Untried;
    }
    shared_->Wanted = true;
    shared_->Changed.notify_all();
    if (!thread_.joinable()) thread_ = std::thread(&Shared::Run, shared_);
}

Speakers::State Speakers::CurrentState() const {
    const std::lock_guard lock(shared_->Mutex);
    return shared_->Known;
}

}  // namespace zentrova
