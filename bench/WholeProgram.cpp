// What is measured on the real program, from outside, on a virtual display.

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "Scores.h"
#include "common/Numbers.h"
#include "platform/Files.h"
#include "support/VirtualDesktop.h"
#include "zera/WindowDesign.h"

namespace zentrova {
namespace {

using Clock = std::chrono::steady_clock;

// The rectangle starts at 810, 440 and is 300 pixels wide and 200 high.
constexpr Rect MiddleOfDisplay{DisplayWidth / 2 - 150, DisplayHeight / 2 - 100, 300, 200};

// The clock is read only once the condition has been seen to hold, so the time of the check itself
// is counted. A condition that never comes true ends in an exception, not in a number.
double SecondsUntil(Clock::time_point start, const std::function<bool()>& condition) {
    if (!Eventually(condition)) throw std::runtime_error("the program did not answer");
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class Stage {
public:
    explicit Stage(const benchmark::State& state) : score_(WriteScore(state, folder_.Root())) {
        // A program finds its folder from its own file, so a link will not do.
        std::filesystem::remove(folder_ / "Vosmir1L");
        // Without options this copy fails if the target exists, so the old entry has to be removed
        // first.
        std::filesystem::copy(BuiltFolder() / "Vosmir1L", folder_ / "Vosmir1L");
    }

    double StartEmptyWindow() {
        return Start({EMPTY_WINDOW}, [this] {
            // Start has waited for a black middle, so white here can only come from the new
            // window.
            return Desktop.ColorAt({DisplayWidth / 2, DisplayHeight / 2}) == White;
        });
    }

    // The page is there when red signs show on it.
    double StartMainProgram() {
        // RubricColor passes, with 168 against 35, while white, black and the greys have a
        // difference of 0.
        const auto isRed = [](Color color) { return Red(color) > Green(color) + 100; };
        return Start({folder_ / "Vosmir1L", score_}, [&] { return Desktop.CountPixels(MiddleOfDisplay, isRed) > 20; });
    }

    // The design is scaled by the height alone, in both directions, and centred across the
    // display. So the horizontal distance is taken from the middle of the design: a control in its
    // middle lands on 960, whatever the scale.
    static Point MiddleOf(ControlId control) {
        const Rect place = DesignedPlace(MainWindowDesign(), control);
        const double scale = static_cast<double>(DisplayHeight) / DesignScreenHeight;
        return {Round(DisplayWidth / 2 + scale * (place.Left + place.Width / 2 - DesignScreenWidth / 2)),
                Round(scale * (place.Top + place.Height / 2))};
    }

    // Gives the seconds from the release of the listen button to the first sound. The cues are switched off first.
    double Listen() {
        Desktop.Click(MiddleOf(Id(Command::Effects)));
        Desktop.Keys({"F4"});
        Desktop.MoveTo(MiddleOf(Id(Command::Listen)));
        // As long as a user takes to find the button.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        // The button goes down before the clock starts, as only the release is timed.
        Desktop.Xdotool({"mousedown", "1"});

        // Opened at its end and before the release, so that earlier sound is passed over and no
        // new sample is missed.
        std::ifstream sound(Desktop.SoundFile(), std::ios::binary | std::ios::ate);
        const auto start = Clock::now();
        const auto release = Desktop.Start({"xdotool", "mouseup", "1"});
        return SecondsUntil(start, [&] {
            // Reading up to the end leaves the stream in a failed state. Clearing it lets the next
            // check go on from there with what has been written since.
            sound.clear();
            for (std::int16_t sample = 0; sound.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
                // Samples from -50 to 50 count as silence.
                if (std::abs(sample) > 50) return true;
            }
            return false;
        });
    }

    double PeakMebibytes() const {
        std::ifstream status(ProcessFile("status"));
        // The kernel gives the peak of resident memory after this word, in units of 1024 bytes:
        // 204800 becomes 200 MiB.
        std::string word;
        while (status >> word && word != "VmHWM:") continue;
        double kibibytes = 0;
        status >> kibibytes;
        return kibibytes / 1024;
    }

    double ProcessorPercent() const {
        constexpr int seconds = 5;
        // One second to settle, which is not measured.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double before = ProcessorSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        // A quarter of a second of processor time within the five gives 5 percent. The time is
        // summed over the threads, so several busy ones can pass 100.
        return 100 * (ProcessorSeconds() - before) / seconds;
    }

    VirtualDesktop Desktop{DisplayWidth, DisplayHeight};

private:
    double Start(const Words& command, const std::function<bool()>& shown) {
        // The last program is let go first, and the middle must then turn wholly black. Otherwise
        // its old window could pass for the new one and end the measurement at once.
        program_.reset();
        // The result is not used here, so any starting time will do.
        SecondsUntil({}, [this] {
            return Desktop.CountPixels(MiddleOfDisplay, [](Color color) { return color != Black; }) == 0;
        });
        const auto start = Clock::now();
        program_ = Desktop.Start(command);
        return SecondsUntil(start, shown);
    }

    Path ProcessFile(const char* name) const { return Path("/proc") / std::to_string(program_->Id()) / name; }

    double ProcessorSeconds() const {
        double nanoseconds = 0;
        for (const auto& thread : std::filesystem::directory_iterator(ProcessFile("task"))) {
            double ran = 0;
            // The first number is the time that the thread has run, in nanoseconds. If the thread
            // has ended since it was listed, nothing is read and it adds 0.
            std::ifstream(thread.path() / "schedstat") >> ran;
            nanoseconds += ran;
        }
        return nanoseconds / 1e9;
    }

    // Members are built in this order and destroyed in reverse. The score is written into the
    // folder, so the folder must come first, and the program is let go before the folder that it
    // runs from.
    ScratchProgramFolder folder_;
    Path score_;
    std::unique_ptr<Process> program_;
};

void StartToFirstPage(benchmark::State& state) {
    Stage stage(state);
    // One unmeasured start of each, so that the cost of a very first load stays out of the
    // figures.
    stage.StartEmptyWindow();
    stage.StartMainProgram();
    double empty = 0, whole = 0;
    for (auto _ : state) {
        empty += stage.StartEmptyWindow();
        const double seconds = stage.StartMainProgram();
        // Only the main program's time is reported for the iteration; the empty window goes into
        // the counters.
        state.SetIterationTime(seconds);
        whole += seconds;
    }
    state.counters["empty_window_ms"] = 1000 * empty / static_cast<double>(state.iterations());
    // A ratio of the sums, not a mean of ratios: 3 seconds against 1 gives 3.
    state.counters["times_empty_window"] = whole / empty;
}
BENCHMARK(StartToFirstPage)->Apply(OnBothScores)->UseManualTime()->Iterations(10);

void ListenToFirstSound(benchmark::State& state) {
    Stage stage(state);
    double peak = 0;
    for (auto _ : state) {
        stage.StartMainProgram();
        state.SetIterationTime(stage.Listen());
        // Leaves time for playing to add to the peak. Each iteration has a new process with its
        // own peak, so the largest is kept.
        std::this_thread::sleep_for(std::chrono::seconds(2));
        peak = std::max(peak, stage.PeakMebibytes());
    }
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(ListenToFirstSound)->Apply(OnBothScores)->UseManualTime()->Iterations(3);

void ProcessorAtRest(benchmark::State& state) {
    Stage stage(state);
    for (auto _ : state) {
        stage.StartMainProgram();
        state.counters["idle_percent"] = stage.ProcessorPercent();
        stage.Desktop.Keys({"ctrl+q"});
        // The same process is measured again after the key. The counters are assigned, not summed,
        // which suits the single iteration.
        state.counters["message_percent"] = stage.ProcessorPercent();
    }
}
BENCHMARK(ProcessorAtRest)->Apply(OnBothScores)->Iterations(1);

}  // namespace
}  // namespace zentrova
